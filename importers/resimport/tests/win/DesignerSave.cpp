/*
 * Reads a form text into a designer document, gathers its properties and controls into a
 * FormDesign, and has the generator turn that into the text for two marked blocks. The header and
 * the implementation are changed in place, and only after the form has been read, so a form that
 * does not read leaves both as they were.
 */
#include "DesignerSave.h"

#include "ControlBlock.h"
#include "FormDesign.h"
#include "FormDocument.h"
#include "FormStyleLines.h"
#include "Surface.h"

namespace {

using velkast::codegen::DesignedControl;
using velkast::codegen::FormDesign;

FormDesign ReadDesign(designpad::FormDocument& document, const std::string& className)
{
    FormDesign design;
    design.className = className;
    const designpad::Properties& form = document.FormProperties();
    design.formName = form.GetName();
    // The frame is filled by position, so these values must follow the order of its fields; the
    // same holds for the shape below.
    design.frame = {form.GetPropertyValue("Caption"),   form.GetPropertyValue("ScrollBars"),
                    form.GetPropertyValue("MinButton"), form.GetPropertyValue("MaxButton"),
                    form.GetPropertyValue("ControlButton"), form.GetPropertyValue("BorderStyle")};
    for (int i = 0; i < document.Sites().Count(); ++i) {
        const designpad::Properties& site = *document.Sites().Item(static_cast<std::int64_t>(i));
        DesignedControl control;
        control.name = site.GetName();
        control.classString = site.GetClass();
        // With 0 as its position, rfind looks at the start only, so this tests for a prefix:
        // "Shape!Rect" passes, "Control!Image" does not. A shape carries its geometry and colours,
        // while a control of another kind carries its control class.
        if (control.classString.rfind("Shape!", 0) == 0)
            control.shape = {site.GetPropertyValue("(Left)"),      site.GetPropertyValue("(Top)"),
                             site.GetPropertyValue("(Width)"),     site.GetPropertyValue("(Height)"),
                             site.GetPropertyValue("BorderColor"), site.GetPropertyValue("FillColor"),
                             site.GetPropertyValue("BorderWidth"), site.GetPropertyValue("LineStyle"),
                             std::nullopt};
        else
            control.controlClass = site.GetPropertyValue("(ControlClass)");
        design.controls.push_back(control);
    }
    return design;
}

// The lines strictly between the first line holding the start marker and
// the next line holding "//]]" become the block.
void ReplaceBlock(std::string& text, const std::string& startMarker, const std::string& block)
{
    // A text without the start marker, or without a closing "//]]" after it, stays unchanged.
    const size_t start = text.find(startMarker);
    if (start == std::string::npos)
        return;
    const size_t first = text.find('\n', start) + 1;
    const size_t end = text.find("//]]", first);
    if (end == std::string::npos)
        return;
    // The replaced part ends after the last line break before "//]]", so the closing line keeps
    // its indentation. In "//[[ Controls\n\told\n\t//]]" only "\told\n" is replaced; the block
    // must therefore bring its own final line break.
    text.replace(first, text.rfind('\n', end) + 1 - first, block);
}

} // namespace

bool SaveFormClass(const std::string& formText, const std::string& className, std::string& header,
                   std::string& implementation)
{
    // The surface is declared first because the document is built on it, and so it also outlives
    // the document.
    designpad::Surface surface;
    designpad::FormDocument document(surface);
    const designpad::Bytes noBlobs(4, 0);
    if (!document.ReadForm(formText, designpad::ByteView(noBlobs)))
        return false;
    const FormDesign design = ReadDesign(document, className);
    // The lookup passed here answers every name with nothing, so the generator has to do without
    // that information.
    const velkast::codegen::ControlBlockText block =
        velkast::codegen::BuildControlBlock(design, [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    ReplaceBlock(header, "//[[ Controls", block.declarations);
    // The frame's style lines go ahead of the lines that create the controls, in the same block.
    ReplaceBlock(implementation, "//[[ PreCreateWindow", velkast::codegen::FormStyleLines(design.frame) + block.creation);
    return true;
}
