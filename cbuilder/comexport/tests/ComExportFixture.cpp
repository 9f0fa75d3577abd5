// The frame of the COM export's native tests.
#include "ComExportFixture.h"

#include "BuilderStrings.h"
#include "ProjectManifest.h"
#include "TextFileBuffer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cbuilder::comexport::testing {

const clsOLEParams& TypeTable()
{
    static const clsOLEParams table(BuilderString);
    return table;
}

void ComExportTest::SetUp()
{
    NativeLibraryTest::SetUp();
    auto documents = std::make_unique<EngineDocuments>();
    engine_ = documents.get();
    library_.documents = std::move(documents);
}

std::string ComExportTest::ComExportData(const std::string& relativePath)
{
    std::ifstream in(std::string(COMEXPORT_TEST_DATA_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

ParsedProject& ComExportTest::OpenFixture(const std::string& dataFolder, const std::string& projectFile)
{
    std::filesystem::copy(std::string(COMEXPORT_TEST_DATA_DIR) + "/" + dataFolder, linuxFolder_,
                          std::filesystem::copy_options::recursive);
    auto project = std::make_unique<ParsedProject>(Path(projectFile));
    parsed_ = project.get();
    library_.projectTree = std::move(project);
    ApplyProjectManifest(*parsed_, folder_, ReadFile(Path("project.txt")));
    SetCompilerOption("MINGW");
    return *parsed_;
}

ComExportServices ComExportTest::Services(const std::string& failingCall)
{
    ComExportServices services;
    services.NewTypeLib = [this, failingCall] { return std::make_unique<RecordingTypeLib>(log_, failingCall); };
    services.BrowseHelper = &reader_;
    services.TouchResourceFile = [this] { ++resourceTouches_; };
    return services;
}

void ComExportTest::RunPass(const std::string& failingCall)
{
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
    member.LoadMethodData(*library_.file);
    return member;
}

} // namespace cbuilder::comexport::testing
