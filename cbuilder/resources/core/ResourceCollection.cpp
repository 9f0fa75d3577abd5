// Key comparison of the resource collections.
#include "ResourceCollection.h"

namespace cbuilder::resources {

namespace {

// Compares keys byte by byte and folds only A to Z, so accented letters that differ in case count
// as different.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool ResourceKeysEqual(std::string_view a, std::string_view b)
{
    // The loop below relies on equal lengths to stay inside b.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

} // namespace cbuilder::resources
