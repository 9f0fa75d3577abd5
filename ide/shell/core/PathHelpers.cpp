// Path helpers of the IDE, over backslash-separated Windows paths.
#include "PathHelpers.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace velkast::shell {

namespace {

std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsAbsolute(const std::string& name)
{
    return name.size() > 2 && (name[1] == ':' || name.compare(0, 2, "\\\\") == 0);
}

bool HasDrive(const std::string& name)
{
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

std::vector<std::string> SplitParts(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('\\', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Applies "." and ".." parts of relative to the folders under root.
std::string Normalise(const std::string& root, const std::string& relative)
{
    std::vector<std::string> kept;
    const std::vector<std::string> parts = SplitParts(relative);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part == "." || (part.empty() && !last))
            continue;
        if (part == "..") {
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    std::string result = root;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0)
            result += '\\';
        result += kept[i];
    }
    return result;
}

}

std::string ResolveFullPath(const std::string& name, const std::string& folder)
{
    if (!HasDrive(folder) || folder.size() < 3 || folder[2] != '\\')
        return {};
    const std::string drive = folder.substr(0, 2);
    const std::string folderRest = folder.substr(3);
    if (IsAbsolute(name) && name[1] == ':' && name[2] == '\\')
        return Normalise(name.substr(0, 3), name.substr(3));
    if (name.compare(0, 2, "\\\\") == 0)
        return name;
    if (!name.empty() && name[0] == '\\')
        return Normalise(drive + "\\", name.substr(1));
    if (HasDrive(name)) {
        if (UpperCase(name.substr(0, 2)) != UpperCase(drive))
            return Normalise(name.substr(0, 2) + "\\", name.substr(2));
        return ResolveFullPath(name.substr(2), folder);
    }
    std::string base = folderRest;
    if (!base.empty() && base.back() != '\\')
        base += '\\';
    return Normalise(drive + "\\", base + name);
}

std::string GetFullFileName(const std::string& FileName, const std::string& folder)
{
    if (IsAbsolute(FileName))
        return UpperCase(FileName);
    return UpperCase(ResolveFullPath(FileName, folder));
}

std::string ExtractFilename(const std::string& szFull, bool bRemoveExtension)
{
    const size_t slash = szFull.rfind('\\');
    std::string name = slash == std::string::npos ? szFull : szFull.substr(slash + 1);
    if (bRemoveExtension)
        name = name.substr(0, name.find('.'));
    return name;
}

std::string ExtractPath(const std::string& szFull)
{
    const std::string name = ExtractFilename(szFull, false);
    if (name.size() == szFull.size())
        return {};
    return szFull.substr(0, szFull.size() - name.size());
}

std::string RelativePath(const std::string& szInputPath, const std::string& szPath)
{
    if (szInputPath.substr(0, 2) != szPath.substr(0, 2))
        return szInputPath;
    const size_t shorter = std::min(szInputPath.size(), szPath.size());
    size_t differ = 0; // zero-based index of the first differing character
    while (differ < shorter && szInputPath[differ] == szPath[differ])
        ++differ;
    // The common part ends at the last backslash before the difference.
    size_t common = differ; // count of characters of the common part
    if (differ > 0) {
        const size_t slash = szPath.rfind('\\', differ - 1);
        if (slash != std::string::npos)
            common = slash + 1;
    }
    const size_t climbs = static_cast<size_t>(
        std::count(szPath.begin() + static_cast<std::ptrdiff_t>(common), szPath.end(), '\\'));
    std::string result;
    for (size_t i = 0; i < climbs; ++i)
        result += "..\\";
    return result + szInputPath.substr(std::min(common, szInputPath.size()));
}

}
