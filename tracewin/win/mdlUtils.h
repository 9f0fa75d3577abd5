// mdlUtils: the console's utility routines: the path rules the worker uses
// and the file and folder choosers of the Options dialog.
#pragma once

#include "PathRules.h"

#include "Form.h"

#include <string>

namespace tracewin {

// The system's Save As dialog owned by the form, asking before it
// overwrites or creates a file: the chosen path, "" when cancelled. The
// filter is "|"-separated.
std::wstring SaveDialog(velkast::forms::Form* owner, const std::wstring& filter, const std::wstring& title,
                        const std::wstring& initialFolder);

// The system's folder browser, file-system folders only, titled with the
// prompt: the chosen folder, or currentFolder when cancelled; either way
// without one trailing backslash.
std::wstring GetFolder(const std::wstring& prompt, const std::wstring& currentFolder);

} // namespace tracewin
