// The frame of the native tests.
#include "NativeLibrary.h"

#include "TextFileBuffer.h"
#include "UtilsPaths.h"
#include "mdlINIFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cbuilder::testing {

namespace {

// Gives each test a private folder and a library state whose collaborators the test can inspect
// afterwards. SetUp creates the folder, moves the system, message and document objects into
// library_ and keeps plain pointers to them; a test then opens a project and installs the
// templates it needs, and TearDown deletes the folder. Windows and editors handed to the builder
// are thin forwarding objects that share ownership of the recording one, so what was done through
// them can still be read after the builder has destroyed its copy.
class ViewOfWindow : public CodeWindow {
public:
    explicit ViewOfWindow(std::shared_ptr<RecordingWindow> window) : window_(std::move(window)) {}
    bool Visible() override { return window_->Visible(); }
    Editor& tBox() override { return window_->tBox(); }
    void SaveFile() override { window_->SaveFile(); }

private:
    std::shared_ptr<RecordingWindow> window_;
};

} // namespace

std::unique_ptr<CodeWindow> RecordingDocuments::GetOpenFile(const std::string& fileName)
{
    // The lookup is an exact match on the map key, so a test must register the window under the
    // very spelling the builder will ask for.
    auto found = openWindows.find(fileName);
    if (found == openWindows.end())
        return nullptr;
    return std::make_unique<ViewOfWindow>(found->second);
}

std::string EditorView::SelText() { return editor_->SelText(); }
void EditorView::SetSelText(const std::string& text) { editor_->SetSelText(text); }
void EditorView::ReplaceTextArea(const std::string& areaStart, const std::string& areaEnd, const std::string& replacement)
{
    editor_->ReplaceTextArea(areaStart, areaEnd, replacement);
}
bool EditorView::Dirty() { return editor_->Dirty(); }
void EditorView::SetFreezeUpdate(bool freeze) { editor_->SetFreezeUpdate(freeze); }
std::int32_t EditorView::GetLineCount() { return editor_->GetLineCount(); }
std::string EditorView::Line(std::int32_t lineNumber) { return editor_->Line(lineNumber); }
void EditorView::SetLine(std::int32_t lineNumber, const std::string& text) { editor_->SetLine(lineNumber, text); }
void EditorView::DeleteLine(std::int32_t lineNumber) { editor_->DeleteLine(lineNumber); }
std::int32_t EditorView::LineNum() { return editor_->LineNum(); }
void EditorView::SetLineNum(std::int32_t lineNumber) { editor_->SetLineNum(lineNumber); }
std::int32_t EditorView::Col() { return editor_->Col(); }
void EditorView::SetCol(std::int32_t column) { editor_->SetCol(column); }
void EditorView::GotoLine(std::int32_t lineNumber) { editor_->GotoLine(lineNumber); }
void EditorView::SetSelection(std::int32_t startLine, std::int32_t startColumn, std::int32_t endLine,
                              std::int32_t endColumn, bool update)
{
    editor_->SetSelection(startLine, startColumn, endLine, endColumn, update);
}
void EditorView::Refresh() { editor_->Refresh(); }
bool EditorView::Find(const std::string& findString, bool matchWhole, bool matchCase, bool goDown)
{
    return editor_->Find(findString, matchWhole, matchCase, goDown);
}
bool EditorView::Save() { return editor_->Save(); }

std::unique_ptr<Editor> RecordingDocuments::GetFile_Saved(const std::string&)
{
    // The failure flag is tested first, so it wins even when savedEditor is set. The file name
    // plays no part in the answer.
    if (failGetFileSaved)
        throw std::runtime_error("Object required");
    if (!savedEditor)
        return nullptr;
    return std::make_unique<EditorView>(savedEditor);
}

