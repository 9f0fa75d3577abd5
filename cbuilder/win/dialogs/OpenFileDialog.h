// The system's file-open dialog as the builder's dialogs use it: a filter in
// the pairs form ("Help files (*.chm)|*.chm|..."), a title and a start folder.
#pragma once

#include "Form.h"

#include <string>

namespace cbuilder::win {

// The chosen file's full path, "" when the user cancelled. The current
// folder stays where it was.
std::wstring OpenDialog(const velkast::forms::Form& owner, const std::wstring& filter, const std::wstring& title,
                        const std::wstring& initDir);

} // namespace cbuilder::win
