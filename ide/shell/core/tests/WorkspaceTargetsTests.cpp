// Tables for the workspace window's class-menu entries over a fake project
// model, the Goto tags, and the stored name of a moved file.
#include "WorkspaceTargets.h"

#include <gtest/gtest.h>

#include <map>

using namespace velkast::shell;

namespace {

// One file of the fake project. The members of a class keep the order in which a test lists them,
// so a test can place the same function differently in two files.
struct FakeFile {
    std::string path;
    int kind;
    // class name -> its functions (or variables): key and line
    std::map<std::string, std::vector<ModelMember>> functions, variables;
};

// Answers the questions of the project walk from a fixed list, so MemberNodeEntries can be tested
// without a real project. The order of the list is the order in which the files are met.
class FakeProject : public ProjectModelWalk {
public:
    explicit FakeProject(std::vector<FakeFile> files) : files_(std::move(files)) {}
    long FileCount() override { return static_cast<long>(files_.size()); }
    // Positions count from 1 as in the model, the vector from 0. With at(), position 0 or one past
    // FileCount throws and fails the test instead of reading outside the list.
    int FileKind(long position) override { return files_.at(position - 1).kind; }
    std::string FilePath(long position) override { return files_.at(position - 1).path; }
    std::vector<ModelMember> Members(long position, const std::string& className, bool variables) override
    {
        const FakeFile& file = files_.at(position - 1);
        const auto& members = variables ? file.variables : file.functions;
        const auto found = members.find(className);
        // A class the file does not know gives an empty list, not an error, so a test can leave
        // out whatever a file lacks.
        return found == members.end() ? std::vector<ModelMember>{} : found->second;
    }

private:
    std::vector<FakeFile> files_;
};

// Gives a hidden entry a readable text, so a comparison fails with a message rather than by
// reading an empty optional.
std::string Tag(const ClassMenuEntries& result, size_t entry)
{
    return result.entries[entry] ? result.entries[entry]->tag : "<hidden>";
}

}

TEST(WorkspaceTargets, GotoTagsCarryTheLineAfterTwoBangs)
{
    EXPECT_EQ(MakeGotoTag("c:\\p\\a.cpp"), "c:\\p\\a.cpp");
    EXPECT_EQ(MakeGotoTag("c:\\p\\a.cpp", 42), "c:\\p\\a.cpp!!42");
    struct Case { const char* tag; const char* path; long line; };
    // Without "!!" the line is 1. With it, the number ends at the next "!!", so "a.h!!7!!9" gives
    // 7, and an empty or non-numeric part gives 0 rather than 1.
    const Case cases[] = {
        {"c:\\p\\a.cpp", "c:\\p\\a.cpp", 1},   {"c:\\p\\a.cpp!!42", "c:\\p\\a.cpp", 42},
        {"a.h!!7!!9", "a.h", 7},               {"a.h!!", "a.h", 0},
        {"a.h!!x", "a.h", 0},                  {"", "", 1},
    };
    for (const Case& c : cases) {
        const GotoPlace place = ParseGotoTag(c.tag);
        EXPECT_EQ(place.path, c.path) << c.tag;
        EXPECT_EQ(place.line, c.line) << c.tag;
    }
}

TEST(WorkspaceTargets, ClassNodeListsTheSourceBeforeTheHeaderAndOpensNothing)
{
    const ClassMenuEntries both = ClassNodeEntries(std::string("c:\\p\\a.cpp"), std::string("c:\\p\\a.h"));
    // Both entries must exist before the lines below dereference them.
    ASSERT_TRUE(both.entries[0] && both.entries[1]);
    EXPECT_EQ(both.entries[0]->caption, "a.cpp");
    EXPECT_EQ(both.entries[0]->tag, "c:\\p\\a.cpp");
    EXPECT_EQ(both.entries[1]->caption, "a.h");
    EXPECT_EQ(both.entries[1]->tag, "c:\\p\\a.h");
    EXPECT_EQ(both.target.kind, kOpenNothing);
    EXPECT_EQ(both.target.file, "");

    // With one file missing, the other moves up to the first entry and the second is hidden, so
    // there is no gap at the top of the menu.
    const ClassMenuEntries header = ClassNodeEntries(std::nullopt, std::string("c:\\p\\a.h"));
    EXPECT_EQ(Tag(header, 0), "c:\\p\\a.h");
    EXPECT_EQ(Tag(header, 1), "<hidden>");
    const ClassMenuEntries source = ClassNodeEntries(std::string("c:\\p\\a.cpp"), std::nullopt);
    EXPECT_EQ(Tag(source, 0), "c:\\p\\a.cpp");
    EXPECT_EQ(Tag(source, 1), "<hidden>");
    EXPECT_FALSE(ClassNodeEntries(std::nullopt, std::nullopt).entries[0]);
}

