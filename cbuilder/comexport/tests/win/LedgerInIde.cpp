// The frame of the COM export's tests inside the IDE's windows.
#include "LedgerInIde.h"

#include "ProjectManifest.h"
#include "ScanrepTypeLib.h"
#include "TypeLibFileReader.h"
#include "clsOLEClasses.h"
#include "clsOLEParams.h"

#include "CCompiler.h"
#include "mdlBuild.h"
#include "mdlINIFile.h"
#include "ProjectModel.h"

#include "Bstr.h"
#include "DispatchDriver.h"

#include <windows.h>

namespace cbuilder::comexport::testing {

namespace fs = std::filesystem;

// Makes the ledger fixture a live project in the IDE's controls and runs the export and make on
// it. SetUp fills in the compiler options, CopyLedger brings the files, and MakeLedgerProject
// turns them into a saved project with its makefile. RunPass and Make work on that open project,
// so they come after it.
const clsOLEParams& BuilderTypeTable()
{
    static const clsOLEParams table([](std::uint32_t id) -> std::optional<std::string> {
        static const HMODULE builder = LoadLibraryExW(VELKCBUILDER_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        char text[256] = {};
        // LoadStringA returns 0 for an id without a string, which becomes nullopt; the buffer
        // keeps at most 255 characters of a longer text.
        if (!builder || LoadStringA(builder, id, text, sizeof text) == 0)
            return std::nullopt;
        return std::string(text);
    });
    return table;
}

void LedgerInIdeTest::SetUp()
{
    IdeBuilderTest::SetUp();
    // The copy creates galery but not its parent, so the builder folder must exist by now.
    fs::copy(fs::path(CBUILDER_DIR) / "galery", folder / "builder" / "galery", fs::copy_options::recursive);
    SaveOption(library, OPTION_COMPILER, "MINGW");
    SaveOption(library, OPTION_EXEPATH, CBUILDER_TOOLS_DIR);
    SaveOption(library, OPTION_LIBPATH, CBUILDER_MINGW_LIB_DIR);
    SaveOption(library, OPTION_INCLUDEPATH, CBUILDER_MINGW_INCLUDE_DIR);
}

fs::path LedgerInIdeTest::Data(const std::string& relativePath) const
{
    return fs::path(COMEXPORT_TEST_DATA) / relativePath;
}

void LedgerInIdeTest::OpenLedger(const std::string& dataFolder)
{
    CopyLedger(dataFolder);
    MakeLedgerProject();
}

void LedgerInIdeTest::CopyLedger(const std::string& dataFolder)
{
    // Files already in the test's folder are replaced; without overwrite_existing a name clash
    // would throw.
    fs::copy(Data(dataFolder), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void LedgerInIdeTest::MakeLedgerProject()
{
    velkast::com::DispatchDriver tree(workspace.tView.Dispatch());
    ASSERT_EQ(tree.Call(L"NewProject", {velkast::com::Variant((folder / "ledger.vkp").wstring()), 0L, 0L}), S_OK);
    // The manifest is applied before Save and MakeMakefile, so both see its files and tags.
    ApplyProjectManifest(*library.projectTree, Ansi(folder) + "\\", FileText(folder / "project.txt"));
    ASSERT_TRUE(library.projectTree->Save());
    ASSERT_EQ(MakeMakefile(library), "ledger.mak");
}

void LedgerInIdeTest::RunPass()
{
    // The services hold only the reader's address; it stays valid because Run ends before this
    // function does.
    win::TypeLibFileReader reader;
    ComExportServices services;
    services.NewTypeLib = [] { return win::ScanrepTypeLib::Create(); };
    services.BrowseHelper = &reader;
    services.TouchResourceFile = [this] { ++resourceTouches; };
    clsOLEClasses(library, BuilderTypeTable(), std::move(services)).Run();
}

std::int32_t LedgerInIdeTest::IdOf(const std::string& className, const std::string& member)
{
    std::unique_ptr<ClassObject> cls = library.projectTree->files().FindClass(className, FILETYPE_DEFINITION);
    // Function indexes start at 1, and the first function of that name wins; a class not found
    // skips the loop.
    for (std::int32_t index = 1; cls && index <= cls->CountFunc(); ++index)
        if (cls->func(index).Name == member)
            return cls->func(index).UserId;
    return 0;
}

velkast::testing::CapturedRun LedgerInIdeTest::Make(const std::string& configuration)
{
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    compiler->LoadConfig(library.SettingsFileName(), configuration);
    compiler->BeforeCompile();
    // For the default configuration the command ends in cfg="MINGW32-Debug".
    const std::string commandLine = compiler->MakeCommand + " cfg=\"" + configuration + "\"";
    return velkast::testing::RunCapturingOutput(velkast::com::WideFromAnsi(commandLine), folder.wstring());
}

} // namespace cbuilder::comexport::testing
