// InputBox: asks the user for one line of text in a small modal dialog with
// a prompt, an edit field, OK and Cancel.
#pragma once

#include <string>

namespace velkast::forms {

// The text typed and confirmed with OK (Enter); the empty string when the
// user cancelled (Cancel, Esc or the close box). The dialog is titled with
// App().Title unless a title is given, and owned by the active form.
std::wstring InputBox(const std::wstring& Prompt, const std::wstring& Title = {}, const std::wstring& Default = {});

}
