// The step runner of procedures written as numbered steps.
#include "Procedure.h"

#include "ErrorHandler.h"

namespace velkast::errors {

Procedure::Procedure(std::wstring module, std::wstring name, std::wstring arguments, OnError onError)
    : place_{std::move(module), std::move(name), std::move(arguments), 0}, onError_(onError)
{
}

// Sets Report so that a failing step gets past the Skip test in Step and reaches the handler; an
// empty handler leaves the errors to the shared one.
Procedure::Procedure(std::wstring module, std::wstring name, std::wstring arguments, OwnErrorHandler handler)
    : place_{std::move(module), std::move(name), std::move(arguments), 0}, onError_(OnError::Report),
      ownHandler_(std::move(handler))
{
}

bool Procedure::Step(int n, const std::function<void()>& statement)
{
    // Retry continues this loop for another run. The break after Abort leaves only the switch;
    // left_ then ends the loop and the answer is false.
    while (!left_) {
        try {
            statement();
            return true;
        } catch (...) {
            // Answers before the error is even described, so no handler hears of it, and the
            // caller sees true as after a success.
            if (onError_ == OnError::Skip)
                return true;
            place_.step = n;
            const ErrorDetails error = DescribeException(std::current_exception());
            switch (ownHandler_ ? ownHandler_(error, place_) : HandleError(error, place_)) {
            case ErrorAction::Retry:
                continue;
            case ErrorAction::Ignore:
                return true;
            case ErrorAction::Abort:
                left_ = true;
                break;
            }
        }
    }
    return false;
}

}
