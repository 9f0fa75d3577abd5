// ImageList over the system's image list.
#include "ImageList.h"

#include "CommonControls.h"

namespace velkast::forms {

ImageList::ImageList(int imageWidth, int imageHeight) : width_(imageWidth), height_(imageHeight)
{
}

ImageList::~ImageList()
{
    if (handle_)
        ImageList_Destroy(handle_);
}

long ImageList::Add(const std::wstring& key, HICON icon)
{
    if (!key.empty() && keys_.Exists(key))
        throw errors::RuntimeError(kDuplicateKey, "Key is not unique in collection");
    EnsureCommonControls();
    if (!handle_)
        handle_ = ImageList_Create(width_, height_, ILC_COLOR32 | ILC_MASK, 8, 8);
    return Added(key, ImageList_AddIcon(handle_, icon));
}

long ImageList::Add(const std::wstring& key, HBITMAP bitmap, COLORREF maskColor)
{
    if (!key.empty() && keys_.Exists(key))
        throw errors::RuntimeError(kDuplicateKey, "Key is not unique in collection");
    EnsureCommonControls();
    if (!handle_)
        handle_ = ImageList_Create(width_, height_, ILC_COLOR32 | ILC_MASK, 8, 8);
    return Added(key, ImageList_AddMasked(handle_, bitmap, maskColor));
}

long ImageList::Added(const std::wstring& key, int position)
{
    if (position < 0)
        throw errors::RuntimeError(481, "Invalid picture");
    keys_.Add(position, key);
    tags_.emplace_back();
    return keys_.Count();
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
}

}
