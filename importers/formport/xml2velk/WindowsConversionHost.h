// WindowsConversionHost: the system's part of a conversion: the screen's
// resolution, the system's picture reader, the registered type libraries and
// the side files on disk.
#pragma once

#include "ConversionHost.h"

namespace xml2velk {

class WindowsConversionHost : public ConversionHost {
public:
    WindowsConversionHost();

    int PixelsPerInchX() const override { return pixelsPerInchX_; }
    int PixelsPerInchY() const override { return pixelsPerInchY_; }
    std::int32_t RgbOf(std::int32_t vbColour) const override;
    std::optional<designpad::Picture> ReadPicture(std::string_view bytes) override;
    std::optional<ActiveXClass> FindActiveXClass(std::span<const VbImport> imports,
                                                 std::string_view vbClass) override;
    formport::SideFileSource& SideFiles() override { return sideFiles_; }

private:
    int pixelsPerInchX_;
    int pixelsPerInchY_;
    formport::SideFilesOnDisk sideFiles_;
};

} // namespace xml2velk
