// The resource script import under Wine: the fixture scripts compiled by the
// tool bridge's rc.exe (windres) found on the Path and parsed by the real
// Rescribe.dll beside the test program, as beside the tool. A failed compile
// shows the CompileResult window, which the test answers; a missing or
// wrong library shows its box.
#include "CompileResultAnswer.h"
#include "ImportFolders.h"
#include "RcScriptImporter.h"
#include "ResFileReader.h"
#include "WindowsDialogPlatform.h"

#include "DialogResponder.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

using velkast::resimport::DialogDesign;
using velkast::resimport::ResFileReader;
using velkast::testing::DialogResponder;

const std::string scriptData = TestDataFolder() + "\\script";

class ScriptImport : public ::testing::Test {
protected:
    ScriptImport()
        : folder_(Narrow(velkast::testing::MakeTemporaryFolder(L"script-import"))), before_(TemporaryFiles())
    {
        for (const char* name : {"app.rc", "resource.h", "broken.rc", "nodialogs.rc"})
            CopyFileA((scriptData + "\\" + name).c_str(), (folder_ + "\\" + name).c_str(), FALSE);
        DeleteFileA((folder_ + "\\planted.ran").c_str());
    }
    // Every import leaves the temporary folder as it found it.
    ~ScriptImport() override { EXPECT_EQ(TemporaryFiles(), before_); }

    std::string Script(const char* name) const { return folder_ + "\\" + name; }

    std::string folder_;
    std::vector<std::string> before_;
    PathWithTools path_;
};

TEST_F(ScriptImport, AScriptErrorShowsTheCompilersLines)
{
    RcScriptImporter importer;
    CompileResultAnswer answer;
    EXPECT_FALSE(importer.CompileAndParse(Script("broken.rc").c_str()));
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(answer.Caption(), "Can not compile RC file");
    EXPECT_EQ(answer.Message(), "I can not compile this RC file. In order to import this RC file, it must be free "
                                "of errors. Please correct them and try again!");
    EXPECT_EQ(answer.OutputFace(), "Courier New");
    EXPECT_NE(answer.Output().find("broken.rc:5: syntax error\r\n"), std::string::npos) << answer.Output();
    EXPECT_NE(answer.Output().find("Errors while building\r\n"), std::string::npos) << answer.Output();
    EXPECT_STREQ(importer.GetCompiledFile(), "");
    EXPECT_EQ(importer.NextDialogName(), nullptr);
}

