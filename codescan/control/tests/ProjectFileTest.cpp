// The project file through the registered control, driven by name: a file
// that fails to load is never written over, a cut project loads nothing, Load
// stores the directory entry's name, and a script host creates the control by
// its ProgID.
#include "TreeViewFixture.h"

#include "Bstr.h"
#include "FileAccess.h"
#include "Programs.h"
#include "SampleProject.h"
#include "TreeReader.h"

#include <string>
#include <vector>

namespace codescan::control::testing {
namespace {

using velkast::com::Variant;
using namespace codescan::win::testing;

using ProjectFileTest = TreeViewTest;

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(codescan::ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// The IDE closes the project right after a failed load, and closing saves.
TEST_F(ProjectFileTest, AFailedLoadThenCloseLeavesTheFileAsItWas)
{
    ActivateControl();
    ASSERT_EQ(control_.Put(L"CreateBackup", Variant(true)), S_OK);
    const std::string whole = ReadBytes(folder_ + "sample.vkp");
    const std::pair<const char*, std::string> cases[] = {
        {"a text file", "Notes of the meeting\r\n- ship the sample project\r\n"},
        {"a damaged project", whole.substr(0, whole.size() / 2)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string file = WriteFile(folder_, "x.vkp", bytes);
        DeleteFileW(Path("x.vkp.bak").c_str());
        EXPECT_EQ(NumberOf(Call(L"Load", {Variant(Path("x.vkp"))})), 0);
        EXPECT_EQ(TextOf(Get(L"FileName")), L"");
        EXPECT_FALSE(FirstRootNode(classView_));
        EXPECT_FALSE(FirstRootNode(fileView_));
        Call(L"CloseProject");
        EXPECT_EQ(ReadBytes(file), bytes);
        EXPECT_EQ(GetFileAttributesW(Path("x.vkp.bak").c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_F(ProjectFileTest, EveryCutOfARealProjectAnswersFalse)
{
    ActivateControl();
    const std::string whole = ReadBytes(folder_ + "sample.vkp");
    ASSERT_GT(whole.size(), 26u);
    std::vector<size_t> cutsThatLoaded;
    for (size_t length = 0; length < whole.size(); ++length) {
        WriteFile(folder_, "cut.vkp", whole.substr(0, length));
        if (NumberOf(Call(L"Load", {Variant(Path("cut.vkp"))})) != 0)
            cutsThatLoaded.push_back(length);
        Variant count;
        ASSERT_EQ(Files().Get(L"Count", count), S_OK);
        EXPECT_EQ(NumberOf(count), 0) << "cut after " << length << " bytes";
        EXPECT_EQ(TextOf(Get(L"FileName")), L"") << "cut after " << length << " bytes";
    }
    EXPECT_EQ(cutsThatLoaded, std::vector<size_t>{});
    EXPECT_FALSE(FirstRootNode(classView_));
    EXPECT_FALSE(FirstRootNode(fileView_));
}

// FileName takes the name part as the directory entry writes it and the
// folder as typed; a bare name or a relative folder is completed with the
// current folder.
TEST_F(ProjectFileTest, LoadStoresTheEntrysNameAndACompleteFolder)
{
    ActivateControl();
    ASSERT_EQ(NumberOf(Call(L"Load", {Variant(Path("SAMPLE.VKP"))})), -1);
    EXPECT_EQ(TextOf(Get(L"FileName")), Path("sample.vkp"));
    Call(L"CloseProject");

    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    ASSERT_EQ(NumberOf(Call(L"Load", {Variant(L"Sample.vkp")})), -1);
    EXPECT_EQ(TextOf(Get(L"FileName")), Path("sample.vkp"));
    Call(L"CloseProject");

    CreateDirectoryA((folder_ + "sub").c_str(), nullptr);
    WriteFile(folder_ + "sub\\", "Rel.vkp", ReadBytes(folder_ + "sample.vkp"));
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    ASSERT_EQ(NumberOf(Call(L"Load", {Variant(L"sub\\Rel.vkp")})), -1);
    EXPECT_EQ(TextOf(Get(L"FileName")), Path("sub\\Rel.vkp"));
}

// Script hosts create controls by their version-independent ProgID; Wine's
// does not follow CurVer, so the ProgID must name the class itself.
TEST_F(ProjectFileTest, AJScriptClientCreatesTheControlByProgId)
{
    std::string sample = folder_ + "sample.vkp";
    std::string escaped;
    for (char c : sample)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    const std::string script = WriteFile(folder_, "client.js",
                                         "var tree = new ActiveXObject(\"CodeScan.TreeView\");\r\n"
                                         "if (!tree.Load(\"" + escaped + "\"))\r\n"
                                         "    WScript.Quit(1);\r\n"
                                         "WScript.Quit(10 + tree.files.Count);\r\n");
    EXPECT_EQ(velkast::testing::RunProgram(L"cscript.exe //nologo \"" + velkast::com::WideFromAnsi(script) + L"\""),
              13);
}

} // namespace
} // namespace codescan::control::testing
