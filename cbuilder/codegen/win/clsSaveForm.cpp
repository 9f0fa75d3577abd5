// clsSaveForm: the form class code written on every save of a form.
#include "clsSaveForm.h"

#include "LibraryState.h"

namespace cbuilder::codegen {

clsSaveForm::clsSaveForm(LibraryState& library) : library_(library) {}

clsSaveForm::~clsSaveForm() = default;

void clsSaveForm::Init(IDispatch* builder)
{
    builder_ = builder;
}

void clsSaveForm::SaveForm(IDispatch*, IDispatch*) {}

std::string clsSaveForm::WriteControlBlock(const FormDesign&)
{
    return {};
}

std::string clsSaveForm::GenerateEvents(const FormDesign&)
{
    return {};
}

} // namespace cbuilder::codegen
