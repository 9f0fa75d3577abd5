// The New dialog's rules: one level up, the Location following the project
// name, the OK rule and the help topic.
#include "NewDialogRules.h"

#include <gtest/gtest.h>

using namespace velkast::workspace;

// Checks the rules the New dialog applies to paths, names and its OK button, without opening a
// dialog. The location follower is the one object with memory: it recalls the last project name,
// so its calls within a test form a sequence and each expected folder depends on the calls before.
// The other rules are plain functions tested by independent rows.
TEST(OneLevelUp, DropsTheLastFolderWithOrWithoutItsBackslash)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Work\\Demo\\", "C:\\Work\\"}, {"C:\\Work\\Demo", "C:\\Work\\"}, {"C:\\", "C:\\"},
        {"C:\\Work", "C:\\"},                {"\\\\server\\share\\p", "\\\\server\\share\\"}};
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(OneLevelUp(path), expected) << path;
}

TEST(ProjectLocationFollower, TheLocationFollowsEachNameAndStaysWhenEmpty)
{
    ProjectLocationFollower follower;
    EXPECT_EQ(follower.NameChanged("C:\\Work\\", "A"), "C:\\Work\\A");
    EXPECT_EQ(follower.NameChanged("C:\\Work\\A", "Ab"), "C:\\Work\\Ab");
    EXPECT_EQ(follower.NameChanged("C:\\Work\\Ab", ""), "C:\\Work\\") << "deleting the name leaves the folder";
    EXPECT_EQ(follower.NameChanged("C:\\Work\\", "X"), "C:\\Work\\X");
    // No value means the box is not to be changed, unlike an empty text, which would be written
    // into it.
    EXPECT_EQ(follower.NameChanged("", "Y"), std::nullopt) << "an empty Location stays empty";
    EXPECT_EQ(follower.NameChanged("C:\\Work\\X", "Z"), "C:\\Work\\Z")
        << "the name before the empty box is still the one replaced";
}

// When the remembered name does not end the folder, the new one is appended after a backslash.
// Where the name stands twice, as "pq" does in C:\pq\x\pq, the cut is made at the last one and the
// earlier folder survives.
TEST(ProjectLocationFollower, AFolderTypedByHandKeepsItsNameAndGetsTheProjectAppended)
{
    ProjectLocationFollower follower;
    EXPECT_EQ(follower.NameChanged("D:\\src", "p"), "D:\\src\\p");
    // The user typed another folder in which the old name no longer ends.
    EXPECT_EQ(follower.NameChanged("E:\\other", "pq"), "E:\\other\\pq");
    // The last occurrence of the name is the one cut.
    EXPECT_EQ(follower.NameChanged("C:\\pq\\x\\pq", "n"), "C:\\pq\\x\\n");
}

TEST(NewDialogOkEnabled, ProjectAndFilePages)
{
    struct Case {
        NewDialogInput input;
        bool enabled;
    };
    // Selection type 2 is judged by the project values: its flag must be set, the location filled
    // and the name acceptable. A leading digit, a blank, a hyphen and the word Invoke are refused,
    // while an underscore and a dot pass. Type 1 needs its own flag and a file name that is not
    // empty; "1 odd name" passes there, as the project name rule does not apply. Type 0 leaves OK
    // disabled even with both pages filled.
    const Case cases[] = {
        {{2, false, "", true, "Demo", "C:\\Work\\Demo"}, true},
        {{2, false, "", true, "Demo", ""}, false},
        {{2, false, "", false, "Demo", "C:\\Work\\Demo"}, false},
        {{2, false, "", true, "1Demo", "C:\\Work\\1Demo"}, false},
        {{2, false, "", true, "My Demo", "C:\\Work\\My Demo"}, false},
        {{2, false, "", true, "a-b", "C:\\a-b"}, false},
        {{2, false, "", true, "Invoke", "C:\\Invoke"}, false},
        {{2, false, "", true, "", "C:\\Work\\"}, false},
        {{2, false, "", true, "my_name.x", "C:\\my_name.x"}, true},
        {{1, true, "main", false, "", ""}, true},
        {{1, true, "", false, "", ""}, false},
        {{1, false, "main", false, "", ""}, false},
        {{1, true, "1 odd name", false, "", ""}, true},
        {{0, true, "main", true, "Demo", "C:\\"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NewDialogOkEnabled(c.input), c.enabled)
            << c.input.selectionType << " '" << c.input.projectName << "' '" << c.input.fileName << "'";
    }
}

TEST(NewDialogHelpTopic, FileProjectOrNone)
{
    const std::string file = "file", project = "project", other = "other";
    EXPECT_EQ(NewDialogHelpTopic(&file), "file");
    EXPECT_EQ(NewDialogHelpTopic(&project), "project");
    // A text other than "file" falls to the project topic; only a null pointer gives no topic.
    EXPECT_EQ(NewDialogHelpTopic(&other), "project");
    EXPECT_EQ(NewDialogHelpTopic(nullptr), "");
}
