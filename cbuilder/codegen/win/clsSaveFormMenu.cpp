// clsSaveForm: the command handlers of a form's designed menu.
#include "clsSaveForm.h"

#include "DesignedObject.h"
#include "MenuCommandHandler.h"
#include "clsEvents.h"

#include "CodeScanProject.h"
#include "clsProjectResource.h"

#include "Hourglass.h"
#include "RuntimeError.h"

namespace cbuilder::codegen {

// Packs a click in the designed menu into a MenuClick and passes it to MenuCommandHandler; needs
// UseProjectResource to have been called, or it raises error 91 before anything is read.
void clsSaveForm::HandleMenuClick(IDispatch* surface, IDispatch* classObject, long itemID, clsEvents& events)
{
    if (!projectResource_)
        throw velkast::errors::RuntimeError(91, "The form service has no project resource model");
    velkast::forms::Hourglass hourglass;
    DesignedObject form = DesignedObject::OfSurface(surface);
    // The item ID keeps only its low 16 bits as a signed number, so 40001 arrives as -25535.
    const MenuClick click{form.GetClass(), form.GetPropertyValue("Menu"),
                          win::CodeScanClass(win::DispatchDriver(classObject)).Name(),
                          static_cast<std::int16_t>(itemID)};
    // The callback captures by reference, which holds because handler and click both live only
    // within this call.
    MenuCommandHandler handler(library_, projectResource_->m_res,
                               [&](const std::string& control, const std::string& event, bool useWizard) {
                                   return events.InsertEventHandler(classObject, control, event, {}, 0,
                                                                    click.formClass, useWizard);
                               });
    handler.HandleMenuClick(click);
}

} // namespace cbuilder::codegen
