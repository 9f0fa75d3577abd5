// The builder's questions.
#include "DialogHandler.h"

#include "Application.h"

namespace cbuilder::win {

namespace {

// Asks a Yes/No question under the library's title; the two public functions differ only in the
// default button they pass. Whatever answer is not Yes counts as false.
bool AskWithDefault(const std::string& question, UINT defaultButton)
{
    const UINT buttons = velkast::forms::vbYesNo | velkast::forms::vbQuestion | defaultButton;
    return velkast::forms::MsgBox(Wide(question), buttons, Wide(LibraryState::Title)) == velkast::forms::vbYes;
}

} // namespace

bool AskYesNo(const std::string& question)
{
    return AskWithDefault(question, MB_DEFBUTTON1);
}

bool AskYesNoDefaultNo(const std::string& question)
{
    return AskWithDefault(question, MB_DEFBUTTON2);
}

} // namespace cbuilder::win
