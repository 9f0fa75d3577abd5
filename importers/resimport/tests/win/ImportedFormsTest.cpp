// The style sheets on every fixture dialog, under Wine's XML component:
// the form file reads in the designer's reader with the dialog's kinds,
// positions and captions; the C++ sources compile as they stand with
// MinGW against the class library; and a program built from the imported
// forms, once the designer's save has filled their classes' blocks, puts
// every control where the dialog manager puts it for the same template.
#include "DesignerSave.h"
#include "Enumerations.h"
#include "DialogXmlReading.h"
#include "ExportRecorder.h"
#include "FormDocument.h"
#include "ResFileReader.h"
#include "Surface.h"
#include "TransformDesign.h"
#include "TreeViewCore.h"
#include "WindowsDialogPlatform.h"

#include "ComApartment.h"
#include "Programs.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

using velkast::resimport::DialogDesign;

// A dialog's face, which its form, labels, buttons and frames show, and the
// white of its text boxes and lists.
const char FaceColour[] = "15790320";
const char FieldColour[] = "16777215";

// The fixture's dialogs that import; IDD_EXTENDED is refused.
const char* const ImportedDialogs[] = {"DLG_100", "IDD_ABOUT", "IDD_LOWER", "IDD_NOFONT", "IDD_LONGFACE", "IDD_CLASSES"};

// Classes of the other two base classes, from the same dialogs.
const struct {
    const char* dialog;
    const char* className;
    const char* baseClass;
} OtherBases[] = {{"IDD_ABOUT", "CAboutDialog", "VelkDialog"}, {"IDD_LOWER", "CLowerChild", "VelkMDIWindow"}};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// A tool of the MinGW toolchain, run in a folder through the tool bridge.
velkast::testing::CapturedRun RunTool(const char* tool, const std::string& arguments, const std::string& folder)
{
    return velkast::testing::RunCapturingOutput(Wide(std::string(RESIMPORT_TOOLS) + "\\" + tool + ".exe " + arguments),
                                                Wide(folder));
}

// What a design was exported from and into.
struct ImportedDesign
{
    std::string dialog;
    DialogDesign design;
    DialogXml xml;
    ExportRecorder recorder;
};

// The windowed controls' rectangles in the form file are their client
// areas: the edges their styles give them lie round it, a sunken one in
// the place of WS_BORDER, as the dialog manager draws it.
int BorderOf(const DialogXmlElement& control)
{
    const std::string kind = control.Text("CLASS");
    if (kind == "Control!Label" || kind == "Control!Image" || kind == "AX_CONTROL" || kind.rfind("Shape!", 0) == 0)
        return 0;
    const unsigned long style = control.Number("BINARY_STYLE");
    const unsigned long exStyle = control.Number("BINARY_EXSTYLE");
    return ((style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE) ? 2 : 0) + ((exStyle & WS_EX_STATICEDGE) ? 1 : 0);
}

std::string KindOf(const DialogXmlElement& control)
{
    const std::string kind = control.Text("CLASS");
    if (kind == "GLOBAL_CLASS")
        return "Control!Generic";
    if (kind == "AX_CONTROL")
        return control.Text("SUBCLASS");
    return kind;
}

bool Imports(const DialogXmlElement& control)
{
    return control.Has("CLASS") && control.Text("CLASS") != "<unknown>";
}

class ImportedFormsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InitCommonControls();
        apartment = new velkast::testing::ComApartment;
        ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
        folder = Narrow(velkast::testing::MakeTemporaryFolder(L"resimport styles"));
        WindowsDialogPlatform platform;
        velkast::resimport::ResFileReader reader(platform);
        ASSERT_TRUE(reader.Load(RESIMPORT_FIXTURE_RES)) << reader.ErrorText();
        for (int i = 0; i < reader.GetCount(); ++i) {
            if (reader.GetName(i) != "IDD_EXTENDED")
                Export(reader, i, reader.GetName(i), "VelkWindow", designs);
            for (const auto& other : OtherBases)
                if (reader.GetName(i) == other.dialog)
                    Export(reader, i, other.className, other.baseClass, otherBases);
        }
    }

    static void Export(velkast::resimport::ResFileReader& reader, int index, const std::string& className,
                       const std::string& baseClass, std::map<std::string, ImportedDesign>& into)
    {
        ImportedDesign& imported = into[className];
        imported.dialog = reader.GetName(index);
        const std::string base = folder + "\\" + className;
        imported.design = {base + ".form", base + ".dtx", className, base + ".cpp", base + ".h", baseClass};
        const std::string xml = reader.WriteDialogXml(imported.design, reader.GetOffset(index), index);
        ASSERT_NE(xml, "") << className << ": " << reader.ErrorText();
        imported.xml = ReadDialogXml(xml);
        TransformDesign(imported.recorder, xml.c_str(), imported.design.formFile.c_str(),
                        imported.design.dtxFile.c_str(), imported.design.implementationFile.c_str(),
                        imported.design.definitionFile.c_str());
        DeleteFileA(xml.c_str());
    }

    static void TearDownTestSuite()
    {
        velkast::testing::UnregisterServer(HILITOR_OCX);
        delete apartment;
    }

    static velkast::testing::ComApartment* apartment;
    static std::string folder;
    static std::map<std::string, ImportedDesign> designs;
    static std::map<std::string, ImportedDesign> otherBases;
};

