// The check of a design before it is written.
#include "FormDesignCheck.h"

#include "EventSinkMap.h"
#include "LegalCppName.h"
#include "ShapeLines.h"

#include <string_view>

namespace velkast::codegen {

namespace {

// Refuses a design when a text in it would not fit the C++ code written from it, and answers with
// the first such text. It makes the same choices as the generator, through ShapeLines,
// ChooseControlMember and HandlerFunctionName, so that a text is judged by the place it will be
// written to. RefusedText takes the controls in order, each with its events, and looks at the
// form's and class's names last, once it is known whether they are needed. The small tests at the
// start compare plain ASCII ranges and do not depend on the locale.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One leading minus is allowed: "-12" passes, while "", "-", "+5" and "1.5" do not. The size of
// the number is not limited.
bool IsWholeNumber(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// "0x" and one or two hexadecimal digits, taken off the front of text.
bool TakeColourPart(std::string_view& text)
{
    if (!text.starts_with("0x"))
        return false;
    text.remove_prefix(2);
    std::size_t digits = 0;
    // Stops after two digits, so "0xFFF" leaves an "F" behind, which fails the caller's test for a
    // comma or for the end of the text.
    while (digits < text.size() && digits < 2 && IsHexDigit(text[digits]))
        ++digits;
    text.remove_prefix(digits);
    return digits > 0;
}

// "RGB(0x..,0x..,0x..)" as the surface writes a colour.
bool IsRgbColour(std::string_view text)
{
    if (!text.starts_with("RGB(") || !text.ends_with(")"))
        return false;
    // Takes off the four characters of "RGB(" and the closing one: the 19 characters of
    // "RGB(0xFF,0x80,0x00)" leave 14. The tests above guarantee at least five, so the length
    // cannot wrap below zero.
    text = text.substr(4, text.size() - 5);
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (!text.starts_with(','))
                return false;
            text.remove_prefix(1);
        }
        if (!TakeColourPart(text))
            return false;
    }
    // Anything left after the third part, such as a fourth colour, refuses the text.
    return text.empty();
}

bool IsNumberOrColour(const std::string& text)
{
    return IsWholeNumber(text) || IsRgbColour(text);
}

// A point list initialiser: braces that match, around whole numbers,
// commas and blanks.
bool IsNodesInitialiser(std::string_view text)
{
    if (!text.starts_with('{') || !text.ends_with('}'))
        return false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        else if (!IsDigit(c) && c != '-' && c != ',' && c != ' ')
            return false;
        // The outermost brace may close only at the very end: "{{1,2},{3,4}}" passes, but
        // "{1,2},{3,4}" is back at depth 0 after its fifth character and is refused.
        if (depth == 0 && i + 1 < text.size())
            return false;
    }
    // A brace left open, as in "{{1,2}", ends at depth 1.
    return depth == 0;
}

bool IsBracedClassId(std::string_view text)
{
    static constexpr std::string_view kShape = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    if (text.size() != kShape.size())
        return false;
    // An X stands for one hexadecimal digit of either case; braces and hyphens must match exactly.
    // The equal lengths tested above keep both indexes in range.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (kShape[i] == 'X' ? !IsHexDigit(text[i]) : text[i] != kShape[i])
            return false;
    return true;
}

// Legal names joined by "::".
bool IsQualifiedName(std::string_view text)
{
    for (;;) {
        // "A::B" is checked as "A", then as "B". When no "::" is left, substr takes the whole rest
        // as the last name.
        const std::size_t scope = text.find("::");
        if (!IsLegalCppName(text.substr(0, scope)))
            return false;
        if (scope == std::string_view::npos)
            return true;
        text.remove_prefix(scope + 2);
    }
}

std::string Refusal(const char* what, const std::string& text)
{
    return std::string(what) + ": \"" + text + "\"";
}

std::optional<std::string> NameRefusal(const std::string& name)
{
    if (IsLegalCppName(name))
        return std::nullopt;
    return Refusal("Not a legal C++ name", name);
}

std::optional<std::string> ShapeValueRefusal(bool acceptable, const std::string& value)
{
    if (acceptable)
        return std::nullopt;
    return Refusal("Not a value the form designer writes", value);
}

