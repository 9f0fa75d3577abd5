// The build preparation of the GNU and MinGW back-ends.
#include "GnuBuildPreparation.h"

#include "LibraryState.h"
#include "UtilsMarkedAreas.h"
#include "mdlINIFile.h"

namespace cbuilder {

namespace {

void IgnoringFailures(void (*step)(LibraryState&, const std::string&), LibraryState& library,
                      const std::string& argument)
{
    try {
        step(library, argument);
    } catch (const std::exception&) {
    }
}

void IndentWithTabs(LibraryState& library, const std::string& makefile)
{
    bool changed = true;
    while (changed)
        if (!library.file->Replace("    ", "\t", changed))
            break;
    SaveSharedFileReplacing(library, makefile);
}

void SetGnuEnvironment(LibraryState& library, const std::string&)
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
    IgnoringFailures(IndentWithTabs, library, makefile);
    IgnoringFailures([](LibraryState& state, const std::string&) { state.file->ReleaseResources(); }, library,
                     makefile);
    IgnoringFailures(SetGnuEnvironment, library, makefile);
}

} // namespace cbuilder
