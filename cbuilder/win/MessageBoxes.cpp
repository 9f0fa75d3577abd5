// The builder's message boxes and its unexpected failures.
#include "MessageBoxes.h"

#include "LibraryState.h"

#include "Bstr.h"
#include "ErrorHandler.h"

#include <windows.h>

namespace cbuilder::win {

// Puts the builder's texts on screen and passes its unexpected exceptions to the shared error
// handler. Plain messages go straight to a Win32 box. Both error paths first turn the exception
// into a described error and a place made of module and procedure, but only the failed-step path
// hands the handler's decision back to its caller.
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

ErrorAnswer MessageBoxes::AskAfterFailedStep(const std::string& module, const std::string& procedure, int step,
                                             std::exception_ptr error)
{
    velkast::errors::ErrorPlace place;
    place.module = velkast::com::WideFromAnsi(module);
    place.procedure = velkast::com::WideFromAnsi(procedure);
    place.step = step;
    switch (velkast::errors::HandleError(velkast::errors::DescribeException(error), place)) {
    // Retry and Ignore are passed on as they are; Abort, like a value without a case here, ends at
    // the abort answer below.
    case velkast::errors::ErrorAction::Retry:
        return ErrorAnswer::retry;
    case velkast::errors::ErrorAction::Ignore:
        return ErrorAnswer::ignore;
    case velkast::errors::ErrorAction::Abort:
        break;
    }
    return ErrorAnswer::abort;
}

} // namespace cbuilder::win
