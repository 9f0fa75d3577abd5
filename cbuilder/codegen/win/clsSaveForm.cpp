// clsSaveForm: the form class code written on every save of a form.
#include "clsSaveForm.h"

#include "FormClassWriter.h"
#include "FormDesignReader.h"

#include "LateBound.h"
#include "LibraryState.h"

namespace cbuilder::codegen {

clsSaveForm::clsSaveForm(LibraryState& library) : library_(library) {}

clsSaveForm::~clsSaveForm() = default;

void clsSaveForm::Init(IDispatch* builder)
{
    builder_ = builder;
}

void clsSaveForm::SaveForm(IDispatch* classObject, IDispatch* surface)
{
    // Without the form's class there is nothing to write into.
    if (!classObject || !surface)
        return;
    win::DispatchDriver formClass(classObject);
    const std::string className = win::AnsiOf(win::GetMember(formClass, L"Name"));
    velkast::codegen::FormClassWriter(library_).SaveForm(ReadFormDesign(surface, className));
}

std::string clsSaveForm::WriteControlBlock(const velkast::codegen::FormDesign& design)
{
    return velkast::codegen::FormClassWriter(library_).WriteControlBlock(design);
}

std::string clsSaveForm::GenerateEvents(const velkast::codegen::FormDesign& design)
{
    return velkast::codegen::FormClassWriter(library_).GenerateEvents(design);
}

} // namespace cbuilder::codegen