velkast::testing::ComApartment* ImportedFormsTest::apartment;
std::string ImportedFormsTest::folder;
std::map<std::string, ImportedDesign> ImportedFormsTest::designs;
std::map<std::string, ImportedDesign> ImportedFormsTest::otherBases;

TEST_F(ImportedFormsTest, EveryDialogImportsWithoutAMessage)
{
    ASSERT_EQ(designs.size(), std::size(ImportedDialogs));
    std::map<std::string, ImportedDesign> all = designs;
    all.insert(otherBases.begin(), otherBases.end());
    for (const auto& [name, imported] : all) {
        EXPECT_TRUE(imported.recorder.messages.empty()) << name;
        ASSERT_EQ(imported.recorder.files.size(), 3u) << name;
        EXPECT_EQ(ReadFile(imported.design.dtxFile), std::string(4, '\0')) << name;
    }
}

// The designer's reader finds the form and each control the dialog XML
// names a class for, in order, with its kind, rectangle and text.
TEST_F(ImportedFormsTest, TheFormFileReadsInTheDesignerWithTheDialogsKindsPositionsAndCaptions)
{
    for (const auto& [name, imported] : designs) {
        designpad::Surface surface;
        designpad::FormDocument document(surface);
        const designpad::Bytes side(4, 0);
        ASSERT_TRUE(document.ReadForm(ReadFile(imported.design.formFile), designpad::ByteView(side))) << name;
        const designpad::Properties& form = document.FormProperties();
        const DialogXmlElement& dialog = imported.xml.dialog;
        EXPECT_EQ(form.GetName(), name);
        EXPECT_EQ(form.GetPropertyValue("(Width)"), std::to_string(dialog.numbers.at("CX"))) << name;
        EXPECT_EQ(form.GetPropertyValue("(Height)"),
                  std::to_string(dialog.numbers.at("CY") - dialog.Number("CAPTIONHEIGHT")))
            << name;
        EXPECT_EQ(form.GetPropertyValue("Caption"), dialog.Text("CAPTION")) << name;
        EXPECT_EQ(form.GetPropertyValue("___CClass"), name);
        EXPECT_EQ(form.GetPropertyValue("BackColor"), FaceColour) << name;

        int site = 0;
        for (const DialogXmlElement& control : imported.xml.controls) {
            if (!Imports(control))
                continue;
            ASSERT_LT(site, document.Sites().Count()) << name;
            const designpad::Properties& properties = *document.Sites().Item(static_cast<std::int64_t>(site++));
            const std::string kind = KindOf(control);
            const std::string where = name + " " + properties.GetName();
            EXPECT_EQ(properties.GetClass(), kind) << where;
            EXPECT_EQ(properties.GetName(), "Ctrl_" + std::to_string(control.numbers.at("ID"))) << where;
            const int border = BorderOf(control);
            EXPECT_EQ(properties.GetPropertyValue("(Left)"), std::to_string(control.numbers.at("X") + border)) << where;
            EXPECT_EQ(properties.GetPropertyValue("(Top)"), std::to_string(control.numbers.at("Y") + border)) << where;
            EXPECT_EQ(properties.GetPropertyValue("(Width)"), std::to_string(control.numbers.at("CX") - 2 * border))
                << where;
            const long height = control.numbers.at("CY") - 2 * border;
            EXPECT_EQ(properties.GetPropertyValue("(Height)"),
                      std::to_string(kind == "Control!ComboBox" ? height / 8 : height))
                << where;
            if (kind == "Control!TextBox" || kind == "Control!ComboBox") {
                EXPECT_EQ(properties.GetPropertyValue("Text"), control.Text("CAPTION")) << where;
                EXPECT_EQ(properties.GetPropertyValue("BackColor"), FieldColour) << where;
            } else if (kind == "Control!Label" || kind == "Control!Button" || kind == "Control!CheckBox" ||
                       kind == "Control!RadioButton" || kind == "Control!Frame") {
                EXPECT_EQ(properties.GetPropertyValue("Caption"), control.Text("CAPTION")) << where;
                EXPECT_EQ(properties.GetPropertyValue("BackColor"), FaceColour) << where;
                EXPECT_EQ(properties.GetPropertyValue("ForeColor"), "0") << where;
            }
        }
        EXPECT_EQ(site, document.Sites().Count()) << name;
    }
}

