// ResFileReader: a compiled resource file loaded whole, the list of its
// dialog resources, and the dialog XML of any of them. The file comes from
// outside: the walk over its resources and the reading of a template stay
// inside the file and inside each resource, and fail with a text that
// names the offset.
#pragma once

#include "DialogXmlWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velkast::resimport {

class DialogPlatform;

class ResFileReader {
public:
    explicit ResFileReader(DialogPlatform& platform) : writer_(platform), platform_(platform) {}

    // Reads the file and lists its dialogs; false with the error text set.
    bool Load(const std::string& fileName);
    // The same over a file's bytes already in memory.
    bool LoadBytes(std::vector<std::uint8_t> bytes);

    int GetCount() const { return static_cast<int>(dialogs_.size()); }
    // The dialog's resource name, or "DLG_" and its number.
    std::string GetName(int index) const { return dialogs_.at(static_cast<std::size_t>(index)).name; }
    // From the start of the file to the dialog's template.
    std::uint32_t GetOffset(int index) const { return dialogs_.at(static_cast<std::size_t>(index)).offset; }

    // Writes the dialog XML of the dialog whose template starts at the
    // offset; answers the XML file's name, or "" with the error text set.
    std::string WriteDialogXml(const DialogDesign& design, std::uint32_t dataOffset, int dialogIndex);

    // The bytes of the dialog resource whose template starts at the offset;
    // nothing when no dialog of the file starts there.
    std::optional<ResourceData> FindDialog(std::uint32_t dataOffset) const;

    // The symbolic control names of a resource script's dialogs.
    void SetNameLookup(ControlNameLookup lookup, void* context) { writer_.SetNameLookup(lookup, context); }

    const std::string& ErrorText() const { return errorText_; }

private:
    struct DialogEntry {
        std::string name;
        std::uint32_t offset;
        std::uint32_t size;
    };

    bool Walk();
    // Adds the entry of a dialog resource, whose name lies between the
    // type and the end of the header.
    void ReadDialogEntry(std::size_t nameStart, std::size_t dataStart, std::uint32_t dataSize);
    bool Fail(const std::string& text);

    DialogXmlWriter writer_;
    DialogPlatform& platform_;
    std::vector<std::uint8_t> data_;
    std::vector<DialogEntry> dialogs_;
    std::string errorText_;
};

} // namespace velkast::resimport
