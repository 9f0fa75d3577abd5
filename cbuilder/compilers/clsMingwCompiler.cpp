// clsMingwCompiler: the MinGW back-end.
#include "clsMingwCompiler.h"

#include "AnsiText.h"
#include "GnuBuildPreparation.h"
#include "OptionRemoval.h"
#include "UtilsText.h"

namespace cbuilder {

// Supplies the MinGW back-end's default configurations, folder values and project type switches.
// Unlike the GNU back-end, it keeps backslashes in folder values and doubles them.
std::array<CCompiler::DefaultConfiguration, 2> clsMingwCompiler::DefaultConfigurations() const
{
    // The compiler lines leave out -fvtable-thunks: g++ dropped that switch
    // long ago and warns about it in every compile.
    return {{
        {"MINGW32-Debug", "Debug", "-g -Wunused -Wsign-compare -Wshadow",
         R"x(-mwindows -o "$(OUTDIR)\$(TARGET)" -l"velkast_MWD" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid" -l"gdi32" -l"kernel32" -l"user32")x",
         "Debug\\\\"},
        {"MINGW32-Release", "Release", "-O2",
         R"x(-mwindows -o "$(OUTDIR)\$(TARGET)" -l"velkast_MW" -l"ole32" -l"oleaut32" -l"olepro32" -l"uuid"  -l"gdi32" -l"kernel32" -l"user32")x",
         "Release\\"},
    }};
}

void clsMingwCompiler::ReplaceBackslash(std::string& s)
{
    Replace(s, "\\", "\\\\");
}

std::string clsMingwCompiler::FolderVariableValue(std::string value) const
{
    // The parameter is a copy, so the caller's folder keeps its single backslashes.
    ReplaceBackslash(value);
    return value;
}

std::string clsMingwCompiler::ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                                const std::string&)
{
    // The kernel32, user32 and gdi32 libraries are not in the list of switches to replace, because
    // the default linker lines name them for this back-end whatever the project type.
    return ReplaceTypeSwitches(linkerOpt, {"-mwindows", "-mconsole", "-mDLL"}, newProjectType,
                               {" -mwindows", " -mDLL", " -mconsole"});
}

void clsMingwCompiler::BeforeCompile()
{
    PrepareGnuBuild(library_, MakefileName());
}

} // namespace cbuilder
