// A procedure of numbered steps under the error convention.
#include "ProcedureSteps.h"

#include "UserMessages.h"

#include <exception>

namespace cbuilder {

ProcedureSteps::ProcedureSteps(UserMessages* messages, std::string module, std::string procedure,
                               std::function<void()> beforeAsking)
    : messages_(messages)
    , module_(std::move(module))
    , procedure_(std::move(procedure))
    , beforeAsking_(std::move(beforeAsking))
{
}

// Loops until the statement succeeds or the answer is Ignore or Abort; another answer runs it
// again. Ignore also returns true, so true does not prove that the statement finished. Exceptions
// not derived from std::exception pass through to the caller.
bool ProcedureSteps::Step(int n, const std::function<void()>& statement)
{
    while (!left_) {
        try {
            statement();
            return true;
        } catch (const std::exception&) {
            if (beforeAsking_)
                beforeAsking_();
            // Without a message object there is nobody to ask, and the first failure leaves the
            // procedure.
            const ErrorAnswer answer = messages_ ? messages_->AskAfterFailedStep(module_, procedure_, n,
                                                                                  std::current_exception())
                                                 : ErrorAnswer::abort;
            if (answer == ErrorAnswer::ignore)
                return true;
            if (answer == ErrorAnswer::abort)
                left_ = true;
        }
    }
    return false;
}

} // namespace cbuilder