// The IDE hands the builder the class that its project model finds by the
// form's class name in the project's implementation files, and the
// designer's save writes into the files where the model finds it: both of
// an imported design's sources name it.
TEST_F(ImportedFormsTest, TheProjectModelFindsEachImportedClassInBothItsSources)
{
    std::map<std::string, ImportedDesign> all = designs;
    all.insert(otherBases.begin(), otherBases.end());
    for (const auto& [name, imported] : all) {
        codescan::TreeViewCore project;
        project.NewProject(folder + "\\" + name + ".vkp", codescan::LANGUAGE_C, 0);
        const auto implementation =
            project.files().Add(imported.design.implementationFile, codescan::FILETYPE_IMPLEMENTATION);
        const auto definition = project.files().Add(imported.design.definitionFile, codescan::FILETYPE_DEFINITION);
        EXPECT_EQ(project.files().FindClass_File(name, codescan::FILETYPE_IMPLEMENTATION), implementation) << name;
        EXPECT_EQ(project.files().FindClass_File(name, codescan::FILETYPE_DEFINITION), definition) << name;
    }
}

// Each class in a folder of its own with the precompiled header the
// builder writes for it (the class library, then the class's header),
// compiled in one run of the compiler.
TEST_F(ImportedFormsTest, TheSourcesCompileAsTheyStandOnEachBaseClass)
{
    std::map<std::string, ImportedDesign> all = designs;
    all.insert(otherBases.begin(), otherBases.end());
    std::string sources;
    for (const auto& [name, imported] : all) {
        const std::string classFolder = folder + "\\as-is\\" + name;
        CreateDirectoryA((folder + "\\as-is").c_str(), 0);
        CreateDirectoryA(classFolder.c_str(), 0);
        WriteFile(classFolder + "\\stdafx.h", "#include <velkast.h>\r\n#include \"" + name + ".h\"\r\n");
        WriteFile(classFolder + "\\" + name + ".h", ReadFile(imported.design.definitionFile));
        WriteFile(classFolder + "\\" + name + ".cpp", ReadFile(imported.design.implementationFile));
        sources += " " + name + "/" + name + ".cpp";
    }
    const velkast::testing::CapturedRun compiled =
        RunTool("g++", "-fsyntax-only -Wall -Werror -I" + std::string(CLASSLIB_INCLUDE) + sources, folder + "\\as-is");
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

// The names the script of the fixture's dialog 100 gives its controls, as
// the script import hands them to the reader: a repeated name carries its
// position.
void LookUpScriptName(std::string& result, int, int controlIndex, void*)
{
    static const char* const names[] = {"IDC_STATIC",   "IDC_NAME",     "IDC_CHECK",    "IDC_STATIC3",
                                        "IDC_OPTION1",  "IDC_OPTION2",  "IDC_LIST",     "IDC_KIND",
                                        "IDC_HSCROLL",  "IDC_VSCROLL",  "IDC_STATIC10", "IDC_STATIC11",
                                        "IDC_STATIC12", "IDC_STATIC13", "IDC_STATIC14", "IDC_DISABLED",
                                        "IDOK",         "IDCANCEL"};
    result = controlIndex < static_cast<int>(std::size(names)) ? names[controlIndex] : "";
}

// A dialog imported from a script names its controls after the script's
// identifiers, but not after IDOK and IDCANCEL, which the Windows headers
// define as numbers: the class that the designer's save fills compiles.
TEST_F(ImportedFormsTest, AScriptsControlsAreNamedByItsIdentifiersSaveTheCommandIdentifiers)
{
    WindowsDialogPlatform platform;
    velkast::resimport::ResFileReader reader(platform);
    ASSERT_TRUE(reader.Load(RESIMPORT_FIXTURE_RES)) << reader.ErrorText();
    reader.SetNameLookup(LookUpScriptName, 0);
    int index = 0;
    while (index < reader.GetCount() && reader.GetName(index) != "DLG_100")
        ++index;
    ASSERT_LT(index, reader.GetCount());
    const std::string classFolder = folder + "\\named";
    CreateDirectoryA(classFolder.c_str(), 0);
    ImportedDesign imported;
    const std::string base = classFolder + "\\CNamedControls";
    imported.design = {base + ".form", base + ".dtx", "CNamedControls", base + ".cpp", base + ".h", "VelkDialog"};
    const std::string xml = reader.WriteDialogXml(imported.design, reader.GetOffset(index), index);
    ASSERT_NE(xml, "") << reader.ErrorText();
    TransformDesign(imported.recorder, xml.c_str(), imported.design.formFile.c_str(), imported.design.dtxFile.c_str(),
                    imported.design.implementationFile.c_str(), imported.design.definitionFile.c_str());
    DeleteFileA(xml.c_str());

    designpad::Surface surface;
    designpad::FormDocument document(surface);
    const designpad::Bytes side(4, 0);
    ASSERT_TRUE(document.ReadForm(ReadFile(imported.design.formFile), designpad::ByteView(side)));
    std::vector<std::string> names;
    for (std::int64_t site = 0; site < document.Sites().Count(); ++site)
        names.push_back(document.Sites().Item(site)->GetName());
    EXPECT_NE(std::find(names.begin(), names.end(), "IDC_NAME"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "IDC_STATIC10"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "IDOK"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "IDCANCEL"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Ctrl_16"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Ctrl_17"), names.end());

    std::string header = ReadFile(imported.design.definitionFile);
    std::string implementation = ReadFile(imported.design.implementationFile);
    ASSERT_TRUE(SaveFormClass(ReadFile(imported.design.formFile), "CNamedControls", header, implementation));
    WriteFile(base + ".h", header);
    WriteFile(base + ".cpp", implementation);
    WriteFile(classFolder + "\\stdafx.h", "#include <velkast.h>\r\n#include \"CNamedControls.h\"\r\n");
    const velkast::testing::CapturedRun compiled = RunTool(
        "g++", "-fsyntax-only -Wall -Werror -I" + std::string(CLASSLIB_INCLUDE) + " CNamedControls.cpp", classFolder);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << header << implementation;
}

// One control, a form's or a dialog's, in the report of the program.
struct ReportedForm
{
    bool created = false;
    SIZE client = {0, 0};
    std::map<std::string, RECT> controls; // and shapes, by name
    std::vector<std::pair<int, RECT>> items; // the dialog's, in template order
    bool dialogCreated = false;
    SIZE dialogClient = {0, 0};
};

std::map<std::string, ReportedForm> ReadReport(const std::string& path)
{
    std::map<std::string, ReportedForm> forms;
    std::istringstream lines(ReadFile(path));
    std::string line;
    ReportedForm* pForm = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string what, name;
        RECT rect = {0, 0, 0, 0};
        words >> what >> name;
        if (what == "FORM") {
            pForm = &forms[name];
            words >> pForm->created >> pForm->client.cx >> pForm->client.cy;
        } else if (what == "DIALOG" && pForm) {
            words >> pForm->dialogCreated >> pForm->dialogClient.cx >> pForm->dialogClient.cy;
        } else if (pForm && (words >> rect.left >> rect.top >> rect.right >> rect.bottom)) {
            if (what == "ITEM")
                pForm->items.emplace_back(std::stoi(name), rect);
            else
                pForm->controls[name] = rect;
        }
    }
    return forms;
}

