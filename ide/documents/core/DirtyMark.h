// The dirty mark of a document window's title: " *" at its end while the
// document has unsaved changes.
#pragma once

#include <string>

namespace velkast::documents {

// The title less a trailing " *" and the blanks around it, with " *"
// appended when dirty.
std::wstring TitleWithDirtyMark(std::wstring title, bool dirty);

}
