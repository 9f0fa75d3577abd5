// The markers an exported member function's declaration begins with, in the
// order they are tested: each is compared with as many leading characters of
// the declaration as it has, so the longer markers come before COM_EXPORT.
#pragma once

#include "clsOLEMEthod.h"

#include <array>
#include <string_view>

namespace cbuilder::comexport {

struct MemberMarker {
    std::string_view text;
    MemberKind kind;
};

inline constexpr std::array<MemberMarker, 5> kMemberMarkers = {{
    {"COM_EXPORT_PROPLET", KIND_PROPPUT},
    {"COM_EXPORT_PROPSET", KIND_PROPPUTREF},
    {"COM_EXPORT_PROPGET", KIND_PROPGET},
    {"COM_EXPORT", KIND_METHOD},
    {"COM_EVENT", KIND_EVENT},
}};

// The first marker that the text begins with; null when none.
inline const MemberMarker* MarkerAtStart(std::string_view text)
{
    for (const MemberMarker& marker : kMemberMarkers)
        if (text.substr(0, marker.text.size()) == marker.text)
            return &marker;
    return nullptr;
}

} // namespace cbuilder::comexport
