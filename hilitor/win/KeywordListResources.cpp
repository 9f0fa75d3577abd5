// Keyword lists from "ID_TEXTFILE" resources. A resource that cannot be found
// or loaded gives no list, and the language set-up then reports failure.
#include "KeywordListResources.h"

#include <cstring>

namespace velkast::hilitor {

namespace {

std::optional<std::string> LoadListResource(HMODULE module, int number)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(number), L"ID_TEXTFILE");
    if (!found)
        return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        return std::nullopt;
    return std::string(bytes, strnlen(bytes, SizeofResource(module, found)));
}

}  // namespace

KeywordListSource ResourceKeywordListSource(HMODULE module)
{
    return [module](int number) { return LoadListResource(module, number); };
}

}  // namespace velkast::hilitor
