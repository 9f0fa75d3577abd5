// clsSaveForm: the command handlers of a form's designed menu.
#include "clsSaveForm.h"

namespace cbuilder::codegen {

void clsSaveForm::HandleMenuClick(IDispatch*, IDispatch*, long, clsEvents&) {}

} // namespace cbuilder::codegen
