// The build preparation of the GNU and MinGW back-ends.
#include "GnuBuildPreparation.h"

#include "LibraryState.h"
#include "UtilsMarkedAreas.h"
#include "mdlINIFile.h"

namespace cbuilder {

namespace {

void SetGnuEnvironment(LibraryState& library)
{
    OperatingSystem& os = *library.os;
    os.SetEnvironment("MAKE_MODE", "UNIX");
    const std::string includePath = GetTextOption(library, OPTION_INCLUDEPATH);
    for (const char* name : {"C_INCLUDE_PATH", "CPLUS_INCLUDE_PATH", "OBJC_INCLUDE_PATH"})
        os.SetEnvironment(name, includePath);
    os.SetEnvironment("LIBRARY_PATH", GetTextOption(library, OPTION_LIBPATH));
    os.SetEnvironment("Path", GetTextOption(library, OPTION_EXEPATH));
}

} // namespace

void PrepareGnuBuild(LibraryState& library, const std::string& makefileName)
{
    const std::string makefile = library.ProjectFolder() + makefileName;
    library.file->Load(makefile);
    // From here on a failure is passed over and the next step runs.
    try {
        bool changed = true;
        while (changed && library.file->Replace("    ", "\t", changed)) {
        }
        SaveSharedFileReplacing(library, makefile);
    } catch (const std::exception&) {
    }
    try {
        library.file->ReleaseResources();
    } catch (const std::exception&) {
    }
    try {
        SetGnuEnvironment(library);
    } catch (const std::exception&) {
    }
}

} // namespace cbuilder
