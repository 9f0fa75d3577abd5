// The COM export of the Windows build.
#include "ComExportStep.h"

#include "ScanrepTypeLib.h"
#include "TypeLibFileReader.h"
#include "clsOLEClasses.h"
#include "clsOLEParams.h"

#include "LibraryState.h"

namespace cbuilder::comexport::win {

// Runs the build's COM export step by giving clsOLEClasses a writer factory, a reader and the type
// table. The table is built once, with the os of the first call; later calls get the same object
// whatever os they pass.
const clsOLEParams& SharedOLEParams(OperatingSystem& os)
{
    static const clsOLEParams table([&os](std::uint32_t id) { return os.LoadStringResource(id); });
    return table;
}

void CreateOLETypes(LibraryState& library, const std::function<void()>& touchResourceFile)
{
    // A local object, because services holds only its address; it has to live until Run returns.
    TypeLibFileReader reader;
    ComExportServices services;
    services.NewTypeLib = [] { return ScanrepTypeLib::Create(); };
    services.BrowseHelper = &reader;
    services.TouchResourceFile = touchResourceFile;
    clsOLEClasses(library, SharedOLEParams(*library.os), std::move(services)).Run();
}

} // namespace cbuilder::comexport::win