// Where the dialog manager put the control at that template position: the
// item there when it made every control, else the one item with its
// identifier; none for a control it cannot make (an ActiveX control).
const RECT* DialogItemOf(const ReportedForm& form, const DialogXml& xml, size_t position)
{
    const int id = static_cast<int>(xml.controls[position].Number("BINARY_ID"));
    if (form.items.size() == xml.controls.size())
        return (form.items[position].first & 0xFFFF) == id ? &form.items[position].second : 0;
    const RECT* pFound = 0;
    for (const auto& [itemId, rect] : form.items) {
        if ((itemId & 0xFFFF) != id)
            continue;
        if (pFound)
            return 0;
        pFound = &rect;
    }
    return pFound;
}

void ExpectNear(const RECT& actual, const RECT& expected, bool compareSize, const std::string& where)
{
    EXPECT_NEAR(actual.left, expected.left, 1) << where;
    EXPECT_NEAR(actual.top, expected.top, 1) << where;
    if (!compareSize)
        return;
    EXPECT_NEAR(actual.right - actual.left, expected.right - expected.left, 1) << where;
    EXPECT_NEAR(actual.bottom - actual.top, expected.bottom - expected.top, 1) << where;
}

// The forms after the designer's save, their resources as the builder
// writes them into a project's script beside the fixture's dialogs, and a
// program of the class library that reports where its windows put every
// control (see program/ImportedFormsProgram.cpp). The factors truncate
// where the dialog manager rounds: one pixel either way.
TEST_F(ImportedFormsTest, AProgramOfTheImportedFormsPutsEachControlWhereTheDialogManagerDoes)
{
    const std::string program = folder + "\\program";
    CreateDirectoryA(program.c_str(), 0);
    std::string headers = "#include <velkast.h>\r\n#include \"ImportedControls.h\"\r\n";
    std::string resources = "#include \"dialogs.rc\"\r\n";
    std::string forms, objects;
    const std::string programSources = RESIMPORT_PROGRAM_SOURCES;
    std::string sources = " " + programSources + "/program/ImportedFormsProgram.cpp " + programSources + "/DialogLayout.cpp";
    for (const auto& [name, imported] : designs) {
        std::string header = ReadFile(imported.design.definitionFile);
        std::string implementation = ReadFile(imported.design.implementationFile);
        ASSERT_TRUE(SaveFormClass(ReadFile(imported.design.formFile), name, header, implementation)) << name;
        WriteFile(program + "\\" + name + ".h", header);
        WriteFile(program + "\\" + name + ".cpp", implementation);
        CopyFileA(imported.design.formFile.c_str(), (program + "\\" + name + ".form").c_str(), FALSE);
        CopyFileA(imported.design.dtxFile.c_str(), (program + "\\" + name + ".dtx").c_str(), FALSE);
        headers += "#include \"" + name + ".h\"\r\n";
        resources += name + " FORM \"" + name + ".form\"\r\n" + name + " FORMDATA \"" + name + ".dtx\"\r\n";
        const std::string dialog = name.rfind("DLG_", 0) == 0 ? "MAKEINTRESOURCEA(" + name.substr(4) + ")" : "\"" + name + "\"";
        forms += "FORM(" + name + ", " + dialog + ")\r\n";
        sources += " " + name + ".cpp";
        objects += " " + name + ".o";
    }
    WriteFile(program + "\\stdafx.h", headers);
    WriteFile(program + "\\program.rc", resources);
    WriteFile(program + "\\forms.inc", forms);

    const std::string includes =
        " -I. -I" + programSources + "/program -I" + programSources + " -I" + std::string(CLASSLIB_INCLUDE);
    const velkast::testing::CapturedRun script =
        RunTool("windres", "-I " + std::string(RESIMPORT_FIXTURE_SCRIPTS) + " program.rc -O coff -o resources.o", program);
    ASSERT_EQ(script.exitCode, 0) << script.output;
    const velkast::testing::CapturedRun compiled = RunTool("g++", "-c -Wall" + includes + sources, program);
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output;
    const velkast::testing::CapturedRun linked =
        RunTool("g++", "-static -mwindows -o ImportedForms.exe ImportedFormsProgram.o DialogLayout.o" + objects +
                           " resources.o " + std::string(CLASSLIB_ARCHIVE) + " -lole32 -loleaut32 -luuid -lcomctl32 -lgdi32 -luser32",
                program);
    ASSERT_EQ(linked.exitCode, 0) << linked.output;

    const std::string report = program + "\\report.txt";
    EXPECT_EQ(velkast::testing::RunProgram(Wide("\"" + program + "\\ImportedForms.exe\" report " + report)), 0);
    const std::map<std::string, ReportedForm> reported = ReadReport(report);
    for (const auto& [name, imported] : designs) {
        ASSERT_TRUE(reported.count(name)) << name;
        const ReportedForm& form = reported.at(name);
        ASSERT_TRUE(form.created) << name;
        ASSERT_TRUE(form.dialogCreated) << name;
        EXPECT_NEAR(form.client.cx, form.dialogClient.cx, 1) << name;
        EXPECT_NEAR(form.client.cy, form.dialogClient.cy, 1) << name;
        for (size_t i = 0; i < imported.xml.controls.size(); ++i) {
            const DialogXmlElement& control = imported.xml.controls[i];
            if (!Imports(control))
                continue;
            const std::string control_name = "Ctrl_" + std::to_string(i);
            const std::string where = name + " " + control_name;
            const auto shown = form.controls.find(control_name);
            ASSERT_NE(shown, form.controls.end()) << where;
            const RECT* pItem = DialogItemOf(form, imported.xml, i);
            const RECT written = {control.numbers.at("X"), control.numbers.at("Y"),
                                  control.numbers.at("X") + control.numbers.at("CX"),
                                  control.numbers.at("Y") + control.numbers.at("CY")};
            ExpectNear(shown->second, pItem ? *pItem : written, !SizesItself(control) || !pItem, where);
        }
    }
}

} // namespace
