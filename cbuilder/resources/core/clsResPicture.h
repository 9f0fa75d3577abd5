// The family of single-line picture resources of a resource script: an
// ICON, BITMAP or CURSOR statement naming a picture file. clsResIcon,
// clsResBitmap and clsResCursor differ only in their keyword and the name of
// their picture member.
#pragma once

#include "ResourceServices.h"

#include <memory>
#include <string>

namespace cbuilder::resources {

class clsResPicture {
public:
    virtual ~clsResPicture() = default;

    std::string Name;       // the resource name
    std::string FileName;   // the picture file's absolute path
    bool Dirty = false;     // changed in the editor; regenerated on save
    bool Deleted = false;   // deleted in the editor; its line goes on save
    bool Done = false;      // already written during the current save

    // Resolves szFile against szPath (the script's folder, complete), loads
    // the picture and takes the name. False for an empty name or file, a
    // missing file or one the loader refuses (FileName keeps the path).
    bool LoadPictureType(const std::string& szName, const std::string& szFile, const std::string& szPath);
    // name TAB keyword TAB "path": the path relative to the project folder
    // (as written, letter case kept) with every backslash doubled.
    std::string MakeText() const;
    // The keyword MakeText writes, e.g. "ICON DISCARDABLE".
    const char* Keyword() const { return keyword_; }
    PictureKind Kind() const { return kind_; }
    // The picture of any of the three kinds (the member icon, Bitmap or
    // Cursor); null for an empty picture.
    const std::shared_ptr<ResourcePicture>& Picture() const { return picture_; }
    void SetPicture(std::shared_ptr<ResourcePicture> picture) { picture_ = std::move(picture); }

protected:
    clsResPicture(ResourceServices services, PictureKind kind, const char* keyword)
        : services_(services), kind_(kind), keyword_(keyword) {}

    // The loaded picture; null for an empty picture.
    std::shared_ptr<ResourcePicture> picture_;

private:
    ResourceServices services_;
    PictureKind kind_;
    const char* keyword_;
};

} // namespace cbuilder::resources
