// The frame of the COM export's tests inside the IDE's own windows: the
// builder's library state on the real document manager, code windows and
// CodeScan control (as the add-in's connect fills it), the ledger fixture
// project made there as its project.txt says, the MinGW back-end with the
// build tree's tool, library and include folders, and the build step (with
// Scanrep's TypeLib, the system's type library loader and the type table of
// the builder library's resources) and make run as the build command runs
// them.
#pragma once

#include "IdeFixture.h"

#include "Programs.h"

#include <filesystem>
#include <string>

namespace cbuilder::comexport {
class clsOLEParams;
}

namespace cbuilder::comexport::testing {

// The type table of the builder library's own string resources.
const clsOLEParams& BuilderTypeTable();

class LedgerInIdeTest : public cbuilder::win::testing::IdeBuilderTest {
protected:
    void SetUp() override;

    // The ledger (a folder of tests/data) in the test's folder, its project
    // made and saved, its makefile written.
    void OpenLedger(const std::string& dataFolder = "ledger");
    // The same in two steps: the files copied, then the project made.
    void CopyLedger(const std::string& dataFolder = "ledger");
    void MakeLedgerProject();
    // The Windows-form name of a file of the test's folder.
    std::string Name(const std::string& file) const { return Ansi(folder / file); }
    std::filesystem::path Data(const std::string& relativePath) const;
    std::string DataText(const std::string& relativePath) const { return FileText(Data(relativePath)); }

    // The build step ("Creating OLE types...") on the open project.
    void RunPass();
    // make for the configuration, as the build command starts it.
    velkast::testing::CapturedRun Make(const std::string& configuration = "MINGW32-Debug");

    // The dispatch id the project model keeps for a member function of the
    // class (its header's), 0 when the class has no such function.
    std::int32_t IdOf(const std::string& className, const std::string& member);

    int resourceTouches = 0;
};

} // namespace cbuilder::comexport::testing
