// Fuzzes file loading and the full colouring scan: any bytes, in any of the
// languages, must load into well-formed lines and scan without a fault.
#include "EditorEngine.h"
#include "LanguageSchemes.h"
#include "LineScanner.h"
#include "SilentObserver.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace velkast::hilitor;

void CheckLines(const LineStore& store)
{
    if (store.Count() < 1 || store.Count() > LineStore::kMaxLines)
        std::abort();
    for (int i = 1; i <= store.Count(); ++i) {
        const LineRecord& line = *store.Get(i);
        if (line.length != static_cast<int>(line.text.size()) || line.runCount > kMaxRuns)
            std::abort();
        // A lone CR inside a line is kept as it was read; line ends and
        // TABs never remain.
        if (line.text.find_first_of("\n\t") != std::string::npos)
            std::abort();
        for (int r = 0; r < line.runCount; ++r) {
            if (line.runs[r].start < 0 || line.runs[r].start + line.runs[r].length > line.length)
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr int kLanguages[] = {0, 1, 2, 5};
    const int language = kLanguages[data[0] % 4];
    FixedWidthMeasurer measurer(8, 16);
    SilentObserver observer;
    NoClipboard clipboard;
    EditorEngine engine(measurer, observer, clipboard);
    SetUpLanguage(engine.Store(), language);
    engine.Store().Scheme().retype = (data[0] & 4) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    engine.LoadText(text);
    engine.RefreshComplete();
    CheckLines(engine.Store());
    return 0;
}
