// The files the builder writes into a project: stdafx.h, resource.rc and
// class files from its templates.
#include "UtilsFiles.h"
#include "clsCLCompiler.h"
#include "UtilsProjectFiles.h"
#include "UtilsProjectSettings.h"
#include "mdlINIFile.h"

#include "NativeLibrary.h"

#include <algorithm>

namespace cbuilder::testing {
namespace {

// Gives each test an open project whose settings already hold the default configurations, since
// the tests below change single keys of "Win32 - Debug" and rely on the others.
class ProjectFilesTest : public NativeLibraryTest {
protected:
    void SetUp() override
    {
        NativeLibraryTest::SetUp();
        OpenProject("demo.vkp");
        // The settings file with the default configurations of the
        // Microsoft back-end (its makefile template is installed too).
        InstallAllTemplates();
        // The compiler is chosen and the templates are installed before the makefile is made,
        // because making it is what creates the settings.
        SetCompilerOption("CL");
        clsCLCompiler(library_).CreateMakefile();
    }
    // The mode is a sum of bits: 1 adds the project's headers, 2 adds the text of string resource
    // 22000, 3 adds both and 0 switches the file off.
    void SetStdafxMode(int mode)
    {
        SaveINILine(library_, "Win32 - Debug", "CreateSTDAFXFile", std::to_string(mode));
    }
    // Counts line feeds, so a last line without a line end is not counted.
    static std::size_t Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }
};

TEST_F(ProjectFilesTest, TemplatesHaveTheirLayoutsLineCounts)
{
    struct Case {
        const char* name;
        std::size_t lines;
    };
    for (const Case& c : {Case{"CLS_CPP_FILE", 14}, Case{"CLS_H_FILE", 15}, Case{"CLS_OLE_CPP_FILE", 18},
                          Case{"CLS_OLE_H_FILE", 15}, Case{"RESOURCE_FILE", 55}}) {
        const std::string text = GetResourceAsString(*os_, c.name, "PROJECTEX");
        EXPECT_EQ(Lines(text), c.lines) << c.name;
        // As many carriage returns as line feeds: a template saved with bare line feeds would pass
        // the count above but fail here.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), static_cast<long>(c.lines)) << c.name;
    }
    // A missing string resource counts as 0 lines, so it fails the comparison rather than the
    // access.
    EXPECT_EQ(Lines(os_->LoadStringResource(22000).value_or("")), 25u);
    EXPECT_NE(GetResourceAsString(*os_, "CLS_OLE_H_FILE", "PROJECTEX").find(": public VelkCOMServerItem  \r\n"),
              std::string::npos);
    // An unknown template name gives an empty text, not an exception.
    EXPECT_EQ(GetResourceAsString(*os_, "NO_SUCH_TEMPLATE", "PROJECTEX"), "");
}

TEST_F(ProjectFilesTest, StdafxByItsModeBits)
{
    project_->AddStored("a.h", FILETYPE_DEFINITION);
    project_->AddStored("Sub\\B.h", FILETYPE_DEFINITION);
    project_->AddStored("stdafx.h", FILETYPE_DEFINITION);
    project_->AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    const std::string guard = "#ifndef PROJECT_STDAFX_FILE\r\n#define PROJECT_STDAFX_FILE\r\n";
    const std::string mfc = os_->LoadStringResource(22000).value();
    // The header added last comes first, the folder part is in lower case and the file name keeps
    // its case. Neither stdafx.h itself nor main.cpp may appear among the includes.
    const std::string headers = "#include <velkast.h>\r\n#include \"sub\\B.h\"\r\n#include \"a.h\"\r\n";

    // This has to run before the other modes, while no stdafx.h exists yet, to show that mode 0
    // creates none.
    SetStdafxMode(0);
    CreateSTDAFXFile(library_, *project_);
    EXPECT_FALSE(Exists(Path("stdafx.h")));
    SetStdafxMode(2);
    CreateSTDAFXFile(library_, *project_);
    EXPECT_EQ(ReadFile(Path("stdafx.h")), guard + mfc + "#endif\r\n\r\n");
    SetStdafxMode(1);
    CreateSTDAFXFile(library_, *project_);
    EXPECT_EQ(ReadFile(Path("stdafx.h")), guard + headers + "#endif\r\n\r\n");
    SetStdafxMode(3);
    CreateSTDAFXFile(library_, *project_);
    EXPECT_EQ(ReadFile(Path("stdafx.h")), guard + mfc + headers + "#endif\r\n\r\n");
    // stdafx.h was among the four files from the start, so writing it must update that entry
    // instead of adding a fifth.
    EXPECT_EQ(project_->Count(), 4);
    EXPECT_GT(dynamic_cast<MemoryProjectFile&>(*project_->FindFile(Path("stdafx.h"))).updates, 0);

    SaveINILine(library_, "ExcludeFiles", "Count", "1");
    // The exclusion goes by file name without regard to case or folder: "b.H" removes the include
    // of Sub\B.h.
    SaveINILine(library_, "ExcludeFiles", "File1", "b.H");
    SetStdafxMode(1);
    CreateSTDAFXFile(library_, *project_);
    EXPECT_EQ(ReadFile(Path("stdafx.h")), guard + "#include <velkast.h>\r\n#include \"a.h\"\r\n#endif\r\n\r\n");
}

TEST_F(ProjectFilesTest, StdafxJoinsTheProjectWhenItIsNew)
{
    // Here the project has no files, so the builder itself must add stdafx.h, and as a header.
    SetStdafxMode(1);
    CreateSTDAFXFile(library_, *project_);
    ASSERT_TRUE(project_->FindFile(Path("stdafx.h")));
    EXPECT_EQ(project_->FindFile(Path("stdafx.h"))->FileType(), FILETYPE_DEFINITION);
}

TEST_F(ProjectFilesTest, ResourceScriptFromTheTemplateAndItsAreas)
{
    // The three forms differ in how the name is written: blanks around the equals sign, none, and
    // no name at all. The nameless form must leave no line in the script.
    WriteFile(Path("MainForm.form"), "Begin Form\r\n   (Name) = frmMain\r\nEnd\r\n");
    WriteFile(Path("Dlg\\About.form"), "(Name)=dlgAbout\r\n");
    WriteFile(Path("Nameless.form"), "Caption = x\r\n");
    project_->AddStored("MainForm.form", FILETYPE_FORM);
    project_->AddStored("Dlg\\About.form", FILETYPE_FORM);
    project_->AddStored("Nameless.form", FILETYPE_FORM);
    CreateRESOURCEFile(library_);
    const std::string script = ReadFile(Path("resource.rc"));
    const std::string templateText = GetResourceAsString(*os_, "RESOURCE_FILE", "PROJECTEX");
    // Names go to upper case, and each form gets one FORM line and one FORMDATA line with the
    // extension dtx. The backslashes are doubled because the path stands in a quoted string of the
    // resource script.
    const std::string forms =
        "//[[ Form\r\n"
        "FRMMAIN\tFORM PRELOAD DISCARDABLE \t\"MainForm.form\"\r\n"
        "DLGABOUT\tFORM PRELOAD DISCARDABLE \t\"dlg\\\\about.form\"\r\n"
        "\r\n"
        "FRMMAIN\tFORMDATA PRELOAD DISCARDABLE \t\"MainForm.dtx\"\r\n"
        "DLGABOUT\tFORMDATA PRELOAD DISCARDABLE \t\"dlg\\\\about.dtx\"\r\n"
        "\r\n"
        "//]]";
    std::string expected = "//[[ Extern includes\r\n//]]\r\n" + templateText + "\r\n";
    // The 15 is the length of the searched text: 9 characters for the opening mark, 2 for the line
    // end and 4 for the closing mark. Only the empty area is replaced and the rest of the template
    // must survive.
    expected.replace(expected.find("//[[ Form\r\n//]]"), 15, forms);
    EXPECT_EQ(script, expected);
    ASSERT_TRUE(project_->FindFile(Path("resource.rc")));
    EXPECT_EQ(project_->FindFile(Path("resource.rc"))->FileType(), FILETYPE_NOPARSE);

    // A second run must replace the contents of the marked areas and not append to them, so the
    // script stays the same byte for byte.
    CreateRESOURCEFile(library_);
    EXPECT_EQ(ReadFile(Path("resource.rc")), script);
    // Three forms and the script, which is added once and not again by the second run.
    EXPECT_EQ(project_->Count(), 4);

    SaveINILine(library_, "IncludeResource", "Count", "2");
    // A path inside the project folder becomes relative and lower case; the one on D: stays
    // absolute with its case kept.
    SaveINILine(library_, "IncludeResource", "File1", Path("Res\\Extra.rc"));
    SaveINILine(library_, "IncludeResource", "File2", "D:\\shared\\common.rc");
    CreateRESOURCEFile(library_);
    EXPECT_TRUE(ReadFile(Path("resource.rc"))
                    .starts_with("//[[ Extern includes\r\n#include \"res\\\\extra.rc\"\r\n"
                                 "#include \"D:\\\\shared\\\\common.rc\"\r\n//]]\r\n//VELKAST"));
}

TEST_F(ProjectFilesTest, AnUnlistedResourceScriptIsAddedAsItIs)
{
    WriteFile(Path("resource.rc"), "// mine\r\n//[[ Form\r\n//]]\r\n");
    CreateRESOURCEFile(library_);
    // The file's own text is kept. The includes area is put in front, and the form area, with no
    // forms in the project, is left with just its two empty separator lines.
    EXPECT_EQ(ReadFile(Path("resource.rc")), "//[[ Extern includes\r\n//]]\r\n// mine\r\n//[[ Form\r\n\r\n\r\n//]]\r\n\r\n");
    EXPECT_TRUE(project_->FindFile(Path("resource.rc")));

    // Opening the project again starts with an empty file list, so the count of 1 below proves
    // that the listed script was found despite its upper-case name.
    OpenProject("demo.vkp").AddStored("RESOURCE.rc", FILETYPE_NOPARSE);
    WriteFile(Path("RESOURCE.rc"), "// listed in another case\r\n");
    CreateRESOURCEFile(library_);
    EXPECT_EQ(project_->Count(), 1);
    // A script without a form area does not get one added; only the includes area is new.
    EXPECT_EQ(ReadFile(Path("RESOURCE.rc")), "//[[ Extern includes\r\n//]]\r\n// listed in another case\r\n\r\n");
}

TEST_F(ProjectFilesTest, NoResourceScriptWhenTheConfigurationSaysSo)
{
    SaveINILine(library_, "Win32 - Debug", "CreateResourceFile", "0");
    CreateRESOURCEFile(library_);
    EXPECT_FALSE(Exists(Path("resource.rc")));
    // Switched off, the script must not enter the project's list either.
    EXPECT_EQ(project_->Count(), 0);
}

TEST_F(ProjectFilesTest, ClassFilesFromTheTemplates)
{
    ASSERT_TRUE(CreateFileFromRes(library_, "CLS_CPP_FILE", FILETYPE_IMPLEMENTATION, "CView", "View.cpp", "View.h"));
    const std::string source = ReadFile(Path("View.cpp"));
    EXPECT_TRUE(source.starts_with("#include \"stdafx.h\"\r\n#ifdef INCLUDE_ALL_SYMBOLS\r\n#include \"View.h\"\r\n"));
    EXPECT_NE(source.find("CView::~CView()\r\n{\r\n\r\n}\r\n"), std::string::npos);
    EXPECT_EQ(project_->FindFile(Path("View.cpp"))->FileType(), FILETYPE_IMPLEMENTATION);
    // An existing file is never overwritten.
    EXPECT_FALSE(CreateFileFromRes(library_, "CLS_CPP_FILE", FILETYPE_IMPLEMENTATION, "COther", "View.cpp", "x.h"));
    EXPECT_EQ(ReadFile(Path("View.cpp")), source);
    // A target folder that does not exist gives false as well.
    EXPECT_FALSE(CreateFileFromRes(library_, "CLS_H_FILE", FILETYPE_DEFINITION, "C", "a.cpp", "no\\such\\dir\\a.h"));
}

TEST_F(ProjectFilesTest, ClassesFromTheTemplatesWithStdafxAndMakefile)
{
    // Mode 1 is needed for the later check that the new header is included in stdafx.h.
    SetStdafxMode(1);
    // This file blocks the header of the second class further down.
    WriteFile(Path("Taken.h"), "mine");
    EXPECT_EQ(CreateClassFromRes(library_, "CLS_OLE_CPP_FILE", "CLS_OLE_H_FILE", "CServer", "Server.cpp", "Server.h"),
              0);
    EXPECT_NE(ReadFile(Path("Server.h")).find("class CServer : public VelkCOMServerItem  \r\n"), std::string::npos);
    EXPECT_NE(ReadFile(Path("Server.cpp")).find("IMPLEMENT_DUAL_INTERFACE\r\nEND_IMPLEMENT_DUAL_INTERFACE\r\n"),
              std::string::npos);
    EXPECT_NE(ReadFile(Path("stdafx.h")).find("#include \"Server.h\""), std::string::npos);
    // A successful call also writes the makefile, adds it to the project and saves the project
    // once.
    EXPECT_TRUE(Exists(Path("makefile.mak")));
    EXPECT_TRUE(project_->FindFile(Path("makefile.mak")));
    EXPECT_EQ(project_->saves, 1);

    // -3 means that the source was created but the header was not. The source stays in the project
    // and the project is saved again.
    EXPECT_EQ(CreateClassFromRes(library_, "CLS_CPP_FILE", "CLS_H_FILE", "CTaken", "Taken.cpp", "Taken.h"), -3);
    EXPECT_EQ(project_->saves, 2);
    EXPECT_TRUE(project_->FindFile(Path("Taken.cpp")));
    EXPECT_EQ(ReadFile(Path("Taken.h")), "mine");
    // -2 means that the source could not be created: Taken.cpp is left from the call before,
    // although the header name is free this time.
    EXPECT_EQ(CreateClassFromRes(library_, "CLS_CPP_FILE", "CLS_H_FILE", "CTaken", "Taken.cpp", "T2.h"), -2);
    // The failures are reported by the return values alone, without an error message.
    EXPECT_TRUE(messages_->errors.empty());
}

} // namespace
} // namespace cbuilder::testing
