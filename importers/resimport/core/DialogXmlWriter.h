// DialogXmlWriter: writes one dialog template of a compiled resource file
// as the dialog XML that the export's style sheets read (its geometry in
// pixels, its controls in the form designer's vocabulary), into a
// temporary file of its own, and the form's empty binary-data file beside.
#pragma once

#include "DialogUnitFactors.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velkast::resimport {

class DialogPlatform;
class DialogXmlText;
class ResourceCursor;

// The symbolic name of the control at a position (from 0) of the dialog at
// a position of the file, put into result; set only when the dialogs come
// from a resource script, whose parser knows the names.
using ControlNameLookup = void (*)(std::string& result, int dialogIndex, int controlIndex, void* context);

// One resource's bytes within the loaded file.
struct ResourceData {
    const std::uint8_t* file = nullptr;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// What the export hands over of a design.
struct DialogDesign {
    std::string formFile;
    std::string dtxFile;
    // The C++ class name, written as the dialog's name.
    std::string name;
    std::string implementationFile;
    std::string definitionFile;
    std::string baseClass;
};

class DialogXmlWriter {
public:
    explicit DialogXmlWriter(DialogPlatform& platform) : platform_(platform) {}

    void SetNameLookup(ControlNameLookup lookup, void* context);

    // Writes the dialog XML of the template; false with the error text set
    // when it cannot be written (nothing is then left behind).
    bool WriteDialog(const DialogDesign& design, int dialogIndex, const ResourceData& dialogTemplate);

    const std::string& XmlFileName() const { return xmlFileName_; }
    const std::string& ErrorText() const { return errorText_; }

    // The dialog XML's text, without writing anything; false with the error
    // text set for a template it cannot describe.
    bool BuildDialogXml(const DialogDesign& design, int dialogIndex, const ResourceData& dialogTemplate,
                        std::string& xml);

private:
    // Answers the number of controls.
    int WriteHeader(const DialogDesign& design, ResourceCursor& cursor, DialogXmlText& xml);
    void WriteControl(int dialogIndex, int controlIndex, ResourceCursor& cursor, DialogXmlText& xml);
    void WriteClass(ResourceCursor& cursor, std::uint32_t style, DialogXmlText& xml);
    int ScaledX(int units) const;
    int ScaledY(int units) const;

    DialogPlatform& platform_;
    ControlNameLookup nameLookup_ = nullptr;
    void* lookupContext_ = nullptr;
    DialogUnitFactors factors_;
    std::uint32_t dialogStyle_ = 0;
    std::uint32_t dialogExStyle_ = 0;
    std::string xmlFileName_;
    std::string errorText_;
};

// The form's binary-data file without entries: a 32-bit count of 0.
// Nothing is reported when it cannot be created.
void WriteDtxFile(const std::string& path);

} // namespace velkast::resimport
