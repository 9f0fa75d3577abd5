// clsResBitmap, a BITMAP statement of a resource script.
#pragma once

#include "clsResPicture.h"

namespace cbuilder::resources {

class clsResBitmap : public clsResPicture {
public:
    explicit clsResBitmap(ResourceServices services)
        : clsResPicture(services, PictureKind::bitmap, "BITMAP DISCARDABLE") {}

    // The bitmap's picture; null when none is loaded.
    const std::shared_ptr<ResourcePicture>& Bitmap() const { return picture_; }
    void SetBitmap(std::shared_ptr<ResourcePicture> picture) { picture_ = std::move(picture); }
};

} // namespace cbuilder::resources
