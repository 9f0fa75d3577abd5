// Pictures of the library's resources.
#include "ResourcePictures.h"

#include "Module.h"
#include "PictureObject.h"

#include <olectl.h>

namespace cbuilder::addin {

namespace {

// A picture that owns the handle described.
velkast::com::ComPtr<IPictureDisp> OwningPicture(PICTDESC& description)
{
    velkast::com::ComPtr<IPictureDisp> picture;
    // TRUE makes the picture own the handle and destroy it at its end. If creation fails, the
    // handle stays with the caller.
    if (FAILED(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE,
                                        reinterpret_cast<void**>(picture.Receive()))))
        return {};
    return picture;
}

} // namespace

velkast::com::ComPtr<IPictureDisp> IconPicture(const wchar_t* name)
{
    // Loaded without LR_SHARED, the icon is a private copy that somebody must destroy, so it goes
    // to a picture that owns it.
    HICON icon = static_cast<HICON>(
        LoadImageW(velkast::com::ModuleInstance(), name, IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    velkast::com::ComPtr<IPicture> picture = velkast::com::OwningIconPicture(icon);
    velkast::com::ComPtr<IPictureDisp> dispatch;
    picture.As(dispatch);
    return dispatch;
}

velkast::com::ComPtr<IPictureDisp> BitmapPicture(const wchar_t* name)
{
    HBITMAP bitmap = LoadBitmapW(velkast::com::ModuleInstance(), name);
    if (!bitmap)
        return {};
    PICTDESC description{sizeof(PICTDESC), PICTYPE_BITMAP, {}};
    // PICTDESC holds a union read according to its picture type, so only the bitmap member is
    // filled; the palette stays null.
    description.bmp.hbitmap = bitmap;
    velkast::com::ComPtr<IPictureDisp> picture = OwningPicture(description);
    // No picture took the bitmap over, so it is deleted here. After a success this would destroy
    // the handle the picture uses.
    if (!picture)
        DeleteObject(bitmap);
    return picture;
}

} // namespace cbuilder::addin