// Only the Path is searched for rc: neither the script's folder nor the
// current folder, where a program of that name may lie.
TEST_F(ScriptImport, WithoutRcOnThePathAnRcBesideTheScriptIsNotRun)
{
    ASSERT_TRUE(CopyFileA(CHILD_PROBE_EXE, Script("rc.exe").c_str(), FALSE));
    path_.RemoveTools();
    CurrentFolder current(folder_);
    RcScriptImporter importer;
    CompileResultAnswer answer;
    EXPECT_FALSE(importer.CompileAndParse(Script("app.rc").c_str()));
    EXPECT_EQ(answer.Output(), "Can not start program - check your PATH variable\r\n");
    EXPECT_EQ(GetFileAttributesA(Script("planted.ran").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The library is looked for in the tool's folder alone: a Rescribe.dll in
// the current folder or beside the script is not loaded.
TEST_F(ScriptImport, AMissingRescribeShowsItsBox)
{
    const std::string emptyFolder = Narrow(velkast::testing::MakeTemporaryFolder(L"script-import-no-library"));
    DeleteFileA((emptyFolder + "\\Rescribe.dll").c_str());
    ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\Rescribe.dll").c_str(), Script("Rescribe.dll").c_str(), FALSE));
    CurrentFolder current(folder_);
    DialogResponder responder(L"");
    {
        RcScriptImporter importer(emptyFolder);
        EXPECT_FALSE(importer.CompileAndParse(Script("app.rc").c_str()));
        // The compiled file stays until the importer goes.
        EXPECT_NE(GetFileAttributesA(importer.GetCompiledFile()), INVALID_FILE_ATTRIBUTES);
    }
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, L"Project import");
    EXPECT_EQ(responder.Boxes()[0].text, L"Can't load RESCRIBE.DLL; check your installation");
    EXPECT_EQ(responder.Boxes()[0].icon, static_cast<UINT>(MB_ICONHAND));
}

TEST_F(ScriptImport, ARescribeWithoutItsSecondEntryIsTreatedAsMissing)
{
    const std::string library = WithBackslashes(ONE_ENTRY_RESCRIBE_DLL);
    DialogResponder responder(L"");
    RcScriptImporter importer(library.substr(0, library.rfind('\\')));
    EXPECT_FALSE(importer.CompileAndParse(Script("app.rc").c_str()));
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Can't load RESCRIBE.DLL; check your installation");
    // Freed again.
    EXPECT_EQ(GetModuleHandleA(library.c_str()), nullptr);
}

// The texts of one element of the dialog XML file, in order.
std::vector<std::string> ElementTexts(const std::string& xmlFile, const std::string& element)
{
    std::ifstream in(xmlFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> texts;
    const std::regex pattern("<" + element + ">([^<]*)</" + element + ">");
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        texts.push_back((*it)[1]);
    return texts;
}

// The compiled file loads in the reader with its dialogs in script order,
// paired with the parsed dialogs, and the dialog XML of each names its
// controls by their symbols. The buttons of CONTROL statements are the
// class library's check boxes, as the short statements' buttons are its
// buttons.
TEST_F(ScriptImport, TheCompiledDialogsPairWithTheParsedOnesAndCarryTheirSymbols)
{
    WindowsDialogPlatform platform;
    std::string compiled;
    {
        RcScriptImporter importer;
        ASSERT_TRUE(importer.CompileAndParse(Script("app.rc").c_str()));
        std::vector<std::string> parsed;
        while (const char* name = importer.NextDialogName())
            parsed.push_back(name);
        EXPECT_EQ(parsed, (std::vector<std::string>{"DLG_200", "IDD_SETTINGS", "aboutBox", "Quoted Name",
                                                    "IDD_NUMBERED"}));
        compiled = importer.GetCompiledFile();
        ResFileReader reader(platform);
        ASSERT_TRUE(reader.Load(compiled)) << reader.ErrorText();
        std::vector<std::string> names;
        for (int i = 0; i < reader.GetCount(); ++i)
            names.push_back(reader.GetName(i));
        EXPECT_EQ(names, (std::vector<std::string>{"DLG_200", "DLG_101", "ABOUTBOX", "QUOTED NAME", "DLG_102"}));

        reader.SetNameLookup(&RcScriptImporter::LookUpControlName, &importer);
        const std::vector<std::vector<std::string>> symbols = {
            {"IDC_STATIC", "IDC_NAME", "IDC_STATIC2", "IDC_KIND", "IDC_STATIC4", "IDOK"},
            {"IDC_SHARED", "idc_shared1", "IDCANCEL"},
            {"IDC_STATIC", "IDOK"},
        };
        const std::vector<std::vector<std::string>> classes = {
            {"Control!Label", "Control!TextBox", "Control!Label", "Control!ComboBox", "Control!Label",
             "Control!Button"},
            {"Control!CheckBox", "Control!CheckBox", "Control!Button"},
            {"Control!Image", "Control!Button"},
        };
        for (int i = 0; i < 3; ++i) {
            const DialogDesign design{folder_ + "\\d.form", folder_ + "\\d.dtx", "CDialog", "d.cpp", "d.h",
                                      "VelkDialog"};
            const std::string xml = reader.WriteDialogXml(design, reader.GetOffset(i), i);
            ASSERT_NE(xml, "") << reader.ErrorText();
            EXPECT_EQ(ElementTexts(xml, "SYMBOLICID"), symbols[i]) << i;
            EXPECT_EQ(ElementTexts(xml, "CLASS"), classes[i]) << i;
            DeleteFileA(xml.c_str());
        }

        // Compiled again: the first compiled file goes.
        ASSERT_TRUE(importer.CompileAndParse(Script("nodialogs.rc").c_str()));
        EXPECT_EQ(GetFileAttributesA(compiled.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(importer.NextDialogName(), nullptr);
        compiled = importer.GetCompiledFile();
        EXPECT_NE(GetFileAttributesA(compiled.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    // The importer takes its compiled file with it.
    EXPECT_EQ(GetFileAttributesA(compiled.c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileA((folder_ + "\\d.dtx").c_str());
}

} // namespace
