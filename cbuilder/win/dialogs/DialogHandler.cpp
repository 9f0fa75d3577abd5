// The builder's questions.
#include "DialogHandler.h"

#include "Application.h"

namespace cbuilder::win {

bool AskYesNo(const std::string& question)
{
    return velkast::forms::MsgBox(Wide(question), velkast::forms::vbYesNo | velkast::forms::vbQuestion,
                                  Wide(LibraryState::Title)) == velkast::forms::vbYes;
}

} // namespace cbuilder::win
