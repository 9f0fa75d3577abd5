// The picture loader of the native build (tests, fuzzers, benchmark): it
// reads the file and takes it when its header fits the kind (an icon
// directory of type 1 for icons, of type 2 for cursors, "BM" for bitmaps),
// the check a platform loader makes first. The picture remembers its file.
#pragma once

#include "ResourceServices.h"

namespace cbuilder::resources {

class SignaturePicture : public ResourcePicture {
public:
    SignaturePicture(PictureKind kind, std::string fileName) : kind(kind), fileName(std::move(fileName)) {}
    const PictureKind kind;
    const std::string fileName;
};

class PictureSignatureLoader : public PictureLoader {
public:
    explicit PictureSignatureLoader(OperatingSystem& os) : os_(os) {}
    std::shared_ptr<ResourcePicture> LoadPicture(const std::string& fileName, PictureKind kind) override;

private:
    OperatingSystem& os_;
};

} // namespace cbuilder::resources
