// The engine on Windows, under Wine: the dialog XML measured with the real
// system (the dialog manager lays out the same templates), window classes
// and ActiveX controls known to the process, the temporary files, and the
// style-sheet step's messages and files.
#include "DialogLayout.h"
#include "DialogXmlReading.h"
#include "ExportRecorder.h"
#include "InstallDir.h"
#include "ResFileReader.h"
#include "TransformDesign.h"
#include "WindowsDialogPlatform.h"

#include "ComApartment.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using velkast::resimport::DialogDesign;
using velkast::resimport::ResFileReader;

// Each name must be a dialog of the fixture file: it is both written as XML and laid out by the
// system, and the two results are compared.
const char* const LaidOutDialogs[] = {"DLG_100", "IDD_ABOUT", "IDD_LOWER", "IDD_NOFONT", "IDD_LONGFACE"};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement and can be opened or replaced right after.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Narrow(const std::wstring& text)
{
    // Each wide character is cut to one char, which keeps ASCII text as it is.
    return std::string(text.begin(), text.end());
}

// Loads the fixture's resources for each test and gives it a temporary folder. The helpers go by a
// dialog's name: IndexOf finds its place in the reader, Write makes its XML and reads it back, and
// TemplateOf gives the raw template that the same XML came from.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(reader.Load(RESIMPORT_FIXTURE_RES)) << reader.ErrorText();
        folder = Narrow(velkast::testing::MakeTemporaryFolder(L"resimport engine"));
    }

    int IndexOf(const std::string& name)
    {
        for (int i = 0; i < reader.GetCount(); ++i)
            if (reader.GetName(i) == name)
                return i;
        // An unknown name fails the test but does not end it; the 0 only gives the caller an index
        // to go on with.
        ADD_FAILURE() << name;
        return 0;
    }

    DialogDesign DesignOf(const std::string& name)
    {
        // These are only names for the files; nothing is created here.
        return {folder + "\\" + name + ".form", folder + "\\" + name + ".dtx", name,
                folder + "\\" + name + ".cpp",  folder + "\\" + name + ".h",   "VelkWindow"};
    }

    // The dialog XML of a fixture dialog, read back.
    DialogXml Write(const std::string& name, std::string* pFile = 0)
    {
        // The reader makes the XML file and returns its path, or an empty string on failure. A
        // caller that passes pFile gets the path and has to delete the file; otherwise it is
        // deleted here, after it has been read.
        const int index = IndexOf(name);
        const std::string file = reader.WriteDialogXml(DesignOf(name), reader.GetOffset(index), index);
        EXPECT_NE(file, "") << name << ": " << reader.ErrorText();
        if (pFile)
            *pFile = file;
        DialogXml xml = ReadDialogXml(file);
        if (!pFile)
            DeleteFileA(file.c_str());
        return xml;
    }

    const void* TemplateOf(const std::string& name)
    {
        // The result points into the resource file's bytes at the dialog's offset and is no copy,
        // so it is good only as long as those bytes are. The dialog must exist, as the result of
        // FindDialog is used unchecked.
        const velkast::resimport::ResourceData dialog = *reader.FindDialog(reader.GetOffset(IndexOf(name)));
        return dialog.file + dialog.offset;
    }

    // Declared first, so the COM apartment is entered before the platform and the reader are made
    // and left after they are gone.
    velkast::testing::ComApartment apartment;
    WindowsDialogPlatform platform;
    ResFileReader reader{platform};
    std::string folder;
};

