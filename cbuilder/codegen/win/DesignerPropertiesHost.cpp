// The builder around the designer properties.
#include "DesignerPropertiesHost.h"

#include "clsProjectResource.h"

#include "Bstr.h"
#include "InputBox.h"

namespace cbuilder::codegen {

const resources::clsResEdit& DesignerPropertiesHost::ResourceModel()
{
    return projectResource_.m_res;
}

// Without an open project there is no class to list.
void DesignerPropertiesHost::EnumAllClasses(clsFormProperties& callback, std::int16_t fileType)
{
    if (!library_.projectTree)
        return;
    library_.projectTree->files().EnumAllClasses(
        fileType, [&callback](const std::string& name, const std::string& userData, std::int32_t userId) {
            callback.EnumClass(name, userData, userId);
        });
}

std::string DesignerPropertiesHost::InputBox(const std::string& prompt)
{
    return velkast::com::AnsiFromWide(velkast::forms::InputBox(velkast::com::WideFromAnsi(prompt)));
}

} // namespace cbuilder::codegen
