// clsSaveForm: the designer properties of forms and controls, and the
// defaults of a newly placed control.
#include "clsSaveForm.h"

#include "DesignedObject.h"
#include "DesignerDispatch.h"
#include "NewControlDefaults.h"
#include "clsEvents.h"
#include "frmInsertClass.h"

#include "LibraryState.h"
#include "RuntimeError.h"
#include "mdlINIFile.h"

namespace cbuilder::codegen {

namespace {

// The designer's objects of a selection array; absent elements stay null.
struct SelectionObjects {
    explicit SelectionObjects(const VARIANT& selection)
        : menuBar(SelectionElement(selection, 1)), changed(SelectionElement(selection, 2))
    {
    }

    DesignerSelection Selection(DesignerProperties* form)
    {
        return DesignerSelection{form, menuBar.IsNothing() ? nullptr : &menuBar,
                                 changed.IsNothing() ? nullptr : &changed};
    }

    DispatchMenuBar menuBar;
    DesignedObject changed;
};

bool AutoWrapperOption(const LibraryState& library)
{
    return std::get<std::int16_t>(GetOption(library, OPTION_AUTOAX)) != 0;
}

} // namespace

void clsSaveForm::UseProjectResource(resources::clsProjectResource& projectResource)
{
    projectResource_ = &projectResource;
}

clsFormProperties& clsSaveForm::FormProperties__()
{
    if (!formProperties_) {
        if (!projectResource_)
            throw velkast::errors::RuntimeError(91, "The form service has no project resource model");
        propertiesHost_ = std::make_unique<DesignerPropertiesHost>(library_, *projectResource_);
        formProperties_ = std::make_unique<clsFormProperties>(*propertiesHost_);
    }
    return *formProperties_;
}

// Without a design surface there is no form to prepare.
void clsSaveForm::BeforeOpenForm(IDispatch* surface, clsEvents& events)
{
    if (!surface)
        return;
    DesignedObject form = DesignedObject::OfSurface(surface);
    win::DispatchDriver control(surface);
    events.FillFormWithEvents(win::ObjectOf(win::GetMember(control, L"Properties")).Object());
    FormProperties__().BeforeOpenForm(form);
    form.SortEvents();
}

void clsSaveForm::WhenNewControlCreated(long status, IDispatch* properties)
{
    DesignedObject control{win::DispatchDriver(properties)};
    if (AddNewControlDefaults(control, static_cast<std::uint32_t>(status), AutoWrapperOption(library_)))
        AutoInsertAX(control.GetClass());
}

short clsSaveForm::GetUserPropertyType(const std::string& name)
{
    return FormProperties__().GetPropertyType(name);
}

void clsSaveForm::GetValuesForProperty(const std::string& name, IDispatch* list, IDispatch*)
{
    DispatchValueList values(list);
    FormProperties__().GetValuesForProperty(name, values);
}

bool clsSaveForm::UpdateUserProperty(const VARIANT& selection, const std::string& name, const std::string& value)
{
    SelectionObjects objects(selection);
    return FormProperties__().UpdateUserProperty(objects.Selection(nullptr), name, value);
}

// A selection without a design surface has no form values to apply.
bool clsSaveForm::UpdateUserProperties(const VARIANT& selection)
{
    const win::DispatchDriver surface = SelectionElement(selection, 0);
    if (!surface.Object())
        return false;
    DesignedObject form = DesignedObject::OfSurface(surface.Object());
    SelectionObjects objects(selection);
    return FormProperties__().UpdateUserProperties(objects.Selection(&form));
}

// The wrapper class of an ActiveX control carries the control's class string
// as its user data: a control that has one is not offered another.
void clsSaveForm::AutoInsertAX(const std::string& classString)
{
    if (library_.projectTree && library_.projectTree->files().FindClass_ByUserData(classString, FILETYPE_DEFINITION))
        return;
    comexport::frmInsertClass dialog(library_);
    dialog.AutoInsertAX(classString, builder_);
    dialog.Unload();
}

} // namespace cbuilder::codegen
