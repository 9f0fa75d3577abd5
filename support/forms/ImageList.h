// ImageList: images of one size under text keys, handed to toolbars, trees,
// list views and tab strips. Images are numbered from 1 as their users see
// them.
#pragma once

#include "Collection.h"
#include "ComPtr.h"

#include <windows.h>
#include <commctrl.h>
#include <ocidl.h>

#include <string>
#include <vector>

namespace velkast::forms {

class ImageList {
public:
    ImageList(int imageWidth = 16, int imageHeight = 16);
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;
    ~ImageList();

    // Adds an icon or a bitmap (maskColor marks its transparent pixels);
    // answers the new image's index. A key already used raises error 457.
    long Add(const std::wstring& key, HICON icon);
    long Add(const std::wstring& key, HBITMAP bitmap, COLORREF maskColor);
    // Adds the picture of a picture object (a bitmap, fitted to the list's
    // size, or an icon) and keeps the object with the image, so that the
    // image can be found again by the object's identity.
    long Add(const std::wstring& key, IPictureDisp* picture, COLORREF maskColor);
    // The first image added from that very picture object, or 0.
    long IndexOfPicture(IPictureDisp* picture) const;
    // Removes the image; those after it move down by one.
    void Remove(long index);
    // The index of the image with key, or 0 when there is none.
    long IndexOf(const std::wstring& key) const;
    std::wstring Key(long index) const;
    // A text of the caller's kept with each image ("" until set).
    std::wstring Tag(long index) const;
    void SetTag(long index, const std::wstring& tag);
    long Count() const { return keys_.Count(); }
    void Clear();

    HIMAGELIST Handle() const { return handle_; }
    int ImageWidth() const { return width_; }
    int ImageHeight() const { return height_; }

private:
    long Added(const std::wstring& key, int position);
    void EnsureList();
    void CheckNewKey(const std::wstring& key) const;

    HIMAGELIST handle_ = nullptr;
    int width_;
    int height_;
    Collection<int, std::wstring> keys_;  // the system list's positions
    std::vector<std::wstring> tags_;      // by index less one
    std::vector<com::ComPtr<IUnknown>> pictures_;  // by index less one; null when none
};

}
