// clsResCursor, a CURSOR statement of a resource script.
#pragma once

#include "clsResPicture.h"

namespace cbuilder::resources {

class clsResCursor : public clsResPicture {
public:
    explicit clsResCursor(ResourceServices services)
        : clsResPicture(services, PictureKind::cursor, "CURSOR DISCARDABLE") {}

    // The cursor's picture; null when none is loaded.
    const std::shared_ptr<ResourcePicture>& Cursor() const { return picture_; }
    void SetCursor(std::shared_ptr<ResourcePicture> picture) { picture_ = std::move(picture); }
};

} // namespace cbuilder::resources
