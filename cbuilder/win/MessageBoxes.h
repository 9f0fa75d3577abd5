// The builder's message boxes (critical or information icon, the library's
// title as caption) and its unexpected failures handed to the shared error
// handler.
#pragma once

#include "UserMessages.h"

namespace cbuilder::win {

class MessageBoxes : public UserMessages {
public:
    void Show(const std::string& text, MessageIcon icon) override;
    void ReportUnexpectedError(const std::string& module, const std::string& procedure,
                               std::exception_ptr error) override;
    ErrorAnswer AskAfterFailedStep(const std::string& module, const std::string& procedure, int step,
                                   std::exception_ptr error) override;
};

} // namespace cbuilder::win