std::optional<std::string> ShapeRefusal(const DesignedControl& shape)
{
    // The name comes first because the enumeration gets an entry for each shape, even one whose
    // kind gives no line.
    if (auto refused = NameRefusal(shape.name))
        return refused;
    const std::string& kind = shape.classString;
    if (ShapeLines(shape).line.empty())
        return std::nullopt;
    const ShapeValues& v = shape.shape;
    for (const std::string* number : {&v.left, &v.top, &v.width, &v.height, &v.borderWidth})
        if (auto refused = ShapeValueRefusal(IsWholeNumber(*number), *number))
            return refused;
    if (auto refused = ShapeValueRefusal(IsNumberOrColour(v.borderColor), v.borderColor))
        return refused;
    if (kind == "Shape!Line")
        return ShapeValueRefusal(!v.lineStyle.empty() && IsDigit(v.lineStyle[0]), v.lineStyle);
    // A polygon without a point list is not refused. Line and Poly return before the fill colour,
    // which is checked for the other kinds only.
    if (kind == "Shape!Poly")
        return v.nodes ? ShapeValueRefusal(IsNodesInitialiser(*v.nodes), *v.nodes) : std::nullopt;
    return ShapeValueRefusal(IsNumberOrColour(v.fillColor), v.fillColor);
}

std::optional<std::string> MemberRefusal(const DesignedControl& control, const WrapperLookup& wrappers)
{
    std::optional<ControlMember> member = ChooseControlMember(control, wrappers);
    // A control that gets no member has no declaration or AddControl line, so its name does not
    // matter here.
    if (!member)
        return std::nullopt;
    if (auto refused = NameRefusal(control.name))
        return refused;
    if (!IsQualifiedName(member->memberClass))
        return Refusal("Not a legal C++ class name", member->memberClass);
    // A wrapper's tag is "", which IsCreationTag refuses, so the test is left out for wrappers.
    if (!member->throughWrapper && !IsCreationTag(member->creationTag))
        return Refusal("Not a ProgID or class id", member->creationTag);
    return std::nullopt;
}

// The handlers of a control's events; counts the lines they give.
std::optional<std::string> EventsRefusal(const DesignedControl& control, int& eventLines)
{
    for (const HandledEvent& event : control.events) {
        // Skipped just as the event map skips them, so the count tells whether a map will be
        // written.
        if (event.handler.empty())
            continue;
        ++eventLines;
        // Checked again because a control without a member passes MemberRefusal unchecked, yet its
        // name still goes into BEGIN_CONTROL_EVENTS when it has a handled event.
        if (auto refused = NameRefusal(control.name))
            return refused;
        if (auto refused = NameRefusal(HandlerFunctionName(event.handler)))
            return refused;
        if (auto refused = NameRefusal(event.name))
            return refused;
    }
    return std::nullopt;
}

} // namespace

bool IsCreationTag(const std::string& text)
{
    // Class ids are tested first, since the loop below refuses their braces and hyphens.
    if (IsBracedClassId(text))
        return true;
    // The loop would let an empty text through.
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsAsciiLetter(c) && !IsDigit(c) && c != '.' && c != '_')
            return false;
    return true;
}

std::optional<std::string> RefusedText(const FormDesign& design, const WrapperLookup& wrappers)
{
    bool anyShapeLine = false;
    int eventLines = 0;
    for (const DesignedControl& control : design.controls) {
        const bool shape = IsShape(control);
        if (auto refused = shape ? ShapeRefusal(control) : MemberRefusal(control, wrappers))
            return refused;
        anyShapeLine = anyShapeLine || (shape && !ShapeLines(control).line.empty());
        if (auto refused = EventsRefusal(control, eventLines))
            return refused;
    }
    // The form's name is written only around the shape lines and in the enumeration's name, so a
    // form without shape lines may have any name.
    if (anyShapeLine)
        if (auto refused = NameRefusal(design.formName))
            return refused;
    // The generated texts use the class name only in the event map, so it is checked only when
    // there is one.
    if (eventLines > 0)
        return NameRefusal(design.className);
    return std::nullopt;
}

} // namespace velkast::codegen
