// The frame of the project wizards' tests under Wine.
#include "ProjectWizardFixture.h"

#include "ProcessStart.h"
#include "WizardPlaceholders.h"
#include "WrittenFileKind.h"
#include "XML2T.h"

#include "CCompiler.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"

#include "Bstr.h"
#include "ComPtr.h"

#include <msxml2.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace cbuilder::win::testing {

using velkast::com::AnsiFromWide;
using velkast::com::Bstr;
using velkast::com::ComPtr;
using velkast::com::WideFromAnsi;

namespace {

// Runs a project wizard's records, completes and builds the project they give, and starts the
// built form program. Generate turns a type's wizdata.xml and a fixture of variables into files in
// the project folder and returns their paths. OpenWrittenProject takes those paths into a new
// project, and BuildProject then runs the make command on it; Build chains the two. The document
// helpers record failures without ending the test, so a later step still runs after one. The
// methods share projectFolder_, which SetUp must fill first.
const std::string fixtures = CODEGEN_TEST_DATA;

// The DOMDocument the wizard engine works with.
const CLSID kDOMDocument = {0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// Loads synchronously: with async off, load returns only after parsing, so the caller can select
// nodes at once. A failed load is recorded with its path, and the document is returned all the
// same.
ComPtr<IXMLDOMDocument> LoadXml(const std::string& path)
{
    ComPtr<IXMLDOMDocument> document;
    EXPECT_EQ(CoCreateInstance(kDOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                               document.ReceiveVoid()),
              S_OK);
    document->put_async(VARIANT_FALSE);
    VARIANT url;
    url.vt = VT_BSTR;
    // The VARIANT only borrows this string, so location must live until load returns and the
    // VARIANT itself is never cleared.
    Bstr location(WideFromAnsi("file://" + path));
    url.bstrVal = location.Get();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->load(url, &loaded);
    EXPECT_EQ(loaded, VARIANT_TRUE) << path;
    return document;
}

// Gives the first match, or a null pointer when the pattern matches nothing; TextOf accepts that
// null.
ComPtr<IXMLDOMNode> SelectNode(IXMLDOMNode* from, const std::wstring& pattern)
{
    ComPtr<IXMLDOMNode> node;
    from->selectSingleNode(Bstr(pattern).Get(), node.Receive());
    return node;
}

// A null node leaves the BSTR null, which COM treats as an empty string, so an absent element
// reads as empty text. get_text hands over a string the caller must free, hence Attach.
std::wstring TextOf(IXMLDOMNode* node)
{
    BSTR text = nullptr;
    if (node)
        node->get_text(&text);
    return std::wstring(Bstr::Attach(text).View());
}


// The visible top-level window of a process, once it shows one.
HWND WaitForWindowOf(DWORD processId)
{
    // Travels through the LPARAM, since a callback passed to EnumWindows can't capture local
    // variables.
    struct Search {
        DWORD processId;
        HWND found;
    } search = {processId, nullptr};
    // The program needs time to create its window, so the search repeats every 50 ms, at most
    // about 1200 rounds in 60 seconds. Null means the time ran out.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!search.found && std::chrono::steady_clock::now() < end) {
        EnumWindows(
            [](HWND window, LPARAM parameter) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(parameter);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == s.processId && IsWindowVisible(window))
                    s.found = window;
                // FALSE ends the enumeration at the first match, so a later window of the same
                // process can't replace it.
                return !s.found;
            },
            reinterpret_cast<LPARAM>(&search));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return search.found;
}

} // namespace

void ProjectWizardTest::SetUp()
{
    BuilderTest::SetUp();
    // The trailing backslash belongs to the value: file names are appended to it directly.
    projectFolder_ = Path("new project #1\\");
    std::filesystem::create_directories(projectFolder_);
    SetCompilerOption("MINGW");
}