// The factors truncate where the dialog manager rounds, so each edge may
// lie one pixel short; some controls size themselves.
TEST_F(EngineTest, TheRealMetricsPutEachControlWhereTheDialogManagerDoes)
{
    for (const char* name : LaidOutDialogs) {
        const DialogXml xml = Write(name);
        const DialogLayout layout = LayOutDialog(TemplateOf(name));
        // Without a dialog from the system there is nothing to compare with, so the test stops
        // here.
        ASSERT_TRUE(layout.created) << name;
        const DialogXmlElement& dialog = xml.dialog;
        EXPECT_NEAR(dialog.numbers.at("CX"), layout.client.cx, 1) << name;
        // The XML's height includes the caption, the client area's does not: with a caption of 19,
        // a CY of 219 matches a client height of 200.
        EXPECT_NEAR(dialog.numbers.at("CY") - dialog.Number("CAPTIONHEIGHT"), layout.client.cy, 1) << name;
        EXPECT_EQ(dialog.Number("CAPTIONHEIGHT"), GetSystemMetrics(SM_CYCAPTION)) << name;
        // The controls are paired by index below, so different counts must end the test first.
        ASSERT_EQ(xml.controls.size(), layout.items.size()) << name;
        for (size_t i = 0; i < xml.controls.size(); ++i) {
            const DialogXmlElement& control = xml.controls[i];
            const DialogItemLayout& item = layout.items[i];
            // Only the low 16 bits are compared: an id that the system returns as -1 is 65535 in
            // the XML.
            EXPECT_EQ(control.Number("BINARY_ID"), item.id & 0xFFFF) << name << " " << i;
            const RECT& rect = item.rect;
            EXPECT_NEAR(control.numbers.at("X"), rect.left, 1) << name << " " << i;
            EXPECT_NEAR(control.numbers.at("Y"), rect.top, 1) << name << " " << i;
            // The position has been checked by now; only the width and height are left out for
            // these controls.
            if (SizesItself(control))
                continue;
            EXPECT_NEAR(control.numbers.at("CX"), rect.right - rect.left, 1) << name << " " << i;
            EXPECT_NEAR(control.numbers.at("CY"), rect.bottom - rect.top, 1) << name << " " << i;
        }
    }
}

// The progress bar's class is known to the process only once the common
// controls are initialised.
TEST_F(EngineTest, AProgressBarIsAGlobalClassOnceTheCommonControlsAreInitialised)
{
    // The library is not freed in this test, so the window classes it registers are still there
    // when the dialog is written.
    HMODULE comctl32 = LoadLibraryA("comctl32.dll");
    ASSERT_TRUE(comctl32);
    // The type must name the WINAPI calling convention, as GetProcAddress returns an untyped
    // function.
    const auto initCommonControls = reinterpret_cast<void(WINAPI*)()>(GetProcAddress(comctl32, "InitCommonControls"));
    ASSERT_TRUE(initCommonControls);
    initCommonControls();
    // The control is copied out of the temporary DialogXml, so it stays valid after this line.
    const DialogXmlElement progress = Write("IDD_CLASSES").controls.at(0);
    EXPECT_EQ(progress.Text("SUBCLASS"), "MSCTLS_PROGRESS32");
    EXPECT_EQ(progress.Text("CLASS"), "GLOBAL_CLASS");
    // A system class named by a string is one too.
    WNDCLASSA button;
    // The platform's answer is set beside that of the system, so the test cannot pass on a class
    // that Windows itself does not know.
    EXPECT_TRUE(platform.IsRegisteredClass("Button") && GetClassInfoA(0, "Button", &button));
}

// The code editor's control, registered, answers its class id with its
// ProgID; a class id that nothing registered gives no class at all.
TEST_F(EngineTest, AnActiveXControlsClassIdGivesItsProgId)
{
    // The control is registered only while the dialog is written. It is unregistered before the
    // checks, so a failing check does not leave it in the registry.
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    const DialogXml xml = Write("IDD_CLASSES");
    velkast::testing::UnregisterServer(HILITOR_OCX);
    EXPECT_EQ(xml.controls.at(2).Text("SUBCLASS"), "HILITOR.HilitorCtrl.1");
    EXPECT_EQ(xml.controls.at(2).Text("CLASS"), "AX_CONTROL");
    // For the unknown class id the elements must be missing altogether, which an empty text would
    // not show; hence Has and not Text.
    EXPECT_FALSE(xml.controls.at(3).Has("SUBCLASS"));
    EXPECT_FALSE(xml.controls.at(3).Has("CLASS"));
}

