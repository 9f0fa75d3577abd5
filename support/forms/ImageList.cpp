// ImageList over the system's image list.
#include "ImageList.h"

#include "CommonControls.h"
#include "GdiObject.h"

#include <olectl.h>

namespace velkast::forms {

// The size is fixed here, but no system list exists until the first Add, so handle_ may still be
// null in the destructor and in Clear.
ImageList::ImageList(int imageWidth, int imageHeight) : width_(imageWidth), height_(imageHeight)
{
}

ImageList::~ImageList()
{
    if (handle_)
        ImageList_Destroy(handle_);
}

namespace {

constexpr long kInvalidPicture = 481;

[[noreturn]] void RaiseInvalidPicture()
{
    throw errors::RuntimeError(kInvalidPicture, "Invalid picture");
}

// A copy of the bitmap stretched to the size; the list would cut a wider
// one into several images.
win32::UniqueGdiObject<HBITMAP> FittedBitmap(HBITMAP bitmap, int width, int height)
{
    // GetObjectW also supplies the source size that the stretch below needs, and a handle that is
    // no bitmap ends here as an invalid picture.
    BITMAP facts{};
    if (!GetObjectW(bitmap, sizeof(facts), &facts))
        RaiseInvalidPicture();
    const HDC screen = GetDC(nullptr);
    // Made from the screen's context because a new memory context holds a monochrome bitmap, and a
    // bitmap compatible with that would lose its colours.
    win32::UniqueGdiObject<HBITMAP> fitted(CreateCompatibleBitmap(screen, width, height));
    ReleaseDC(nullptr, screen);
    const win32::MemoryDeviceContext source, target;
    const win32::SelectedObject sourcePicture(source.Get(), bitmap);
    const win32::SelectedObject targetPicture(target.Get(), fitted.get());
    // COLORONCOLOR drops surplus pixels instead of blending them, so areas in the mask colour keep
    // that exact colour and still become transparent.
    SetStretchBltMode(target.Get(), COLORONCOLOR);
    StretchBlt(target.Get(), 0, 0, width, height, source.Get(), 0, 0, facts.bmWidth, facts.bmHeight, SRCCOPY);
    return fitted;
}

}

void ImageList::EnsureList()
{
    EnsureCommonControls();
    if (!handle_)
        handle_ = ImageList_Create(width_, height_, ILC_COLOR32 | ILC_MASK, 8, 8);
}

// Runs before the system list is touched, so a duplicate key leaves everything as it was. Empty
// keys are not compared.
void ImageList::CheckNewKey(const std::wstring& key) const
{
    if (!key.empty() && keys_.Exists(key))
        throw errors::RuntimeError(kDuplicateKey, "Key is not unique in collection");
}

long ImageList::Add(const std::wstring& key, HICON icon)
{
    CheckNewKey(key);
    EnsureList();
    return Added(key, ImageList_AddIcon(handle_, icon));
}

long ImageList::Add(const std::wstring& key, HBITMAP bitmap, COLORREF maskColor)
{
    CheckNewKey(key);
    EnsureList();
    return Added(key, ImageList_AddMasked(handle_, bitmap, maskColor));
}

// Reduces the picture to an icon or bitmap handle and passes it to the matching overload; null,
// empty and other kinds of picture raise error 481.
long ImageList::Add(const std::wstring& key, IPictureDisp* picture, COLORREF maskColor)
{
    CheckNewKey(key);
    com::ComPtr<IPicture> facts;
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (!picture || FAILED(picture->QueryInterface(IID_IPicture, facts.ReceiveVoid())) ||
        FAILED(facts->get_Type(&type)) || FAILED(facts->get_Handle(&handle)) || !handle)
        RaiseInvalidPicture();
    long index = 0;
    if (type == PICTYPE_ICON) {
        index = Add(key, reinterpret_cast<HICON>(static_cast<UINT_PTR>(handle)));
    } else if (type == PICTYPE_BITMAP) {
        const auto fitted = FittedBitmap(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)), width_, height_);
        index = Add(key, fitted.get(), maskColor);
    } else {
        RaiseInvalidPicture();
    }
    // The overload has just appended an empty entry for this image; it is filled now so that
    // IndexOfPicture can find the picture.
    pictures_.back() = com::ComPtr<IUnknown>(picture);
    return index;
}

// Each image has one entry in keys_, tags_ and pictures_, appended together. keys_ holds the
// zero-based system position, while the index returned is one-based.
long ImageList::Added(const std::wstring& key, int position)
{
    if (position < 0)
        RaiseInvalidPicture();
    keys_.Add(position, key);
    tags_.emplace_back();
    pictures_.emplace_back();
    return keys_.Count();
}

// Compares interface pointers, not image contents. A null picture gives 0 at once, otherwise it
// would match images added straight from an icon or bitmap.
long ImageList::IndexOfPicture(IPictureDisp* picture) const
{
    for (size_t i = 0; picture && i < pictures_.size(); ++i) {
        if (pictures_[i].Get() == static_cast<IUnknown*>(picture))
            return static_cast<long>(i) + 1;
    }
    return 0;
}

void ImageList::Remove(long index)
{
    const int position = keys_.Item(index);  // raises the collection's error for an index out of range
    ImageList_Remove(handle_, position);
    keys_.Remove(index);
    // The system list closes the gap, so later positions drop by one: after removing index 1 of
    // three, the stored 1 and 2 become 0 and 1.
    for (long later = index; later <= keys_.Count(); ++later)
        --keys_.Item(later);
    tags_.erase(tags_.begin() + (index - 1));
    pictures_.erase(pictures_.begin() + (index - 1));
}

std::wstring ImageList::Tag(long index) const
{
    Key(index);  // raises the collection's error for an index out of range
    return tags_[static_cast<size_t>(index - 1)];
}

void ImageList::SetTag(long index, const std::wstring& tag)
{
    Key(index);
    tags_[static_cast<size_t>(index - 1)] = tag;
}

long ImageList::IndexOf(const std::wstring& key) const
{
    return keys_.Exists(key) ? keys_.IndexOf(key) : 0;
}

std::wstring ImageList::Key(long index) const
{
    return keys_.KeyOf(index);
}

void ImageList::Clear()
{
    if (handle_)
        ImageList_RemoveAll(handle_);
    keys_.Clear();
    tags_.clear();
    pictures_.clear();
}

}