TEST(WorkspaceTargets, FunctionInHeaderAndSourceOpensTheSourceLineInEitherOrder)
{
    // The source lists STOP() before RUN() and the header the other way round, so the right lines,
    // 5 and 20, come out only if functions are matched by key and not by position.
    const FakeFile header{"c:\\p\\a.h", kFileKindDefinition, {{"CA", {{"RUN()", 5}, {"STOP()", 6}}}}, {}};
    const FakeFile source{"c:\\p\\a.cpp", kFileKindImplementation, {{"CA", {{"STOP()", 30}, {"RUN()", 20}}}}, {}};
    for (const bool headerFirst : {true, false}) {
        FakeProject project(headerFirst ? std::vector<FakeFile>{header, source} : std::vector<FakeFile>{source, header});
        const ClassMenuEntries result = MemberNodeEntries(project, "CA", "RUN()", false);
        const std::string first = headerFirst ? "c:\\p\\a.h!!5" : "c:\\p\\a.cpp!!20";
        const std::string second = headerFirst ? "c:\\p\\a.cpp!!20" : "c:\\p\\a.h!!5";
        EXPECT_EQ(Tag(result, 0), first);
        EXPECT_EQ(Tag(result, 1), second);
        EXPECT_EQ(result.entries[0]->caption, headerFirst ? "a.h" : "a.cpp");
        EXPECT_EQ(result.target.file, "c:\\p\\a.cpp");
        EXPECT_EQ(result.target.line, 20);
        EXPECT_EQ(result.target.kind, kOpenCode);
    }
}

TEST(WorkspaceTargets, HeaderOnlyFunctionOpensTheHeaderAndAtMostTwoFilesAreListed)
{
    FakeProject project({{"c:\\p\\b.h", kFileKindDefinition, {{"CA", {{"RUN()", 3}}}}, {}},
                         {"c:\\p\\a.h", kFileKindDefinition, {{"CA", {{"RUN()", 5}}}}, {}},
                         {"c:\\p\\a.cpp", kFileKindImplementation, {{"CA", {{"RUN()", 9}}}}, {}}});
    const ClassMenuEntries result = MemberNodeEntries(project, "CA", "RUN()", false);
    EXPECT_EQ(Tag(result, 0), "c:\\p\\b.h!!3");
    EXPECT_EQ(Tag(result, 1), "c:\\p\\a.h!!5");
    EXPECT_EQ(result.target.file, "c:\\p\\b.h");
    EXPECT_EQ(result.target.line, 3);
}

TEST(WorkspaceTargets, FormOnlyFunctionFillsNothingAndOpensNothing)
{
    // Each file here fails for its own reason. The form and the resource file have the function in
    // the right class but are of kinds that are not listed, and the source has the same function
    // name only in class CA, not in CF.
    FakeProject project({{"c:\\p\\f.vkf", kFileKindForm, {{"CF", {{"ONCLICK()", 4}}}}, {}},
                         {"c:\\p\\r.rc", kFileKindOther, {{"CF", {{"ONCLICK()", 8}}}}, {}},
                         {"c:\\p\\a.cpp", kFileKindImplementation, {{"CA", {{"ONCLICK()", 8}}}}, {}}});
    const ClassMenuEntries result = MemberNodeEntries(project, "CF", "ONCLICK()", false);
    EXPECT_FALSE(result.entries[0]);
    EXPECT_FALSE(result.entries[1]);
    EXPECT_EQ(result.target.file, "");
    EXPECT_EQ(result.target.kind, kOpenNothing);
}

TEST(WorkspaceTargets, VariablesAreMatchedByNameAmongTheClassVariables)
{
    FakeProject project({{"c:\\p\\a.h", kFileKindDefinition, {{"CA", {{"m_count", 12}}}}, {{"CA", {{"m_count", 14}}}}},
                         {"c:\\p\\a.cpp", kFileKindImplementation, {}, {{"CB", {{"m_count", 3}}}}}});
    const ClassMenuEntries result = MemberNodeEntries(project, "CA", "m_count", true);
    EXPECT_EQ(Tag(result, 0), "c:\\p\\a.h!!14");
    EXPECT_EQ(Tag(result, 1), "<hidden>");
    EXPECT_EQ(result.target.file, "c:\\p\\a.h");
    EXPECT_EQ(result.target.line, 14);
}

TEST(WorkspaceTargets, MovedFileIsStoredRelativeToTheProject)
{
    struct Case { const char* folder; const char* stored; };
    const Case cases[] = {
        {"C:\\work\\proj\\src\\", "src\\main.cpp"},
        {"C:\\work\\proj\\", "main.cpp"},
        {"C:\\work\\other\\", "..\\other\\main.cpp"},
        {"D:\\elsewhere\\lib\\", "D:\\elsewhere\\lib\\main.cpp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredNameForMove(c.folder, "C:\\work\\proj\\app.vkp", "C:\\work\\proj\\old\\main.cpp"), c.stored)
            << c.folder;
}

TEST(WorkspaceTargets, EventFunctionNameStopsAtTheParameterList)
{
    EXPECT_EQ(EventFunctionName("OnClick(int x)"), "OnClick");
    EXPECT_EQ(EventFunctionName("OnClick"), "OnClick");
    // With nothing before the bracket the name is empty.
    EXPECT_EQ(EventFunctionName("(x)"), "");
}
