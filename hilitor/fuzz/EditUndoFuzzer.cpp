// Fuzzes random edit sequences (keys, characters, clipboard, mouse, host
// edits) followed by undoing everything: the engine must keep its lines and
// caret well-formed throughout.
#include "EditorEngine.h"
#include "EditorKeys.h"
#include "LanguageSchemes.h"
#include "SilentObserver.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace velkast::hilitor;

// Reads the input bytes as a series of editing operations and runs them on an engine with a
// fixed-width measurer and an in-memory clipboard. RunOne takes one byte to pick the operation and
// further bytes for its arguments. CheckState follows each operation and aborts on a broken rule,
// which the fuzzer reports as a crash. When the bytes are used up, the recorded edits are undone
// under the same checks.
class FuzzClipboard : public Clipboard {
public:
    std::optional<std::string> GetText() override { return text; }
    void SetText(std::string_view value) override { text = std::string(value); }
    std::optional<std::string> text = std::string("pasted\r\n\tline\r\nend");
};

constexpr int kKeys[] = {kKeyTab, kKeyPageUp, kKeyPageDown, kKeyEnd, kKeyHome, kKeyLeft,
                         kKeyUp, kKeyRight, kKeyDown, kKeyInsert, kKeyDelete, kKeyY, kKeyF2};
// The order matters: find strings are picked from the first seven, which are neither empty nor a
// line end, while inserted and replacement texts come from all ten.
constexpr const char* kWords[] = {"int", "/*", "*/", "\"", "//", "x", "  ", "\r\n", "\n", ""};

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return position_ < size_; }
    // Gives 0 once the data is used up, so an operation begun on the last byte still gets its
    // arguments.
    int Next() { return position_ < size_ ? data_[position_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

void CheckState(EditorEngine& engine)
{
    const LineStore& store = engine.Store();
    if (store.Count() < 1 || store.Count() > LineStore::kMaxLines)
        std::abort();
    if (engine.CaretLine() < 1 || engine.CaretLine() > store.Count())
        std::abort();
    const SelectionRange selection = engine.Selection();
    // Start equal to end is an empty selection and passes.
    if (selection.end < selection.start)
        std::abort();
    for (int i = 1; i <= store.Count(); ++i) {
        if (store.Get(i)->length != static_cast<int>(store.Text(i).size()))
            std::abort();
    }
}

void RunOne(EditorEngine& engine, Reader& in)
{
    const int op = in.Next() % 12;
    switch (op) {
    case 0:
        engine.KeyDown(kKeys[in.Next() % std::size(kKeys)], in.Next() & 1, in.Next() & 1);
        break;
    // Two of the twelve values type a character, so evenly spread bytes type twice as often as
    // they do anything else.
    case 1:
    case 2:
        engine.Character(static_cast<unsigned char>(in.Next()));
        break;
    case 3:
        engine.Undo();
        break;
    case 4:
        // Lines and columns run from 0 to 11, so the engine also meets 0, below its 1-based
        // positions, and lines past the end of a short text.
        engine.SetSelection(in.Next() % 12, in.Next() % 12, in.Next() % 12, in.Next() % 12, true);
        break;
    case 5:
        engine.SetSelText(kWords[in.Next() % std::size(kWords)]);
        break;
    case 6:
        engine.ReplaceAll(kWords[in.Next() % 7], kWords[in.Next() % std::size(kWords)],
                          in.Next() & 1, in.Next() & 1, in.Next() & 1, in.Next() & 1);
        break;
    case 7:
        engine.ReplaceTextArea("/*", "*/", kWords[in.Next() % std::size(kWords)]);
        break;
    case 8:
        // x reaches 510 and y 255, well outside the client area of 200 by 100; the timer tick gets
        // -100 to 410.
        engine.LeftButtonDown(in.Next() * 2, in.Next());
        engine.MouseMoveWithButton(in.Next() * 2, in.Next());
        engine.DragTimerTick(in.Next() * 2 - 100);
        engine.LeftButtonUp();
        break;
    case 9:
        engine.SetLine(in.Next() % 12, kWords[in.Next() % std::size(kWords)]);
        break;
    case 10:
        engine.FindNext(FindRequest{kWords[in.Next() % 7], bool(in.Next() & 1), false,
                                    bool(in.Next() & 1)});
        break;
    case 11:
        engine.DeleteLine(in.Next() % 12);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FixedWidthMeasurer measurer(8, 16);
    SilentObserver observer;
    FuzzClipboard clipboard;
    EditorEngine engine(measurer, observer, clipboard);
    engine.SetClientSize(200, 100);
    engine.FocusGained();
    SetUpLanguage(engine.Store(), 0);
    Reader in(data, size);
    while (in.More()) {
        RunOne(engine, in);
        CheckState(engine);
    }
    while (engine.Undo())
        CheckState(engine);
    return 0;
}
