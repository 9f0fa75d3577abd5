// The open project as the resource model touches it, reached through the
// builder's state: the project tree the IDE handed at connect.
#pragma once

#include "LibraryState.h"
#include "ResourceServices.h"

namespace cbuilder::resources {

class LibraryResourceProject : public ResourceProject {
public:
    explicit LibraryResourceProject(LibraryState& library) : library_(library) {}

    std::string ProjectFolder() override;
    bool AddHeaderFile(const std::string& fullName) override;
    void SaveProject() override;
    void CreateSTDAFXFile() override;

private:
    LibraryState& library_;
};

} // namespace cbuilder::resources
