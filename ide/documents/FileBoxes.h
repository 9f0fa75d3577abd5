// The message boxes that code and form windows show when their file cannot
// be saved.
#pragma once

#include <string>

namespace velkast::documents {

// "File ... is marked as read only": the file may be opened but not written.
void ShowReadOnlyBox(const std::wstring& file);

// "Unable to save ...": the file could not be written.
void ShowSaveFailedBox(const std::wstring& file);

}