std::vector<std::string> ProjectWizardTest::Generate(const std::string& type, const std::string& fixture)
{
    const std::string typeFolder = builderFolder + "\\galery\\Project wizards\\" + type + "\\";
    ComPtr<IXMLDOMDocument> variables = LoadXml(fixtures + "\\project-wizards\\" + fixture);
    // Must precede the loop: both the target names and the transformed sheets read the folder from
    // this document.
    SelectNode(variables.Get(), L"/VARIABLES/PROJ_DIR")->put_text(Bstr(WideFromAnsi(projectFolder_)).Get());
    // A placeholder's path is taken below the root element, so PROJ_DIR reads /VARIABLES/PROJ_DIR.
    // An unknown one gives empty text.
    const velkast::codegen::VariableLookup lookup = [&](std::wstring_view path) {
        return TextOf(SelectNode(variables.Get(), L"/VARIABLES/" + std::wstring(path)).Get());
    };
    ComPtr<IXMLDOMDocument> description = LoadXml(typeFolder + "wizdata.xml");
    ComPtr<IXMLDOMNodeList> records;
    description->selectNodes(Bstr(L"/WIZARD_DATA/FILES/FILE").Get(), records.Receive());
    std::vector<std::string> written;
    // nextNode answers S_FALSE with a null node after the last record, which ends the loop.
    for (ComPtr<IXMLDOMNode> record; records->nextNode(record.Receive()) == S_OK && record;) {
        const std::wstring kind = TextOf(SelectNode(record.Get(), L"TYPE").Get());
        const std::string source = typeFolder + AnsiFromWide(TextOf(SelectNode(record.Get(), L"SOURCE").Get()));
        const std::string target =
            AnsiFromWide(velkast::codegen::ExpandPlaceholders(TextOf(SelectNode(record.Get(), L"TARGET").Get()), lookup));
        // Only COPY takes the source as it is, overwriting an existing target. Any other kind is
        // handled as a style sheet applied to the variables.
        if (kind == L"COPY") {
            EXPECT_TRUE(CopyFileA(source.c_str(), target.c_str(), FALSE)) << source;
        } else {
            ComPtr<IXMLDOMDocument> sheet = LoadXml(source);
            BSTR output = nullptr;
            EXPECT_EQ(variables->transformNode(sheet.Get(), &output), S_OK) << source;
            WriteFile(target, AnsiFromWide(velkast::codegen::XML2T(Bstr::Attach(output).View())));
        }
        written.push_back(target);
    }
    return written;
}

velkast::testing::CapturedRun ProjectWizardTest::Build(const std::string& projectName,
                                                     const std::vector<std::string>& written)
{
    OpenWrittenProject(projectName, written);
    return BuildProject();
}

void ProjectWizardTest::OpenWrittenProject(const std::string& projectName, const std::vector<std::string>& written)
{
    folder_ = projectFolder_;
    NewProject(projectName + ".vkp");
    for (const std::string& file : written) {
        const velkast::codegen::WrittenFileKind kind = velkast::codegen::KindOfWrittenFile(file);
        if (kind.fileType) {
            // A file whose kind has type 0 stays on disk but is not added to the project tree.
            EXPECT_TRUE(library_.projectTree->files().Add(file, kind.fileType)) << file;
        }
    }
    EXPECT_TRUE(library_.projectTree->Save());
    MakeMakefile(library_);
    CreateRESOURCEFile(library_);
    CreateSTDAFXFile(library_, *library_.projectTree);
}

velkast::testing::CapturedRun ProjectWizardTest::BuildProject()
{
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
    const std::string configuration = compiler->LoadDefaultConfig();
    // As the build command: the tool folder, with the compiler's run-time
    // libraries, becomes the path, which the programs started later inherit.
    compiler->BeforeCompile();
    return velkast::testing::RunCapturingOutput(WideFromAnsi(compiler->MakeCommand + " cfg=\"" + configuration + "\""),
                                                WideFromAnsi(projectFolder_));
}

std::wstring ProjectWizardTest::RunFormProgram(const std::string& program)
{
    STARTUPINFOW startup = {sizeof(startup)};
    PROCESS_INFORMATION process = {};
    // The quotes keep a path with blanks, such as one in the project folder, together as one
    // program name.
    std::wstring commandLine = L"\"" + WideFromAnsi(program) + L"\"";
    if (!velkast::testing::StartProcess(commandLine, WideFromAnsi(projectFolder_).c_str(), startup, process)) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }
    CloseHandle(process.hThread);
    std::wstring caption;
    if (HWND window = WaitForWindowOf(process.dwProcessId)) {
        wchar_t text[256] = {};
        GetWindowTextW(window, text, 256);
        caption = text;
        HWND close = FindWindowExW(window, nullptr, nullptr, L"Close");
        EXPECT_TRUE(close);
        // Posting returns at once instead of waiting for the other process. Without a direct child
        // captioned "Close", the window itself is asked to close.
        PostMessageW(close ? close : window, close ? BM_CLICK : WM_CLOSE, 0, 0);
    } else {
        ADD_FAILURE() << program << " shows no window";
        // Ends the program here, as nothing else would, so the wait below doesn't use up its full
        // minute.
        TerminateProcess(process.hProcess, 1);
    }
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    CloseHandle(process.hProcess);
    return caption;
}

} // namespace cbuilder::win::testing
