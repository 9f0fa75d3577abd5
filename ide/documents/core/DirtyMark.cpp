// The dirty mark of document titles.
#include "DirtyMark.h"

namespace velkast::documents {

// Strips one trailing " *" before trimming the blanks and adding the mark anew, so repeated calls
// do not pile up marks; a blank title comes back empty, or as " *" when dirty.
std::wstring TitleWithDirtyMark(std::wstring title, bool dirty)
{
    if (title.size() >= 2 && title.compare(title.size() - 2, 2, L" *") == 0)
        title.resize(title.size() - 2);
    const size_t first = title.find_first_not_of(L' ');
    title = first == std::wstring::npos ? std::wstring() : title.substr(first, title.find_last_not_of(L' ') - first + 1);
    return dirty ? title + L" *" : title;
}

}
