// Fuzzes the form class generator over random designs: the input is a list
// of texts separated by newlines that fill the form's frame and then one
// control after another (name, class string, member class, the shape's
// values, an event). A design is either refused by the check or every line
// the generator writes for it is one of the forms the class library's
// macros and C++ accept.
#include "ControlBlock.h"
#include "EventSinkMap.h"
#include "FormDesignCheck.h"
#include "FormStyleLines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

using namespace velkast::codegen;

namespace {

// The texts of the input in turn, "" once they are used up.
class Texts {
public:
    // Splits at each newline and keeps empty pieces, so "a\n\nb" gives "a", "" and "b".
    explicit Texts(std::string input)
    {
        std::size_t start = 0;
        for (std::size_t end; (end = input.find('\n', start)) != std::string::npos; start = end + 1)
            texts_.push_back(input.substr(start, end - start));
        // The piece behind the last newline is stored even when it is empty, so there is at least
        // one text and Empty() is false before the first Next().
        texts_.push_back(input.substr(start));
    }
    bool Empty() const { return next_ >= texts_.size(); }
    std::string Next() { return Empty() ? std::string() : texts_[next_++]; }

private:
    std::vector<std::string> texts_;
    std::size_t next_ = 0;
};

// Takes 15 texts by position: three names, eight shape values, the nodes and three for the event.
// An input that ends early leaves the remaining ones "".
DesignedControl ReadControl(Texts& texts)
{
    DesignedControl control;
    control.name = texts.Next();
    control.classString = texts.Next();
    control.controlClass = texts.Next();
    ShapeValues& v = control.shape;
    for (std::string* value : {&v.left, &v.top, &v.width, &v.height, &v.borderColor, &v.fillColor, &v.borderWidth,
                               &v.lineStyle})
        *value = texts.Next();
    std::string nodes = texts.Next();
    // A lone "-" leaves the nodes as ShapeValues initialises them, while an empty text is assigned
    // like other values.
    if (nodes != "-")
        v.nodes = nodes;
    // Braces evaluate their initialisers from left to right, so the three Next() calls take the
    // texts in input order; a number text without leading digits gives 0.
    HandledEvent event{texts.Next(), texts.Next(), std::atol(texts.Next().c_str())};
    control.events.push_back(event);
    return control;
}

FormDesign ReadDesign(Texts& texts)
{
    FormDesign design;
    design.formName = texts.Next();
    design.className = texts.Next();
    FormFrame& f = design.frame;
    for (std::string* value : {&f.caption, &f.scrollBars, &f.minButton, &f.maxButton, &f.controlButton, &f.borderStyle})
        *value = texts.Next();
    // The first eight texts fill the names and the frame, so a ninth starts the first control. The
    // loop ends because ReadControl takes at least one text each time.
    while (!texts.Empty())
        design.controls.push_back(ReadControl(texts));
    return design;
}

// Answers from the class string alone: "My.Wrap.1" has the wrapper CWrapper, "My.Box" has none.
// The check and the generator get this same function, so they agree on which controls are wrapped.
std::optional<std::string> Wrapper(const std::string& classString)
{
    if (classString.find("Wrap") == std::string::npos)
        return std::nullopt;
    return "CWrapper";
}

// Builds the expression once, on the first call, because compiling it for each input would be
// slow. A new form of generated line needs a pattern here, or CheckLines aborts on it.
const std::regex& LineGrammar()
{
    static const std::string name = "[A-Za-z_][A-Za-z0-9_]*";
    // A whole number or a colour: "-12" and "RGB(0xFF,0x0,0x80)" fit, "1.5" does not.
    static const std::string value = "(-?[0-9]+|RGB\\(0x[0-9A-Fa-f]{1,2},0x[0-9A-Fa-f]{1,2},0x[0-9A-Fa-f]{1,2}\\))";
    static const std::string styles = "WS_[A-Z]+( \\| WS_[A-Z]+)*";
    static const std::string tag = "([A-Za-z0-9._]+|\\{[0-9A-Fa-f-]{36}\\})";
    static const std::vector<std::string> lines = {
        "\tlpStruct->dwExStyle \\|= WS_EX_(DLGMODALFRAME|TOOLWINDOW);",
        "\tlpStruct->style &= ~\\(" + styles + "\\);",
        "\tlpStruct->style \\|= " + styles + ";",
        "// Create all controls on the form",
        "\t" + name + "(::" + name + ")* " + name + ";",
        "\tAddControl\\(" + name + ",_T\\(\"" + tag + "\"\\),_T\\(\"" + name + "\"\\)\\);",
        "\tAddControl\\(" + name + "," + name + "\\.GetCLSID\\(\\),_T\\(\"" + name + "\"\\)\\);",
        "\tMAKE_SHAPE_DATA\\(" + name + "\\) \\{[-0-9, {}]*\\};",
        "\t(BEGIN|END)_SHAPES\\(" + name + "\\)",
        "\t\tADD_SHAPE_(CIRCLE|RECT|ROUNDRECT|LINE|POLY)\\(" + name + "(," + value + ")+\\)",
        "\tenum shapes_" + name + " \\{",
        "\t\tshp_[A-Z0-9_]+ = [0-9]+,",
        "\t\\};",
        "// Make EVENT_SINK_MAP for all events of all controls",
        "\t(BEGIN|END)_AX_EVENTS\\(" + name + "\\)",
        "\tBEGIN_CONTROL_EVENTS\\(_T\\(\"" + name + "\"\\)\\)",
        "\t\tON_AX_EVENT\\(" + name + "," + name
            + ",(-[123] /\\*(GotFocus|LostFocus|MouseOut)\\*/,-[23]|-?[0-9]+/\\*" + name + "\\*/,0)\\)",
    };
    static const std::regex grammar = [] {
        std::string any;
        // Each pattern gets its own parentheses, so that an alternation inside one cannot split
        // its neighbours.
        for (const std::string& line : lines)
            any += (any.empty() ? "(" : "|(") + line + ")";
        return std::regex(any);
    }();
    return grammar;
}

// Aborts on the first line that fits no pattern. Only "\r\n" separates lines; a lone "\r" or "\n"
// stays inside its line, which then fails, as does an empty line between two others.
void CheckLines(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The whole line must match, so text trailing a valid statement is caught too.
        if (!std::regex_match(line, LineGrammar())) {
            std::fprintf(stderr, "line outside the grammar: %s\n", line.c_str());
            std::abort();
        }
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Texts texts(std::string(reinterpret_cast<const char*>(data), size));
    const FormDesign design = ReadDesign(texts);
    // A refused design ends the run here, since the grammar is promised only for designs that
    // pass.
    if (RefusedText(design, Wrapper))
        return 0;
    const ControlBlockText block = BuildControlBlock(design, Wrapper);
    // The three parts are joined before the check, so a part without its final line end would run
    // into the next one and be matched as a single line.
    CheckLines(FormStyleLines(design.frame) + block.creation + EventSinkMap(design));
    CheckLines(block.declarations);
    return 0;
}