void NativeLibraryTest::SetUp()
{
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string;
    // afterwards it holds the name of the folder that was created.
    std::string pattern = (std::filesystem::temp_directory_path() / "cbuilder-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    // The closing slash matters because names are appended to the folder without a separator, here
    // and in Path.
    linuxFolder_ = pattern + "/";
    folder_ = PosixSystem::WindowsPath(linuxFolder_);
    std::filesystem::create_directories(linuxFolder_ + "builder");

    auto os = std::make_unique<PosixSystem>(CBUILDER_RESOURCE_DIR);
    // The plain pointer is taken before ownership moves to library_; it stays valid as long as
    // library_ holds the object.
    os_ = os.get();
    auto messages = std::make_unique<RecordingMessages>();
    messages_ = messages.get();
    auto documents = std::make_unique<RecordingDocuments>();
    documents_ = documents.get();
    library_.builderFolder = folder_ + "builder";
    // The buffer must be built before os is moved from, since *os would then dereference null.
    // Moving the unique_ptr leaves the object where it is, so a reference to it stays good.
    library_.file = std::make_unique<TextFileBuffer>(*os);
    library_.os = std::move(os);
    library_.messages = std::move(messages);
    library_.documents = std::move(documents);
}

void NativeLibraryTest::TearDown()
{
    // With an error_code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code error;
    std::filesystem::remove_all(linuxFolder_, error);
}

void NativeLibraryTest::WriteFile(const std::string& name, const std::string& content)
{
    // An ofstream does not create folders, so the parents are made first. The name is a full
    // Windows-form name, usually from Path.
    std::filesystem::create_directories(std::filesystem::path(Native(name)).parent_path());
    std::ofstream(Native(name), std::ios::binary) << content;
}

std::string NativeLibraryTest::ReadFile(const std::string& name)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file; use Exists
    // to tell them apart.
    std::ifstream in(Native(name), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool NativeLibraryTest::Exists(const std::string& name)
{
    return std::filesystem::exists(Native(name));
}

MemoryProject& NativeLibraryTest::OpenProject(const std::string& projectFile)
{
    auto project = std::make_unique<MemoryProject>(Path(projectFile));
    project_ = project.get();
    // Opening a second project destroys the first, so references returned earlier must not be used
    // after this.
    library_.projectTree = std::move(project);
    return *project_;
}

MemoryProject& NativeLibraryTest::OpenSampleProject()
{
    // Without an overwrite option copy throws when a file is already there, so call this once per
    // test and before writing files of the same names.
    std::filesystem::copy(std::string(CBUILDER_TEST_DATA_DIR) + "/sample", linuxFolder_,
                          std::filesystem::copy_options::recursive);
    MemoryProject& project = OpenProject("sample.vkp");
    project.AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    project.AddStored("View.cpp", FILETYPE_IMPLEMENTATION);
    project.AddStored("stdafx.cpp", FILETYPE_IMPLEMENTATION);
    project.AddStored("stdafx.h", FILETYPE_DEFINITION);
    project.AddStored("include\\App.h", FILETYPE_DEFINITION);
    project.AddStored("MainForm.form", FILETYPE_FORM);
    project.AddStored("exports.def", FILETYPE_NOPARSE);
    return project;
}

std::string NativeLibraryTest::TestData(const std::string& relativePath)
{
    std::ifstream in(std::string(CBUILDER_TEST_DATA_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void NativeLibraryTest::InstallAllTemplates()
{
    for (const char* name : {"Compiler/MS/MSCL Makefile Script.txt", "Compiler/MS/MSDEV DSP Template2.txt",
                             "Compiler/BORLAND/BORLAND Makefile Script.txt", "Compiler/GCC/GCC Makefile Script.txt",
                             "Compiler/mingw/Mingw Makefile Script.txt"})
        InstallTemplate(name);
}

void NativeLibraryTest::InstallTemplate(const std::string& relativePath, const std::string& targetName)
{
    std::string source = std::string(CBUILDER_DATA_DIR) + "/galery/" + relativePath;
    // "Compiler/GCC/GCC Makefile Script.txt" ends up as "\galery\Compiler\GCC\GCC Makefile
    // Script.txt" below the builder folder. Slashes in an explicit target name are turned as well.
    std::string target = targetName.empty() ? library_.builderFolder + "\\galery\\" + relativePath : targetName;
    for (char& c : target)
        if (c == '/')
            c = '\\';
    std::ifstream in(source, std::ios::binary);
    // A failed ASSERT returns from this helper only; the calling test or loop carries on.
    ASSERT_TRUE(in) << source;
    std::ostringstream content;
    content << in.rdbuf();
    WriteFile(target, content.str());
}

void NativeLibraryTest::SetCompilerOption(const std::string& compiler)
{
    SaveOption(library_, OPTION_COMPILER, compiler);
}

std::vector<std::string> NativeLibraryTest::MessageTexts() const
{
    // Holds the texts passed to Show, in order and without their icons. Errors reported through
    // ReportUnexpectedError are collected in messages_->errors instead.
    std::vector<std::string> texts;
    for (const RecordingMessages::Shown& shown : messages_->shown)
        texts.push_back(shown.text);
    return texts;
}

} // namespace cbuilder::testing
