// clsCLCompiler: the Microsoft C/C++ back-end.
#include "clsCLCompiler.h"

#include "LibraryState.h"
#include "OptionRemoval.h"
#include "mdlINIFile.h"

namespace cbuilder {

// Supplies what the shared code needs for CL and nmake: starting configurations, the linker
// switches of each project type, and the environment for a build. Names such as $(INTDIR) are make
// macros and stay unexpanded here. Both compiler lines carry /Yu"stdafx.h", the switch from which
// the makefile code derives the precompiled header.
std::array<CCompiler::DefaultConfiguration, 2> clsCLCompiler::DefaultConfigurations() const
{
    return {{
        {"Win32 - Debug", "Debug",
         R"x(/nologo /MLd /W3 /Gm /GX /FD /c /D "WIN32" /D "_DEBUG" /D "_WINDOWS" /Zi /Od /Fo"$(INTDIR)\\" /Fd"$(INTDIR)\\" /Yu"stdafx.h" /Fp"$(INTDIR)\\$(PROJNAME).pch" )x",
         R"x(kernel32.lib user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib shell32.lib ole32.lib oleaut32.lib uuid.lib velkastD.lib /nologo /subsystem:windows /pdb:"$(INTDIR)\$(PROJNAME).pdb" /machine:I386 /out:"$(OUTDIR)\$(TARGET)" /pdbtype:sept /debug /incremental:yes )x",
         "Debug\\"},
        {"Win32 - Release", "Release",
         R"x(/nologo /ML /W3 /GX /O1 /Og- /D "WIN32" /D "NDEBUG" /D "_WINDOWS" /Fp"$(INTDIR)\\$(PROJNAME).pch" /Yu"stdafx.h" /Fo"$(INTDIR)\\" /Fd"$(INTDIR)\\" /FD /c)x",
         R"x(kernel32.lib user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib shell32.lib ole32.lib oleaut32.lib uuid.lib odbc32.lib odbccp32.lib velkast.lib /nologo /subsystem:windows /incremental:no /pdb:"$(INTDIR)\$(PROJNAME).pdb" /machine:I386 /out:"$(OUTDIR)\$(TARGET)")x",
         "Release\\"},
    }};
}

// The old switches go first, so none is left beside its successor: "/nologo /subsystem:windows"
// changed to DLL gives "/nologo /dll /subsystem:windows".
std::string clsCLCompiler::ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                             const std::string&)
{
    return ReplaceTypeSwitches(linkerOpt, {"/dll", "/subsystem"}, newProjectType,
                               {" /subsystem:windows", " /dll /subsystem:windows", " /subsystem:console"});
}

// CL searches Include for headers and the linker searches Lib for libraries, so both must be set
// before the build starts.
void clsCLCompiler::BeforeCompile()
{
    OperatingSystem& os = *library_.os;
    os.SetEnvironment("Include", GetTextOption(library_, OPTION_INCLUDEPATH));
    os.SetEnvironment("Lib", GetTextOption(library_, OPTION_LIBPATH));
    os.SetEnvironment("Path", GetTextOption(library_, OPTION_EXEPATH));
}

} // namespace cbuilder
