// Utils: path and name helpers.
#include "UtilsPaths.h"

#include "AnsiText.h"
#include "LibraryState.h"

#include <array>
#include <cctype>

namespace cbuilder {

// The result ends in a backslash, which RelativePath and MakeAbsPath need in the folder they are
// given.
std::string ExtractPath(std::string_view szFileName)
{
    std::size_t last = szFileName.rfind('\\');
    if (last == std::string_view::npos)
        return std::string(szFileName.substr(0, 1)) + "\\";
    return std::string(szFileName.substr(0, last + 1));
}

std::string ExtractFilename(std::string_view szFull, bool bRemoveExtension)
{
    std::size_t last = szFull.rfind('\\');
    std::string name(last == std::string_view::npos ? szFull : szFull.substr(last + 1));
    if (bRemoveExtension) {
        // The folder is already cut off, so a dot in a folder name does not count. Only the last
        // extension goes: "a.b.cpp" gives "a.b".
        std::size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.erase(dot);
    }
    return name;
}

std::string RelativePath(std::string_view szInputPath, std::string_view szPath)
{
    // No relative path leads from one drive to another, so the full path is returned with its case
    // unchanged.
    if (!EqualIgnoringCase(szInputPath.substr(0, 2), szPath.substr(0, 2)))
        return std::string(szInputPath);
    // The comparison ignores case, and the result is built from this copy, so it comes out in
    // lower case.
    const std::string input = LowerCase(szInputPath);
    const std::string folder = LowerCase(szPath);
    std::size_t common = 0;
    while (common < input.size() && common < folder.size() && input[common] == folder[common])
        ++common;
    std::size_t lastSeparator = input.substr(0, common).rfind('\\');
    const std::size_t split = lastSeparator == std::string::npos ? common : lastSeparator + 1;
    std::string result;
    for (std::size_t i = split; i < folder.size(); ++i)
        if (folder[i] == '\\')
            result += "..\\";
    return result + input.substr(split);
}

std::string MakeAbsPath(std::string_view relPath, std::string_view parentPath)
{
    if (relPath.size() >= 2 && relPath[1] == ':')
        return std::string(relPath);
    std::string parent(parentPath);
    while (relPath.substr(0, 3) == "..\\") {
        relPath.remove_prefix(3);
        if (parent.size() >= 2) {
            // Starting at size - 2 skips the final backslash; the size check keeps that
            // subtraction from wrapping. For "C:\" nothing is found, so the parent stays at the
            // root.
            std::size_t before = parent.rfind('\\', parent.size() - 2);
            if (before != std::string::npos)
                parent.erase(before + 1);
        }
    }
    return parent + std::string(relPath);
}

std::string DoubledBackslashes(std::string_view text)
{
    std::string doubled;
    for (char c : text) {
        doubled += c;
        if (c == '\\')
            doubled += '\\';
    }
    return doubled;
}

std::string MakeCPath(const LibraryState& library, std::string_view szPath)
{
    // The path is made relative to the project's folder first and doubled last, as the comparison
    // needs single backslashes.
    return DoubledBackslashes(RelativePath(szPath, ExtractPath(library.ProjectFileName())));
}

bool MakePathAux(OperatingSystem& os, std::string_view strDirName)
{
    std::string path(strDirName);
    // The loop below visits a level only at the backslash that ends it, so without this the last
    // folder would not be made.
    if (path.empty() || path.back() != '\\')
        path += '\\';
    const std::string remembered = os.CurrentFolder();
    bool made = true;
    std::size_t first = path.find('\\');
    // Starts at the second backslash, which skips the drive: C:\a\b gives the levels C:\a and
    // C:\a\b.
    for (std::size_t at = path.find('\\', first + 1); at != std::string::npos; at = path.find('\\', at + 1)) {
        const std::string level = path.substr(0, at);
        // Entering the folder serves as the test for its existence. This moves the current folder,
        // which is why it is remembered above and restored at the end.
        if (!os.SetCurrentFolder(level))
            os.CreateFolder(level);
        // The existence check decides, not CreateFolder's answer. Once a level is missing the
        // result stays false, though the loop goes on.
        made = made && os.FolderExists(level);
    }
    os.SetCurrentFolder(remembered);
    return made;
}

bool IsAbsolutePath(std::string_view path)
{
    return (path.size() >= 2 && path[1] == ':') || path.starts_with('\\');
}

std::string DefaultProgID(const LibraryState& library)
{
    return ExtractFilename(library.ProjectFileName(), true);
}

bool IsLegalName(std::string_view sz, bool oleName)
{
    static constexpr std::string_view forbiddenEverywhere = " ,;\":?@#$%^()|\\{}[]`'.";
    static constexpr std::string_view forbiddenAfterFirst = "~<>!+-/*";
    static constexpr std::array<std::string_view, 7> comMembers = {
        "AddRef", "Release", "QueryInterface", "Invoke", "GetIDsOfNames", "GetTypeInfo", "GetTypeInfoCount"};

    if (sz.empty() || std::isdigit(static_cast<unsigned char>(sz[0])))
        return false;
    if (sz.find_first_of(forbiddenEverywhere) != std::string_view::npos)
        return false;
    for (char c : forbiddenAfterFirst) {
        std::size_t at = sz.find(c);
        // These characters may open an ordinary name but not an OLE name: "~Foo" passes only
        // without oleName, while "a-b" fails either way.
        if (at != std::string_view::npos && at >= 1)
            return false;
        if (oleName && at != std::string_view::npos)
            return false;
    }
    // Whole names are compared, with case: "Release" is refused and "ReleaseAll" passes.
    if (oleName)
        for (std::string_view member : comMembers)
            if (sz == member)
                return false;
    return true;
}

} // namespace cbuilder
