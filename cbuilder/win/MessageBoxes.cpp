// The builder's message boxes and its unexpected failures.
#include "MessageBoxes.h"

#include "LibraryState.h"

#include "Bstr.h"
#include "ErrorHandler.h"

#include <windows.h>

namespace cbuilder::win {

void MessageBoxes::Show(const std::string& text, MessageIcon icon)
{
    MessageBoxA(GetActiveWindow(), text.c_str(), LibraryState::Title,
                MB_OK | (icon == MessageIcon::critical ? MB_ICONERROR : MB_ICONINFORMATION));
}

void MessageBoxes::ReportUnexpectedError(const std::string& module, const std::string& procedure,
                                         std::exception_ptr error)
{
    velkast::errors::ErrorPlace place;
    place.module = velkast::com::WideFromAnsi(module);
    place.procedure = velkast::com::WideFromAnsi(procedure);
    velkast::errors::HandleError(velkast::errors::DescribeException(error), place);
}

} // namespace cbuilder::win
