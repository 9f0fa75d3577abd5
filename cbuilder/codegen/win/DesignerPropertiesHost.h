// What the designer properties take from the builder: the project's resource
// model, the classes of the open project and the input box.
#pragma once

#include "clsFormProperties.h"

#include "LibraryState.h"

namespace cbuilder::resources {
class clsProjectResource;
}

namespace cbuilder::codegen {

class DesignerPropertiesHost : public FormPropertiesHost {
public:
    // Both belong to the builder library and outlive the host.
    DesignerPropertiesHost(const LibraryState& library, resources::clsProjectResource& projectResource)
        : library_(library), projectResource_(projectResource) {}

    const resources::clsResEdit& ResourceModel() override;
    void EnumAllClasses(clsFormProperties& callback, std::int16_t fileType) override;
    std::string InputBox(const std::string& prompt) override;

private:
    const LibraryState& library_;
    resources::clsProjectResource& projectResource_;
};

} // namespace cbuilder::codegen
