// clsSaveForm: a new form from the gallery.
#include "clsSaveForm.h"

namespace cbuilder::codegen {

void clsSaveForm::InsertNewForm() {}

} // namespace cbuilder::codegen