// Two import tools write their dialogs at the same time: each dialog XML
// is a file of its own in the temporary folder.
TEST_F(EngineTest, EachDialogXmlIsATemporaryFileOfItsOwn)
{
    // Passing a string keeps each file, so the first still exists when the second is made. Without
    // that, the same name could rightly be used twice.
    std::string first, second;
    Write("IDD_ABOUT", &first);
    Write("IDD_ABOUT", &second);
    EXPECT_NE(first, second);
    char temporary[MAX_PATH];
    GetTempPathA(MAX_PATH, temporary);
    for (const std::string& file : {first, second}) {
        EXPECT_TRUE(Exists(file)) << file;
        // Found at position 0, that is, the path begins with the temporary folder.
        EXPECT_EQ(file.find(temporary), 0u) << file;
        EXPECT_NE(file.find("IDL"), std::string::npos) << file;
        DeleteFileA(file.c_str());
    }
}

// Adds what a transform needs: a dialog XML made from IDD_ABOUT, the folder of the style sheets,
// and a recorder for the messages and added files. The target files are deleted in SetUp, so one
// that exists after a transform was written by it.
class TransformDesignTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        design = DesignOf("IDD_ABOUT");
        const int index = IndexOf("IDD_ABOUT");
        xmlFile = reader.WriteDialogXml(design, reader.GetOffset(index), index);
        ASSERT_NE(xmlFile, "") << reader.ErrorText();
        // This folder belongs to the installation, not to one test, so a test that changes it has
        // to put it back.
        styles = GetInstallDir() + "\\styles";
        for (const std::string& file : {design.formFile, design.implementationFile, design.definitionFile})
            DeleteFileA(file.c_str());
    }

    void TearDown() override { DeleteFileA(xmlFile.c_str()); }

    // The form file is passed apart from the design because an empty name asks for the C++ files
    // alone.
    void Transform(const std::string& formFile)
    {
        TransformDesign(recorder, xmlFile.c_str(), formFile.c_str(), design.dtxFile.c_str(),
                        design.implementationFile.c_str(), design.definitionFile.c_str());
    }

    DialogDesign design;
    std::string xmlFile;
    std::string styles;
    ExportRecorder recorder;
};

TEST_F(TransformDesignTest, WritesTheFormTheImplementationAndTheDefinitionAndAddsThemInThatOrder)
{
    Transform(design.formFile);
    EXPECT_TRUE(recorder.messages.empty());
    // The vectors are compared element by element, so the order in which the files are added is
    // checked as well.
    const std::vector<RecordedFile> added = {
        {design.formFile, 3}, {design.implementationFile, 1}, {design.definitionFile, 2}};
    EXPECT_EQ(recorder.files, added);
    // Position 0 means that the file begins with this text, with nothing before it.
    EXPECT_EQ(ReadFile(design.formFile).find("BeginForm Form\r"), 0u);
    EXPECT_EQ(ReadFile(design.implementationFile).find("#include \"stdafx.h\"\r\n\r\n"), 0u);
    EXPECT_NE(ReadFile(design.definitionFile).find("class IDD_ABOUT : public VelkWindow\r\n"), std::string::npos);
}

