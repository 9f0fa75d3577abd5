// OLE pictures of the resource model.
#include "OlePictures.h"

#include "Bstr.h"
#include "PictureObject.h"

#include <olectl.h>

namespace cbuilder::resources {

namespace {

velkast::com::ComPtr<IPicture> CursorAsIconPicture(const std::string& fileName)
{
    // With both sizes 0, LR_DEFAULTSIZE loads the cursor at the system's cursor size.
    HANDLE cursor = LoadImageW(nullptr, velkast::com::WideFromAnsi(fileName).c_str(), IMAGE_CURSOR, 0, 0,
                               LR_LOADFROMFILE | LR_DEFAULTSIZE);
    return velkast::com::OwningIconPicture(static_cast<HICON>(cursor));
}

} // namespace

short OlePicture::Type() const
{
    // The call's result is not examined, so this start value is returned if the picture sets no
    // type.
    short type = PICTYPE_UNINITIALIZED;
    picture_->get_Type(&type);
    return type;
}

std::shared_ptr<ResourcePicture> OlePictureLoader::LoadPicture(const std::string& fileName, PictureKind kind)
{
    velkast::com::ComPtr<IPicture> picture;
    if (std::optional<std::string> bytes = os_.ReadFile(fileName))
        picture = velkast::com::PictureFromBytes(bytes->data(), bytes->size());
    // Also tried when the file could not be read, as the window manager opens it by name itself.
    // Other kinds get null instead.
    if (!picture && kind == PictureKind::cursor)
        picture = CursorAsIconPicture(fileName);
    if (!picture)
        return nullptr;
    return std::make_shared<OlePicture>(std::move(picture));
}

IPicture* PictureObject(const std::shared_ptr<ResourcePicture>& picture)
{
    // The cast gives null for an empty pointer and for a picture of another class. The result is
    // borrowed and lives only as long as something holds the picture.
    const auto* ole = dynamic_cast<const OlePicture*>(picture.get());
    return ole ? ole->Picture() : nullptr;
}

} // namespace cbuilder::resources
