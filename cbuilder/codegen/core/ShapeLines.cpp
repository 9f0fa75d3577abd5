// The lines of a shape.
#include "ShapeLines.h"

#include <initializer_list>

namespace velkast::codegen {

namespace {

// Two TABs, the macro and its values joined by "," without blanks.
std::string MacroLine(const char* macro, std::initializer_list<std::string> values)
{
    // Turns a designed shape into lines of source text. ShapeLines picks the macro by the exact
    // class string and MacroLine joins its arguments; the filled kinds share one argument list
    // through FilledShapeLine, while line and polygon have their own. IsShape tests only the
    // prefix, so it also accepts kinds for which ShapeLines returns two empty strings. The values
    // go in as the text the design holds, without conversion.
    std::string line = std::string("\t\t") + macro + "(";
    bool first = true;
    for (const std::string& value : values) {
        if (!first)
            line += ",";
        line += value;
        first = false;
    }
    return line + ")\r\n";
}

std::string FilledShapeLine(const char* macro, const DesignedControl& shape)
{
    const ShapeValues& v = shape.shape;
    // The macros take their arguments by position, so this order must match their parameters.
    return MacroLine(macro, {shape.name, v.left, v.top, v.width, v.height, v.borderColor, v.fillColor, v.borderWidth});
}

} // namespace

bool IsShape(const DesignedControl& control)
{
    return control.classString.starts_with("Shape!");
}

ShapeText ShapeLines(const DesignedControl& shape)
{
    const ShapeValues& v = shape.shape;
    const std::string& kind = shape.classString;
    if (kind == "Shape!Circle")
        return {FilledShapeLine("ADD_SHAPE_CIRCLE", shape), ""};
    if (kind == "Shape!Rect")
        return {FilledShapeLine("ADD_SHAPE_RECT", shape), ""};
    if (kind == "Shape!RoundRect")
        return {FilledShapeLine("ADD_SHAPE_ROUNDRECT", shape), ""};
    // Only the first character of the line style is written, so "2 - abc" gives 2. An empty style
    // gives an empty last argument.
    if (kind == "Shape!Line")
        return {MacroLine("ADD_SHAPE_LINE", {shape.name, v.left, v.top, v.width, v.height, v.borderColor,
                                             v.borderWidth, v.lineStyle.substr(0, 1)}),
                ""};
    // The point data goes into a separate line, and the fallback keeps that line complete when the
    // design has no nodes.
    if (kind == "Shape!Poly")
        return {MacroLine("ADD_SHAPE_POLY",
                          {shape.name, v.left, v.top, v.width, v.height, v.borderColor, v.borderWidth}),
                "\tMAKE_SHAPE_DATA(" + shape.name + ") " + v.nodes.value_or(kMissingNodes) + ";\r\n"};
    return {};
}

std::string ShapeEnumerationEntry(const std::string& name, int value)
{
    // Only a to z are changed, so the result does not depend on the locale and other bytes pass
    // through. "Box1" with value 3 gives "shp_BOX1 = 3,".
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return "\t\tshp_" + upper + " = " + std::to_string(value) + ",\r\n";
}

} // namespace velkast::codegen
