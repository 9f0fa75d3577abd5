// Utils: small file helpers.
#include "UtilsFiles.h"

#include "OperatingSystem.h"

namespace cbuilder {

bool FileExists(OperatingSystem& os, const std::string& FileName)
{
    // An empty file counts as missing here, whereas CreateEmptyFile below takes it as present and
    // leaves it alone.
    std::optional<std::uint64_t> length = os.FileLength(FileName);
    return length && *length != 0;
}

void CreateEmptyFile(OperatingSystem& os, const std::string& sFile, bool fillZero)
{
    if (os.FileLength(sFile))
        return;
    // The length is given because a view made from the literal alone would end at the first zero
    // byte.
    os.WriteFile(sFile, fillZero ? std::string_view("\0\0\0\0", 4) : std::string_view());
}

bool SaveAsFile(OperatingSystem& os, const std::string& FileName, std::string_view szFile)
{
    const std::string temporary = FileName + ".~new";
    // The move runs only after a successful write. If either fails, the temporary file is removed.
    if (os.WriteFile(temporary, szFile) && os.MoveFileReplacing(temporary, FileName))
        return true;
    os.RemoveFile(temporary);
    return false;
}

std::string ReadFileAsString(OperatingSystem& os, const std::string& FileName)
{
    std::string content = os.ReadFile(FileName).value_or(std::string());
    // "abc" with CR LF gives "abc"; a text that is just CR LF stays, and of two final pairs only
    // one goes.
    if (content.size() > 2 && content.ends_with("\r\n"))
        content.resize(content.size() - 2);
    return content;
}

std::string GetResourceAsString(OperatingSystem& os, const std::string& ResourceName,
                                const std::string& ResourceType)
{
    std::string bytes = os.LoadCustomResource(ResourceName, ResourceType).value_or(std::string());
    std::erase(bytes, '\0');
    return bytes;
}

} // namespace cbuilder
