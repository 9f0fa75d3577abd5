// clsResIcon, an ICON statement of a resource script.
#pragma once

#include "clsResPicture.h"

#include <cstdint>

namespace cbuilder::resources {

class clsResIcon : public clsResPicture {
public:
    explicit clsResIcon(ResourceServices services)
        : clsResPicture(services, PictureKind::icon, "ICON DISCARDABLE") {}

    // The numeric value of Name from the symbol header; -1 when it has none.
    std::int32_t Numeric = -1;

    // The icon's picture; null when none is loaded.
    const std::shared_ptr<ResourcePicture>& icon() const { return picture_; }
    void Seticon(std::shared_ptr<ResourcePicture> picture) { picture_ = std::move(picture); }
};

} // namespace cbuilder::resources
