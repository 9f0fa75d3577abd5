// The kinds of the files a project type's wizard writes.
#include "WrittenFileKind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace velkast::codegen {

namespace {

std::string KindText(std::string_view path)
{
    // The folder is cut off first, so a dot in a folder name does not count: "v1.2\main.cpp" gives
    // "CPP". The first dot of the name decides, so "a.b.cpp" gives "B.CPP", which is not a known
    // kind.
    const std::size_t slash = path.rfind('\\');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    std::string kind(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
    std::transform(kind.begin(), kind.end(), kind.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return kind;
}

} // namespace

WrittenFileKind KindOfWrittenFile(std::string_view path)
{
    const std::string kind = KindText(path);
    if (kind == "CPP")
        return {1};
    if (kind == "H")
        return {2};
    if (kind == "FORM")
        return {3};
    if (kind == "DEF")
        return {4};
    if (kind == "RC")
        return {4, false, true};
    // Reached only when no earlier kind matched, so "GNUMakefile.h" is still a header, while
    // "out\GNUMakefile", whose kind is empty, is a makefile.
    if (kind == "MAK" || path.find("GNUMakefile") != std::string_view::npos)
        return {4, true, false};
    return {};
}

} // namespace velkast::codegen
