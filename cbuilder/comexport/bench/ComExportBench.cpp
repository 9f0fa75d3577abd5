// The COM export benchmark: a program, not a test. It writes a MinGW DLL
// project of 40 exported classes of 15 members each, with the real CodeScan
// control as the project model, real Hilitor controls behind a document
// manager of its own (as the IDE opens files for the builder, unseen) and
// Scanrep's TypeLib, and times with the builder's tool bridge:
//  - the build step with nothing newer beside make finding the built project
//    up to date (goal: no more than 1 times make's time);
//  - the build step regenerating all 40 classes (the library made older than
//    every source) beside make compiling the project's sources from clean
//    (goal: no more than 0.25 times make's time).
// Each figure is the median of three rounds; the first build step, which
// inserts every block, is printed too.
#include "CCompiler.h"
#include "CodeScanProject.h"
#include "ComExportStep.h"
#include "IdeDocuments.h"
#include "LibraryState.h"
#include "MessageBoxes.h"
#include "ScanrepFile.h"
#include "UtilsFiles.h"
#include "WindowsSystem.h"
#include "clsOLEClasses.h"
#include "mdlBuild.h"
#include "mdlINIFile.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "Programs.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace cbuilder;

constexpr int kClasses = 40;
// Has to stay at least 1, because Median reads an element of the list without testing for an empty
// one. With 3 the middle value is a figure that was really measured.
constexpr int kRounds = 3;
// MakeDll saves the settings under this name and RunMake hands the same name to make as cfg, so
// both have to use this constant.
constexpr const char* kConfiguration = "MINGW32-Debug";

// The IDE's document manager as the builder sees it when it edits files no
// window shows: each opened in an editor control of a hidden window, saved
// when changed and closed on release, when the class tree parses it again,
// as the IDE's does once a window saved.
class HiddenEditors : public DocumentManager {
public:
    // Keeps only a reference, so the project's file list has to outlive this manager.
    explicit HiddenEditors(ProjectFiles& files) : files_(files) {}
    // Editors still open at this point are closed without being saved; within this class only
    // ReleaseForm saves.
    ~HiddenEditors() override
    {
        for (auto& [name, hosted] : open_)
            Close(hosted);
    }
    std::unique_ptr<CodeWindow> GetOpenFile(const std::string&) override { return nullptr; }
    // The order matters: the text is saved first, so that UpdateFile reads the new contents from
    // disk, and the control is closed last. A name that was never opened, or was already released,
    // is ignored.
    void ReleaseForm(const std::string& fileName) override
    {
        auto found = open_.find(fileName);
        if (found == open_.end())
            return;
        win::DispatchEditor editor(found->second.editor);
        if (editor.Dirty())
            editor.Save();
        // What the builder saved, the class tree parses again.
        if (std::shared_ptr<ProjectFile> file = files_.FindFile(fileName))
            file->UpdateFile();
        // Hosted has no destructor of its own, so erasing the entry without this call would leave
        // the hidden window behind. It comes before the erase because found->second is gone
        // afterwards.
        Close(found->second);
        open_.erase(found);
    }
    // The first request for a name creates the control and loads the file; later ones, until
    // ReleaseForm, get the same control and so see edits not yet saved. The name is compared
    // exactly, so another spelling of the same path would open a second editor.
    std::unique_ptr<Editor> GetFile_Saved(const std::string& fileName) override
    {
        // Indexing inserts an empty entry for a new name, and its null site is what tells the code
        // below that the control is still to be made.
        Hosted& hosted = open_[fileName];
        if (!hosted.site) {
            // Created without WS_VISIBLE and never shown; it only gives the control a parent
            // window to be activated in.
            hosted.host = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
            hosted.site = velkast::activex::ControlSite::Make<velkast::activex::ControlSite>();
            hosted.site->CreateControl(L"HILITOR.HilitorCtrl");
            hosted.site->Activate(hosted.host, {0, 0, 380, 280});
            hosted.editor = velkast::com::DispatchDriver(hosted.site->Dispatch());
            // Loading belongs to the creation branch: done on each request, it would replace the
            // edits the builder has made so far.
            hosted.editor.Call(L"Load", {velkast::com::Variant(std::wstring_view(velkast::com::WideFromAnsi(fileName)))});
        }
        return std::make_unique<win::DispatchEditor>(hosted.editor);
    }
    void PresentHelpFile(std::int32_t, const std::string&) override {}
    void SetStatusText(const std::string&, std::int32_t) override {}
    void PresentToUser(const std::string&, std::int32_t) override {}
    // Keeps just the latest text, which main prints beside the time of the pass that produced it.
    void PrintOutput(const std::string& text) override { lastLine = text; }
    void ShowOutputWindow() override {}
    void ClearOutputWindow() override {}
    std::int64_t GetMainWindow() override { return 0; }

