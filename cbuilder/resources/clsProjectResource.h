// clsProjectResource, the one model of the project's resource.rc that the
// form designer reads resources from. Until the resource script editor is
// here the model holds no resource: it counts as loaded while the project
// folder has a resource.rc to read.
#pragma once

#include "LibraryState.h"

namespace cbuilder::resources {

class clsProjectResource {
public:
    explicit clsProjectResource(const LibraryState& library) : library_(library) {}

    // True when the model is loaded and current.
    bool LoadProjectResource();
    // Forgets the model.
    void Invalidate() { loaded_ = false; }

private:
    const LibraryState& library_;
    bool loaded_ = false;
};

} // namespace cbuilder::resources
