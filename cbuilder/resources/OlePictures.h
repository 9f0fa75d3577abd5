// The resource model's pictures on Windows: OLE picture objects loaded from
// the files an ICON, BITMAP or CURSOR statement names.
#pragma once

#include "OperatingSystem.h"
#include "ResourceServices.h"

#include "ComPtr.h"

#include <windows.h>
#include <ocidl.h>

namespace cbuilder::resources {

// One loaded picture: the member icon, Bitmap or Cursor of a picture resource.
class OlePicture : public ResourcePicture {
public:
    explicit OlePicture(velkast::com::ComPtr<IPicture> picture) : picture_(std::move(picture)) {}

    IPicture* Picture() const { return picture_.Get(); }
    // PICTYPE_ICON, PICTYPE_BITMAP, ...
    short Type() const;

private:
    velkast::com::ComPtr<IPicture> picture_;
};

// Loads .ico, .bmp and .cur files with the system's picture loader. A cursor
// file the loader refuses is loaded as a cursor by the window manager and
// kept as an icon picture, the type the editor's picture pane draws.
class OlePictureLoader : public PictureLoader {
public:
    explicit OlePictureLoader(OperatingSystem& os) : os_(os) {}

    std::shared_ptr<ResourcePicture> LoadPicture(const std::string& fileName, PictureKind kind) override;

private:
    OperatingSystem& os_;
};

// The picture object of a model's picture; null for an empty picture.
IPicture* PictureObject(const std::shared_ptr<ResourcePicture>& picture);

} // namespace cbuilder::resources