// A Visual Basic form's form file exists already: only the C++ files, from
// the one-line dialog XML that the form's import writes.
TEST_F(TransformDesignTest, AVisualBasicFormGetsOnlyItsCppFiles)
{
    // Replaces the XML that SetUp made from the resource. The class name and base class now differ
    // from those of the design, so the checks below show that the C++ files take them from the
    // XML.
    WriteFile(xmlFile, "<DIALOG NAME=\"frmMain\"><NAME>frmMain</NAME>"
                       "<GENERATOR>Velkast VB Form Converter 1.0</GENERATOR><BASECLASS>VelkDialog</BASECLASS>"
                       "<FILENAME>" + design.formFile + "</FILENAME><IMPLEMENTATION>" + design.implementationFile +
                       "</IMPLEMENTATION><DEFINITION>" + design.definitionFile + "</DEFINITION></DIALOG>");
    Transform("");
    EXPECT_TRUE(recorder.messages.empty());
    const std::vector<RecordedFile> added = {{design.implementationFile, 1}, {design.definitionFile, 2}};
    EXPECT_EQ(recorder.files, added);
    EXPECT_FALSE(Exists(design.formFile));
    EXPECT_NE(ReadFile(design.definitionFile).find("class frmMain : public VelkDialog\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(design.implementationFile).find("\treturn VelkDialog::PreCreateStruct(lpStruct);\r\n"),
              std::string::npos);
}

// Each failure shows its message once and ends the design's transforms:
// what was not written yet stays unwritten, and an old file stays whole.
TEST_F(TransformDesignTest, AFailureShowsItsMessageAndKeepsTheOldFile)
{
    // The second case overwrites the form's style sheet, so a copy is kept and put back after each
    // case.
    const std::string formSheet = styles + "\\form.xsl";
    const std::string keptSheet = styles + "\\form.xsl.kept";
    ASSERT_TRUE(CopyFileA(formSheet.c_str(), keptSheet.c_str(), FALSE));
    // Each row names a failure, the message it must show and whether that message carries the form
    // file's path. A missing styles folder and a missing dialog XML share message 23.
    const struct {
        const char* what;
        UINT message;
        bool argument;
    } cases[] = {
        {"no styles folder", 23, false},
        {"a sheet that transforms to nothing", 29, false},
        {"a target in use", 30, true},
        {"no dialog XML", 23, false},
    };
    for (const auto& test : cases) {
        // Written anew for each case; only this content shows later that the target was not
        // touched.
        WriteFile(design.formFile, "the old form");
        const std::string what = test.what;
        HANDLE hHeld = INVALID_HANDLE_VALUE;
        // The last case points xmlFile at a file that does not exist. The true path is kept here,
        // since TearDown deletes the file that xmlFile names.
        std::string source = xmlFile;
        if (what == "no styles folder") {
            ASSERT_TRUE(MoveFileA(styles.c_str(), (styles + ".away").c_str()));
        }
        if (what == "a sheet that transforms to nothing")
            WriteFile(formSheet, ReadFile(RESIMPORT_TEST_DATA "/uncompilable.xsl"));
        // A share mode of 0 keeps everyone else from opening the form file while this handle is
        // held, so the transform cannot replace it.
        if (what == "a target in use")
            hHeld = CreateFileA(design.formFile.c_str(), GENERIC_READ, 0, 0, OPEN_EXISTING, 0, 0);
        if (what == "no dialog XML")
            xmlFile = folder + "\\missing.xml";

        // A fresh recorder for each case, or the messages of earlier cases would be compared too.
        recorder = ExportRecorder();
        Transform(design.formFile);

        // Everything is put back before the checks. The handle has to be closed first, as the form
        // file is read again below, and a failing check then does not disturb the cases that
        // follow.
        if (hHeld != INVALID_HANDLE_VALUE)
            CloseHandle(hHeld);
        xmlFile = source;
        if (what == "no styles folder") {
            ASSERT_TRUE(MoveFileA((styles + ".away").c_str(), styles.c_str()));
        }
        CopyFileA(keptSheet.c_str(), formSheet.c_str(), FALSE);

        // Exactly one message is expected, so showing it twice would fail as well.
        const std::vector<RecordedMessage> shown = {{test.message, test.argument ? design.formFile : ""}};
        EXPECT_EQ(recorder.messages, shown) << test.what;
        EXPECT_TRUE(recorder.files.empty()) << test.what;
        EXPECT_EQ(ReadFile(design.formFile), "the old form") << test.what;
        // The form comes first, so its failure must also keep the implementation from being
        // written.
        EXPECT_FALSE(Exists(design.implementationFile)) << test.what;
    }
    DeleteFileA(keptSheet.c_str());
}

} // namespace
