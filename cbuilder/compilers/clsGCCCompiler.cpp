// clsGCCCompiler: the GNU C++ back-end.
#include "clsGCCCompiler.h"

#include "GnuBuildPreparation.h"
#include "OptionRemoval.h"

#include <algorithm>

namespace cbuilder {

// Supplies the GNU back-end's defaults and adapts folders and linker options to it. The default
// output folders end in a backslash, and ConvertFoldersBeforeSave later rewrites the inherited
// TempDir and OutDir with forward slashes.
std::array<CCompiler::DefaultConfiguration, 2> clsGCCCompiler::DefaultConfigurations() const
{
    // The compiler lines leave out -fvtable-thunks: g++ dropped that switch
    // long ago and warns about it in every compile.
    return {{
        {"GCC Win32 - Debug", "Debug", "-g -Wunused -Wsign-compare -Wshadow",
         R"x(-o"$(OUTDIR)\$(TARGET)" -mwindows -l"velkast" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid" -l"msvcrt" -l"c")x",
         "Debug\\"},
        {"GCC Win32 - Release", "Release", "-O2",
         R"x(-o "$(OUTDIR)\$(TARGET)" -mwindows -l"velkast" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid" -l"msvcrt" -l"c")x",
         "Release\\"},
    }};
}

std::string clsGCCCompiler::ReplaceSlash(const std::string& sPath)
{
    std::string copy = sPath;
    ReplaceBackslash(copy);
    return copy;
}

void clsGCCCompiler::ReplaceBackslash(std::string& s)
{
    std::replace(s.begin(), s.end(), '\\', '/');
}

void clsGCCCompiler::ConvertFoldersBeforeSave()
{
    // Both folders change in place. A second call does no harm, since no backslash is left to
    // turn.
    ReplaceBackslash(TempDir);
    ReplaceBackslash(OutDir);
}

std::string clsGCCCompiler::ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                              const std::string&)
{
    // The compiler options are ignored. The three libraries stand among the switches to replace
    // because the -mDLL entry brings them in, so they belong to that project type; the default
    // linker lines do not name them.
    return ReplaceTypeSwitches(linkerOpt,
                               {"-mwindows", "-mconsole", "-mDLL", R"(-l"kernel32")", R"(-l"user32")", R"(-l"gdi32")"},
                               newProjectType, {" -mwindows", R"( -l"kernel32" -l"user32" -l"gdi32" -mDLL)", " -mconsole"});
}

void clsGCCCompiler::BeforeCompile()
{
    PrepareGnuBuild(library_, MakefileName());
}

} // namespace cbuilder
