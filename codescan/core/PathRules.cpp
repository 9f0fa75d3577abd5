// The rules that turn a project file's member names into names relative to
// the project folder and back.
#include "PathRules.h"

#include "TextRules.h"

namespace codescan {

namespace {

// Converts names between the form stored in a project file and the absolute form, working on the
// text alone without asking the file system. MakeRelativePath writes a "..\" for each folder level
// it must leave, and MakeAbsolutePath takes such steps off again through ParentFolder. Both need a
// project folder that ends in a separator, because names are joined to it directly.
size_t LastSeparator(std::string_view path)
{
    return path.find_last_of("\\/");
}

bool StartsWithParentStep(std::string_view name)
{
    return name.size() >= 3 && name[0] == '.' && name[1] == '.' && IsPathSeparator(name[2]);
}

// "C:\a\b\" becomes "C:\a\"; a folder with a single separator stays.
std::string ParentFolder(std::string folder)
{
    if (folder.size() < 2)
        return folder;
    const size_t before = std::string_view(folder).substr(0, folder.size() - 1).find_last_of("\\/");
    // With nothing above it the folder stays as it is, so surplus parent steps stop at "C:\".
    if (before == std::string_view::npos)
        return folder;
    folder.resize(before + 1);
    return folder;
}

bool SeparatorAt(std::string_view text, size_t index)
{
    return index < text.size() && IsPathSeparator(text[index]);
}

} // namespace

bool IsAbsolute(std::string_view name)
{
    if (name.size() >= 2 && name[1] == ':')
        return true;
    if (StartsWith(name, "\\\\"))
        return true;
    return !name.empty() && name[0] == '/';
}

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::string FolderPart(std::string_view path)
{
    const size_t last = LastSeparator(path);
    // The separator stays with the folder, so FolderPart and FileNamePart joined give the path
    // back.
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string FileNamePart(std::string_view path)
{
    const size_t last = LastSeparator(path);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string MakeAbsolutePath(std::string_view storedName, std::string_view projectFolder)
{
    if (IsAbsolute(storedName))
        return std::string(storedName);
    std::string folder(projectFolder);
    // From "C:\p\q\", the name "..\src\a.cpp" drops one level and gives "C:\p\src\a.cpp". Only
    // leading steps are resolved.
    while (StartsWithParentStep(storedName)) {
        storedName.remove_prefix(3);
        folder = ParentFolder(std::move(folder));
    }
    return folder + std::string(storedName);
}

std::string MakeRelativePath(std::string_view absoluteName, std::string_view projectFolder)
{
    const std::string_view p = projectFolder;
    const std::string folder = FolderPart(absoluteName);
    const std::string_view q = folder;
    // No relative path leads from one drive to another, so such a name is stored absolute.
    if (!EqualsNoCase(p.substr(0, 2), q.substr(0, 2)))
        return std::string(absoluteName);

    // i is a 0-based index here: the first place at which the folders differ.
    const size_t shorter = p.size() < q.size() ? p.size() : q.size();
    size_t i = 0;
    while (i < shorter && FoldCase(p[i]) == FoldCase(q[i]))
        ++i;
    // A match may end inside a folder name, so i moves back to just after the last shared
    // separator. "C:\proj\app\" and "C:\proj\api\" first differ at 10, and i becomes 8.
    if (!(i > 0 && SeparatorAt(p, i - 1) && SeparatorAt(q, i - 1))) {
        const size_t last = i == 0 ? std::string_view::npos : p.substr(0, i).find_last_of("\\/");
        i = last == std::string_view::npos ? 0 : last + 1;
    }

    std::string stored;
    // Each separator left in the project folder is one level to climb. In that example "app\"
    // gives one "..\", and a file x.cpp is stored as "..\api\x.cpp".
    for (size_t k = i; k < p.size(); ++k)
        if (IsPathSeparator(p[k]))
            stored += "..\\";
    stored += q.substr(i);
    stored += FileNamePart(absoluteName);
    return stored;
}

} // namespace codescan
