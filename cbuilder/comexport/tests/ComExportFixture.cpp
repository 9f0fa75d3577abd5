// The frame of the COM export's native tests.
#include "ComExportFixture.h"

#include "BuilderStrings.h"
#include "ProjectManifest.h"
#include "TextFileBuffer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cbuilder::comexport::testing {

// The table is built at the first call and shared by all tests of the process, so a test must not
// count on a table of its own.
const clsOLEParams& TypeTable()
{
    static const clsOLEParams table(BuilderString);
    return table;
}

void ComExportTest::SetUp()
{
    NativeLibraryTest::SetUp();
    // The library state owns the documents; engine_ only looks at them and is good until
    // library_.documents is replaced, as the next SetUp does.
    auto documents = std::make_unique<EngineDocuments>();
    engine_ = documents.get();
    // A saved file is scanned again, so the project's line numbers and members follow what the
    // pass wrote. The callback reads parsed_ at the time of the save, which lets it serve a
    // project opened later; with no project, or a file outside it, nothing happens.
    engine_->onSaved = [this](const std::string& fileName) {
        if (std::shared_ptr<ProjectFile> file = parsed_ ? parsed_->FindFile(fileName) : nullptr)
            file->UpdateFile();
    };
    library_.documents = std::move(documents);
}

std::string ComExportTest::ComExportData(const std::string& relativePath)
{
    // Binary mode keeps the CR LF pairs for comparison byte for byte. A file that can't be opened
    // gives an empty text, not an error.
    std::ifstream in(std::string(COMEXPORT_TEST_DATA_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

ParsedProject& ComExportTest::OpenFixture(const std::string& dataFolder, const std::string& projectFile)
{
    // The copy comes first because project.txt is read from the test's folder, not from the test
    // data. A file already there under the same name makes the copy throw.
    std::filesystem::copy(std::string(COMEXPORT_TEST_DATA_DIR) + "/" + dataFolder, linuxFolder_,
                          std::filesystem::copy_options::recursive);
    auto project = std::make_unique<ParsedProject>(Path(projectFile));
    parsed_ = project.get();
    library_.projectTree = std::move(project);
    ApplyProjectManifest(*parsed_, folder_, ReadFile(Path("project.txt")));
    SetCompilerOption("MINGW");
    return *parsed_;
}

ParsedProject& ComExportTest::OpenWritten(const std::map<std::string, std::string>& files, const std::string& manifest)
{
    // The files have to be on disk before the manifest names them as the project's.
    for (const auto& [name, text] : files)
        WriteFile(Path(name), text);
    auto project = std::make_unique<ParsedProject>(Path("demo.vkp"));
    parsed_ = project.get();
    library_.projectTree = std::move(project);
    ApplyProjectManifest(*parsed_, folder_, manifest);
    SetCompilerOption("MINGW");
    InstallTemplate("Compiler/mingw/Mingw Makefile Script.txt");
    return *parsed_;
}

ParsedProject& ComExportTest::OpenLedger()
{
    OpenFixture("ledger", "ledger.vkp");
    GiveLedgerAnEarlierLibrary();
    return *parsed_;
}

void ComExportTest::GiveLedgerAnEarlierLibrary()
{
    const std::string library = Path("ledger.tlb");
    WriteFile(library, "MSFT");
    // The earliest time makes every source newer than the library, so the next pass finds the
    // classes out of date. The four bytes in the file carry no ids; those come from the reader's
    // table, which is keyed by the library's path.
    os_->SetFileTimes(library, clsOLEClasses::kEarliestFileTime);
    reader_.libraries[library] = {
        {"{8DE746C9-2D31-49F8-87BD-D32AB8E8B4A2}", {{"QueryInterface", 0x60000000}, {"Deposit", 0x60020007}}},
        {"{17376FB9-D4C4-4019-8AC9-5C5A72A06017}", {{"Changed", 0x60020011}}}};
}

std::vector<std::string> ComExportTest::FilesDifferingFrom(const std::string& dataFolder)
{
    std::vector<std::string> differing;
    for (const auto& entry : std::filesystem::directory_iterator(linuxFolder_)) {
        const std::string name = entry.path().filename().string();
        const std::filesystem::path data = std::filesystem::path(COMEXPORT_TEST_DATA_DIR) / dataFolder / name;
        // Only names found in both folders are compared. A file that exists in just one of them is
        // not reported, so an empty result doesn't prove that the folders hold the same files.
        if (entry.is_regular_file() && std::filesystem::exists(data) && ReadFile(Path(name)) != ComExportData(dataFolder + "/" + name))
            differing.push_back(name);
    }
    // A directory is listed in no fixed order, and the tests compare the names as a list.
    std::sort(differing.begin(), differing.end());
    return differing;
}

std::unique_ptr<clsOLEClasses> ComExportTest::Gather(bool ExtractCOMOnly)
{
    auto classes = std::make_unique<clsOLEClasses>(library_, TypeTable(), Services());
    classes->ExtractAllClasses(ExtractCOMOnly);
    return classes;
}

ComExportServices ComExportTest::Services(const std::string& failingCall)
{
    ComExportServices services;
    // The name of the failing call is captured by value because the writer is made later, when the
    // parameter is gone. All writers append to the same log, so the calls of several passes add up
    // until a test clears it.
    services.NewTypeLib = [this, failingCall] { return std::make_unique<RecordingTypeLib>(*os_, log_, failingCall); };
    services.BrowseHelper = &reader_;
    services.TouchResourceFile = [this] { ++resourceTouches_; };
    return services;
}

void ComExportTest::RunPass(const std::string& failingCall)
{
    // The gathered classes end with this statement; a test judges a pass by the files, the log,
    // the output and the project.
    clsOLEClasses(library_, TypeTable(), Services(failingCall)).Run();
}

void ComExportTest::LoadText(const std::string& text)
{
    WriteFile(Path("loaded.h"), text);
    library_.file->Load(Path("loaded.h"));
}

clsOLEMEthod ComExportTest::MemberAt(const std::string& name, std::int32_t line)
{
    clsOLEMEthod member(TypeTable());
    member.Name = name;
    member.fnLine = line;
    // Reads from whatever the shared file object holds, so LoadText has to be called first and the
    // line counts within that text.
    member.LoadMethodData(*library_.file);
    return member;
}

} // namespace cbuilder::comexport::testing
