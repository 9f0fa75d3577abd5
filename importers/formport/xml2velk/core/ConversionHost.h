// ConversionHost: what the conversion of a Visual Basic form needs of the
// system it runs on: the screen's resolution, the system's picture reader,
// the registered type libraries that name ActiveX controls, and the side
// files of the form.
#pragma once

#include "SideFile.h"
#include "Value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xml2velk {

// An Object line of the form: the type library's id, its version and file.
struct VbImport {
    std::string libraryId;
    std::string version;
    std::string file;
};

// The ActiveX control that a Visual Basic class names.
struct ActiveXClass {
    // The designer's class string, the control's class id in braces.
    std::string classString;
    // Its OLE miscellaneous status bits.
    std::int32_t miscStatus = 0;
    // The names of the control's properties with their own letter case.
    std::vector<std::string> propertyNames;
};

class ConversionHost {
public:
    virtual ~ConversionHost() = default;

    // Screen pixels per inch, across and down.
    virtual int PixelsPerInchX() const = 0;
    virtual int PixelsPerInchY() const = 0;
    // The RGB colour (0x00BBGGRR) a Visual Basic colour shows here: a system
    // colour (0x800000nn) becomes the system's current one.
    virtual std::int32_t RgbOf(std::int32_t vbColour) const = 0;
    // The picture that the bytes of a picture file hold; nothing when the
    // system cannot read them.
    virtual std::optional<designpad::Picture> ReadPicture(std::string_view bytes) = 0;
    // The control of a class "Library.Class" whose library one of the
    // imports names and the system has registered; nothing otherwise.
    virtual std::optional<ActiveXClass> FindActiveXClass(std::span<const VbImport> imports,
                                                         std::string_view vbClass) = 0;
    virtual formport::SideFileSource& SideFiles() = 0;
};

} // namespace xml2velk
