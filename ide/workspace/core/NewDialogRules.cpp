// The New dialog's folder, name and OK rules.
#include "NewDialogRules.h"

#include "NameHelpers.h"

namespace velkast::workspace {

namespace {

// Brings folder paths to one form, ending in a backslash, and decides from plain values when OK is
// enabled. An empty path would become a lone backslash here, so the follower returns for an empty
// box before it calls this.
std::string WithBackslash(std::string path)
{
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path;
}

}

std::string OneLevelUp(const std::string& path)
{
    std::string folder = WithBackslash(path);
    folder.pop_back();
    const std::size_t last = folder.rfind('\\');
    if (last != std::string::npos)
        folder.erase(last);
    return WithBackslash(folder);
}

std::optional<std::string> ProjectLocationFollower::NameChanged(const std::string& location, const std::string& newName)
{
    std::string loc = location;
    if (!remembered_.empty()) {
        // With "Demo" remembered, "C:\Work\Demo" is cut to "C:\Work\". The backslash in the
        // searched text keeps "Demo" from matching the end of "MyDemo".
        const std::size_t at = loc.rfind("\\" + remembered_);
        if (at != std::string::npos)
            loc.erase(at + 1);
    }
    if (loc.empty())
        return std::nullopt;
    // Set after the empty-box return, so a cleared box leaves the remembered name as it was.
    remembered_ = newName;
    return WithBackslash(loc) + newName;
}

bool NewDialogOkEnabled(const NewDialogInput& input)
{
    switch (input.selectionType) {
    case 2:
        return !input.location.empty() && input.projectKindSelected && shell::IsLegalName(input.projectName, true);
    case 1:
        return input.fileKindSelected && !input.fileName.empty();
    default:
        return false;
    }
}

std::string NewDialogHelpTopic(const std::string* selectedTabKey)
{
    if (!selectedTabKey)
        return {};
    return *selectedTabKey == "file" ? "file" : "project";
}

}
