// The message boxes the builder shows (the caption is always the library's
// application title), and the shared error handler that unexpected failures
// go to.
#pragma once

#include <exception>
#include <string>

namespace cbuilder {

enum class MessageIcon { critical, information };

class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void Show(const std::string& text, MessageIcon icon) = 0;
    // Hands an unexpected failure of a procedure to the error convention.
    virtual void ReportUnexpectedError(const std::string& module, const std::string& procedure,
                                       std::exception_ptr error) = 0;
};

} // namespace cbuilder
