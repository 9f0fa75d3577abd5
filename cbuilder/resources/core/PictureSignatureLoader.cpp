// Pictures taken by their file headers.
#include "PictureSignatureLoader.h"

namespace cbuilder::resources {

namespace {

// Takes a picture by its first bytes alone: LoadPicture reads the file, FitsKind checks the
// header, and a match gives an object with kind and file name but no image data.
bool FitsKind(const std::string& bytes, PictureKind kind)
{
    if (kind == PictureKind::bitmap)
        return bytes.size() >= 14 && bytes.compare(0, 2, "BM") == 0;
    const char type = kind == PictureKind::icon ? 1 : 2;
    // Three little-endian words: zero, the type, and the number of images, which must not be zero.
    return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == type && bytes[3] == 0 &&
           (bytes[4] != 0 || bytes[5] != 0);
}

} // namespace

std::shared_ptr<ResourcePicture> PictureSignatureLoader::LoadPicture(const std::string& fileName, PictureKind kind)
{
    const std::optional<std::string> bytes = os_.ReadFile(fileName);
    if (!bytes || !FitsKind(*bytes, kind))
        return nullptr;
    return std::make_shared<SignaturePicture>(kind, fileName);
}

} // namespace cbuilder::resources