    std::string lastLine;

private:
    struct Hosted {
        HWND host = nullptr;
        velkast::com::ComPtr<velkast::activex::ControlSite> site;
        velkast::com::DispatchDriver editor;
    };
    // Lets go of the control from the inside out: first the dispatch reference, then the site, and
    // the window that hosts them last. The tests let it run on an entry that was only partly
    // filled.
    static void Close(Hosted& hosted)
    {
        hosted.editor = velkast::com::DispatchDriver();
        if (hosted.site)
            hosted.site->Close();
        if (hosted.host)
            DestroyWindow(hosted.host);
    }

    ProjectFiles& files_;
    std::map<std::string, Hosted> open_;
};

void Write(const std::string& name, const std::string& text)
{
    // Binary mode keeps the "\r\n" of the callers as it is; text mode on Windows would turn it
    // into "\r\r\n".
    std::ofstream(name, std::ios::binary) << text;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A class of five properties (get and put), four methods and an event.
void WriteClass(const std::string& folder, int number)
{
    const std::string name = "CUnit" + std::to_string(number);
    std::vector<std::string> header = {"class " + name + " : public VelkCOMServerItem", "{", "public:"};
    std::vector<std::string> source = {"#include \"stdafx.h\"", ""};
    for (int property = 1; property <= 5; ++property) {
        const std::string p = "Value" + std::to_string(property);
        // Getter and setter share one name and differ only in their parameter, long* against long,
        // so they are ordinary C++ overloads.
        header.push_back("\tCOM_EXPORT_PROPGET HRESULT " + p + "(long* outValue);");
        header.push_back("\tCOM_EXPORT_PROPLET HRESULT " + p + "(long NewValue);");
        source.insert(source.end(), {"HRESULT " + name + "::" + p + "(long* outValue)", "{", "\t*outValue = m_" + p + ";",
                                     "\treturn S_OK;", "}",
                                     "HRESULT " + name + "::" + p + "(long NewValue)", "{", "\tm_" + p + " = NewValue;",
                                     "\treturn S_OK;", "}"});
    }
    for (int method = 1; method <= 4; ++method) {
        const std::string m = "Sum" + std::to_string(method);
        header.push_back("\tCOM_EXPORT long " + m + "(long a, short b, char* text);");
        source.insert(source.end(), {"long " + name + "::" + m + "(long a, short b, char* text)", "{",
                                     "\treturn a + b + (text ? 1 : 0);", "}"});
    }
    header.push_back("\tCOM_EVENT void Changed(long count, char* text);");
    // The parms bytes describe the arguments that follow them in the FireEvent call, in the same
    // order: VT_I4 for count, VT_BSTR for the converted text, then a closing 0. A change to the
    // event's parameters has to be made in the declaration, the bytes and the arguments alike.
    source.insert(source.end(), {"void " + name + "::Changed(long count, char* text)", "{",
                                 "static BYTE parms[] = {VT_I4,VT_BSTR,0};", "\tUSES_CONVERSION;",
                                 "\tFireEvent(DISPID_Changed, DISPATCH_METHOD, VT_VOID, NULL, parms,count,"
                                 "SysAllocString(STRING2OLE(text)));",
                                 "}"});
    header.push_back("protected:");
    for (int property = 1; property <= 5; ++property)
        header.push_back("\tlong m_Value" + std::to_string(property) + ";");
    header.push_back("};");
    Write(folder + "Unit" + std::to_string(number) + ".h", Lines(header));
    Write(folder + "Unit" + std::to_string(number) + ".cpp", Lines(source));
}

// Writes all the sources to disk before it adds any to the project, because main has turned
// AsyncLoad off and a file is parsed while it is being added.
void WriteProject(LibraryState& library, const std::string& folder)
{
    // Collects the include of every unit header, so each source needs stdafx.h alone to see all
    // the classes.
    std::string includes = "#include <velkast.h>\r\n";
    for (int number = 1; number <= kClasses; ++number) {
        WriteClass(folder, number);
        includes += "#include \"Unit" + std::to_string(number) + ".h\"\r\n";
    }
    Write(folder + "stdafx.h", includes + "#include \"Bench.h\"\r\n");
    Write(folder + "stdafx.cpp", "#include \"stdafx.h\"\r\n");
    Write(folder + "Bench.h", "class Bench : public VelkApplication\r\n{\r\npublic:\r\n\tvirtual BOOL InitInstance();\r\n"
                              "\tvirtual const VelkClassEntry* GetClassTable();\r\n};\r\n");
    // Bench.h declares GetClassTable, but the text written here has no body for it and leaves the
    // COM EXPORT DATA section empty. Main therefore runs the build step once before the first
    // make.
    Write(folder + "Bench.cpp", "#include \"stdafx.h\"\r\n\r\n//[[ COM EXPORT DATA\r\n//]]\r\n\r\nIMPLEMENT_DLLMAIN(Bench)\r\n"
                                "\r\nBOOL Bench::InitInstance()\r\n{\r\n\treturn TRUE;\r\n}\r\n");
    Write(folder + "resource.rc", GetResourceAsString(*library.os, "RESOURCE_FILE", "PROJECTEX"));

    ProjectFiles& files = library.projectTree->files();
    files.Add(folder + "stdafx.cpp", FILETYPE_IMPLEMENTATION);
    files.Add(folder + "Bench.cpp", FILETYPE_IMPLEMENTATION);
    for (int number = 1; number <= kClasses; ++number)
        files.Add(folder + "Unit" + std::to_string(number) + ".cpp", FILETYPE_IMPLEMENTATION);
    files.Add(folder + "stdafx.h", FILETYPE_DEFINITION);
    files.Add(folder + "Bench.h", FILETYPE_DEFINITION);
    for (int number = 1; number <= kClasses; ++number) {
        const std::string unit = "Unit" + std::to_string(number);
        files.Add(folder + unit + ".h", FILETYPE_DEFINITION);
        // Can look the class up at once because adding the header has just parsed it. The result
        // is used without a null test, so the name has to match the one WriteClass gives: Unit7.h
        // holds CUnit7.
        std::unique_ptr<ClassObject> cls = files.FindClass("C" + unit, FILETYPE_DEFINITION);
        // Marks the class as exported in the form "@@Unit7|id|id|id|3", with three newly created
        // identifiers for each class.
        cls->SetUserData("@@" + unit + "|" + library.file->CreateNewIID() + "|" + library.file->CreateNewIID() + "|" +
                         library.file->CreateNewIID() + "|3");
        // The functions are numbered from 1, so the loop includes CountFunc itself.
        for (std::int32_t index = 1; index <= cls->CountFunc(); ++index)
            cls->SetFuncUserId(cls->func(index).KeyVal, -1);
    }
    files.Add(folder + "resource.rc", FILETYPE_NOPARSE);
    library.projectTree->Save();
}

// The project a DLL, as the project properties make one.
void MakeDll(LibraryState& library)
{
    MakeMakefile(library);
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    compiler->LoadConfig(library.SettingsFileName(), kConfiguration);
    // Derives the new linker line from the loaded one, so it has to follow LoadConfig.
    compiler->LinkerCommandLine = compiler->ChangeProjectType("DLL", compiler->LinkerCommandLine, compiler->CompilerCommandLine);
    compiler->ProjectType = "DLL";
    compiler->OutputName = "bench.dll";
    compiler->SaveConfig(library.SettingsFileName(), kConfiguration);
    // Written a second time because the first makefile was made before the DLL settings were
    // saved.
    MakeMakefile(library);
    compiler->BeforeCompile();
}

// Runs make (with a target) in the project folder; its output is printed
// when it fails.
bool RunMake(const std::string& folder, const std::string& target)
{
    const std::string commandLine = "make -f MingwMakefile cfg=\"" + std::string(kConfiguration) + "\" " + target;
    const velkast::testing::CapturedRun run = velkast::testing::RunCapturingOutput(
        velkast::com::WideFromAnsi(commandLine), velkast::com::WideFromAnsi(folder));
    if (run.exitCode != 0)
        std::printf("make %s failed (%ld):\n%s\n", target.c_str(), run.exitCode, run.output.c_str());
    return run.exitCode == 0;
}

double Seconds(const std::function<void()>& work)
{
    // A steady clock cannot jump when the system time is adjusted during a long compile.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy, so sorting leaves the caller's rounds in order. Three values give index 3 /
// 2 = 1, the middle one; an even count would give the upper of the two middle ones.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    // The servers have to be registered before the class tree and the editor controls are created
    // by their program names.
    for (const wchar_t* server : {CODESCAN_OCX, SCANREP_DLL, HILITOR_OCX}) {
        if (velkast::testing::RegisterServer(server) != 0) {
            std::printf("cannot register %ls\n", server);
            return 1;
        }
    }
    // Declared ahead of the tree and the library, so it is destroyed after them and COM is still
    // there while they release their objects.
    velkast::testing::ComApartment apartment;
    const std::string folder =
        velkast::com::AnsiFromWide(velkast::testing::MakeTemporaryFolder(L"comexport-bench")) + "\\";
    // Clears what an earlier run may have left, so the first build step starts from newly written
    // sources.
    fs::remove_all(folder);
    fs::create_directories(folder + "builder");
    fs::copy(std::string(CBUILDER_DIR) + "\\galery", folder + "builder\\galery", fs::copy_options::recursive);

    velkast::com::DispatchDriver tree;
    if (velkast::com::DispatchDriver::Create(L"CodeScan.TreeView", tree) != S_OK) {
        std::printf("cannot create the class tree\n");
        return 1;
    }
    // The files are parsed as they are added, as the builder's private parser parses them.
    tree.Put(L"AsyncLoad", velkast::com::Variant(false));
    tree.Call(L"NewProject", {velkast::com::Variant(velkast::com::WideFromAnsi(folder + "bench.vkp")), 0L, 0L});
    LibraryState library;
    library.builderFolder = folder + "builder";
    library.os = std::make_unique<win::WindowsSystem>();
    library.messages = std::make_unique<win::MessageBoxes>();
    library.projectTree = std::make_unique<win::CodeScanProject>(tree.Object());
    auto documents = std::make_unique<HiddenEditors>(library.projectTree->files());
    // Taken before the pointer is moved into the library. The move changes the owner, not the
    // object's address, so the reference stays good as long as the library keeps this manager.
    HiddenEditors& editors = *documents;
    library.documents = std::move(documents);
    library.file = win::ScanrepFile::Create();
    SaveOption(library, OPTION_COMPILER, std::string("MINGW"));
    SaveOption(library, OPTION_EXEPATH, std::string(CBUILDER_DIR) + "\\tools");
    SaveOption(library, OPTION_LIBPATH, std::string(CBUILDER_DIR) + "\\mingw\\lib");
    SaveOption(library, OPTION_INCLUDEPATH, std::string(CBUILDER_DIR) + "\\mingw\\include");
    WriteProject(library, folder);
    MakeDll(library);
    const auto pass = [&] {
        comexport::win::CreateOLETypes(library, [&] { library.os->TouchFile(folder + "resource.rc"); });
    };
    // Kept out of the medians, since inserting the blocks happens only once.
    const double firstPass = Seconds(pass);
    std::printf("first build step (every block inserted): %.2f s, %s\n", firstPass, editors.lastLine.c_str());
    std::vector<double> regenerations, compiles, unchanged, upToDate;
    for (int round = 0; round < kRounds; ++round) {
        RunMake(folder, "clean");
        bool made = false;
        compiles.push_back(Seconds([&] { made = RunMake(folder, ""); }));
        // Without a complete build the later figures of the round would mean nothing, so the run
        // ends here.
        if (!made)
            return 1;
        // Uses a step object of its own to change the library's time after the compile, outside
        // the timed part; the pass that follows then has every class to regenerate.
        comexport::clsOLEClasses touched(library, comexport::win::SharedOLEParams(*library.os), {});
        touched.ExtractAllClasses(true);
        touched.TouchTLBFile();
        regenerations.push_back(Seconds(pass));
        // Copied now because the next pass overwrites lastLine before the round is printed.
        const std::string regenerated = editors.lastLine;
        // Not timed: it builds what the regeneration changed, so that the next pass finds nothing
        // newer and the make after it measures only the check.
        RunMake(folder, "");
        unchanged.push_back(Seconds(pass));
        upToDate.push_back(Seconds([&] { RunMake(folder, ""); }));
        std::printf("round %d: regenerating %.2f s (%s), compiling %.2f s; nothing newer %.2f s (%s), make up to "
                    "date %.2f s\n",
                    round + 1, regenerations.back(), regenerated.c_str(), compiles.back(), unchanged.back(),
                    editors.lastLine.c_str(), upToDate.back());
    }
    // Each series gets its own median, so the ratios below compare medians that may come from
    // different rounds.
    const double regeneration = Median(regenerations);
    const double compile = Median(compiles);
    const double nothingNewer = Median(unchanged);
    const double makeUpToDate = Median(upToDate);
    std::printf("%d classes of 15 members, median of %d rounds\n", kClasses, kRounds);
    std::printf("build step, nothing newer:       %8.2f s   make, up to date:        %8.2f s   ratio %.2f (goal: "
                "no more than 1)\n",
                nothingNewer, makeUpToDate, nothingNewer / makeUpToDate);
    std::printf("build step, regenerating all 40: %8.2f s   make, compiling sources: %8.2f s   ratio %.2f (goal: "
                "no more than 0.25)\n",
                regeneration, compile, regeneration / compile);
    // The goals are only printed; missing one does not change the exit code.
    return 0;
}
