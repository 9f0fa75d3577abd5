// libFuzzer target: any bytes as a Visual Basic form and its side file. The
// input up to its first zero byte is the form's text; the rest is the side
// file, served for every name the form gives.
#include "SideFile.h"
#include "VbFormParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class InputSideFile : public formport::SideFileSource {
public:
    explicit InputSideFile(std::string_view bytes) : bytes_(bytes) {}
    std::optional<std::string_view> Open(const std::string&) override { return bytes_; }

private:
    std::string_view bytes_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view form = input.substr(0, split);
    InputSideFile sideFile(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    try {
        const formport::ParseResult result = formport::ParseVbForm(form, "C:\\Forms\\", sideFile, 1024);
        if (result.ok != result.xml.ends_with("</FORM>"))
            __builtin_trap();
    } catch (const formport::LexBufferOverflow&) {
    }
    return 0;
}
