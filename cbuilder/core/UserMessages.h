// The message boxes the builder shows (the caption is always the library's
// application title), and the shared error handler that unexpected failures
// go to.
#pragma once

#include <exception>
#include <string>

namespace cbuilder {

enum class MessageIcon { critical, information };

// How a procedure goes on after a failing step, as the error convention's
// box answers: leave it, run the step again, or go on with the next one.
enum class ErrorAnswer { abort, retry, ignore };

class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void Show(const std::string& text, MessageIcon icon) = 0;
    // Hands an unexpected failure of a procedure to the error convention.
    virtual void ReportUnexpectedError(const std::string& module, const std::string& procedure,
                                       std::exception_ptr error) = 0;
    // Hands the failure of a numbered step to the error convention and
    // answers the user's choice. Without a box that asks, the failure is
    // reported and the procedure left.
    virtual ErrorAnswer AskAfterFailedStep(const std::string& module, const std::string& procedure, int step,
                                           std::exception_ptr error)
    {
        (void)step;
        ReportUnexpectedError(module, procedure, error);
        return ErrorAnswer::abort;
    }
};

} // namespace cbuilder
