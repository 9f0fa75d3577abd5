// The controls and shapes of a form's class.
#include "ControlBlock.h"

#include "ShapeLines.h"

namespace velkast::codegen {

namespace {

// Goes through the design's controls once, in the surface's order, and turns each into shape texts
// or into a member declaration with its AddControl line. Shape texts are gathered apart and added
// after the loop, so they follow the last AddControl line wherever the shapes stood. Names go into
// the texts unescaped; SaveForm has RefusedText pass the design before it builds them.
std::string Quoted(const std::string& text)
{
    return "_T(\"" + text + "\")";
}

std::string CreationLine(const std::string& name, const ControlMember& member)
{
    if (member.throughWrapper)
        return "\tAddControl(" + name + "," + name + ".GetCLSID()," + Quoted(name) + ");\r\n";
    return "\tAddControl(" + name + "," + Quoted(member.creationTag) + "," + Quoted(name) + ");\r\n";
}

struct ShapeTexts {
    std::string lines;
    std::string dataLines;
    std::string entries;
};

void AddShape(const DesignedControl& shape, int value, ShapeTexts& shapes)
{
    shapes.entries += ShapeEnumerationEntry(shape.name, value);
    const ShapeText text = ShapeLines(shape);
    shapes.dataLines += text.dataLine;
    shapes.lines += text.line;
}

} // namespace

ControlBlockText BuildControlBlock(const FormDesign& design, const WrapperLookup& wrappers)
{
    ControlBlockText block{"", "// Create all controls on the form\r\n"};
    ShapeTexts shapes;
    int shapeCount = 0;
    for (const DesignedControl& control : design.controls) {
        if (IsShape(control)) {
            // The number counts shapes only: a shape, a control and a shape give the values 0 and
            // 1.
            AddShape(control, shapeCount++, shapes);
            continue;
        }
        if (std::optional<ControlMember> member = ChooseControlMember(control, wrappers)) {
            block.declarations += "\t" + member->memberClass + " " + control.name + ";\r\n";
            block.creation += CreationLine(control.name, *member);
        }
    }
    // A shape without a line still takes its number and entry, but when no shape gives a line,
    // neither the block nor the enumeration is written.
    if (!shapes.lines.empty()) {
        block.creation += shapes.dataLines;
        block.creation += "\tBEGIN_SHAPES(" + design.formName + ")\r\n" + shapes.lines + "\tEND_SHAPES("
                        + design.formName + ")\r\n";
        block.declarations += "\tenum shapes_" + design.formName + " {\r\n" + shapes.entries + "\t};\r\n";
    }
    return block;
}

} // namespace velkast::codegen
