// The icons of the project's resource script by name.
#include "ProjectIcon.h"

#include "AddinLibrary.h"

namespace cbuilder::addin {

// Loads the resource model if it can, walks its icons in order and returns the raw handle inside
// the matching picture, with no copy made.
HICON ProjectIcon(const std::string& name)
{
    AddinLibrary& library = Library();
    if (!library.projectResource || !library.projectResource->LoadProjectResource())
        return nullptr;
    const auto& icons = library.projectResource->m_res.m_icons;
    // The collection counts from 1, so Count() itself is the last valid index.
    for (std::int32_t index = 1; index <= icons.Count(); ++index) {
        const resources::clsResIcon& icon = icons.Item(index);
        if (icon.Name != name)
            continue;
        IPicture* picture = resources::PictureObject(icon.icon());
        OLE_HANDLE handle = 0;
        // The first match decides: without a usable picture the search ends, even if a later icon
        // has the same name.
        if (!picture || FAILED(picture->get_Handle(&handle)))
            return nullptr;
        return reinterpret_cast<HICON>(static_cast<UINT_PTR>(handle));
    }
    return nullptr;
}

} // namespace cbuilder::addin
