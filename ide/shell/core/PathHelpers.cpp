// Path helpers of the IDE, over backslash-separated Windows paths.
#include "PathHelpers.h"

#include <algorithm>

namespace velkast::shell {

bool IsFullFileName(const std::string& FileName)
{
    return FileName.size() > 2 && (FileName[1] == ':' || FileName.compare(0, 2, "\\\\") == 0);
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
