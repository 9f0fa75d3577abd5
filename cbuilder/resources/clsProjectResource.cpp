// The project's resource model.
#include "clsProjectResource.h"

namespace cbuilder::resources {

bool clsProjectResource::LoadProjectResource()
{
    if (!loaded_)
        loaded_ = library_.os->ReadFile(library_.ProjectFolder() + "resource.rc").has_value();
    return loaded_;
}

} // namespace cbuilder::resources
