// The rules of the help commands.
#include "HelpRules.h"

#include <cwctype>

namespace velkast::workspace {

bool IsWinHelpFile(const std::wstring& helpFile)
{
    static const std::wstring extension = L".HLP";
    if (helpFile.size() < extension.size())
        return false;
    const std::size_t start = helpFile.size() - extension.size();
    for (std::size_t i = 0; i < extension.size(); ++i) {
        if (std::towupper(helpFile[start + i]) != static_cast<std::wint_t>(extension[i]))
            return false;
    }
    return true;
}

std::wstring HelpMapKey(std::int32_t id)
{
    // Widened first: the absolute value of the least 32-bit id does not fit.
    const long long value = id;
    return std::to_wstring(value < 0 ? -value : value);
}

std::wstring TopicReference(const std::wstring& location, const std::wstring& topicPath)
{
    std::wstring reference = L"mk:@MSITStore:" + location;
    if (!topicPath.empty())
        reference += L"::/" + topicPath;
    return reference;
}

std::wstring IndexWords(const std::wstring& sClass, const std::wstring& sMember)
{
    if (!sClass.empty() && !sMember.empty())
        return sClass + L"::" + sMember;
    return sMember.empty() ? sClass : sMember;
}

WordHelp HelpForUnknownWord(long choiceCount, bool withIdeHelp)
{
    if (choiceCount >= 2)
        return WordHelp::Choose;
    // The one entry is the add-in's when the IDE's help file is missing:
    // that file is opened rather than the IDE's help, which would open nothing.
    if (choiceCount == 1 && !withIdeHelp)
        return WordHelp::OnlyAddInHelp;
    return WordHelp::IdeHelp;
}

}
