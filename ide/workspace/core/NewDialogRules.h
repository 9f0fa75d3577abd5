// The New dialog's rules: the project folder proposed from the last one
// created, the Location that follows the project name as it is typed, and
// when OK may be pressed.
#pragma once

#include <optional>
#include <string>

namespace velkast::workspace {

// The folder one level above path, with a trailing backslash: both
// "C:\Work\Demo\" and "C:\Work\Demo" give "C:\Work\"; a drive's root stays itself.
std::string OneLevelUp(const std::string& path);

// The Location box follows the project name: the name typed last is replaced
// by the new one at the end of the folder.
class ProjectLocationFollower {
public:
    // The Location after the name changed to newName while the box reads
    // location; nothing when the Location stays (an empty box).
    std::optional<std::string> NameChanged(const std::string& location, const std::string& newName);

private:
    std::string remembered_;
};

// What the OK rule looks at.
struct NewDialogInput {
    int selectionType = 0;  // 1 the file page, 2 the project page
    bool fileKindSelected = false;
    std::string fileName;
    bool projectKindSelected = false;
    std::string projectName;
    std::string location;
};

// Whether OK is enabled: a project needs a folder, a kind and a legal name;
// a file a kind and a name.
bool NewDialogOkEnabled(const NewDialogInput& input);

// The help topic of the chosen tab's key: "file" for the file page, "project"
// for any other tab, "" when no tab is chosen.
std::string NewDialogHelpTopic(const std::string* selectedTabKey);

}
