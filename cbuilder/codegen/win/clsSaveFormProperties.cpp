// clsSaveForm: designer properties and new-control defaults. Until they are
// defined here every question gets the answer that leaves the designer's
// own behaviour in place.
#include "clsSaveForm.h"

namespace cbuilder::codegen {

void clsSaveForm::BeforeOpenForm(IDispatch*) {}

void clsSaveForm::WhenNewControlCreated(long, IDispatch*) {}

short clsSaveForm::GetUserPropertyType(const std::string&)
{
    return 0;
}

void clsSaveForm::GetValuesForProperty(const std::string&, IDispatch*, IDispatch*) {}

bool clsSaveForm::UpdateUserProperty(const VARIANT&, const std::string&, const std::string&)
{
    return false;
}

bool clsSaveForm::UpdateUserProperties(const VARIANT&)
{
    return false;
}

void clsSaveForm::AutoInsertAX(const std::string&) {}

} // namespace cbuilder::codegen
