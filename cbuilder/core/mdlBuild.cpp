// mdlBuild: choosing the back-end and regenerating the makefile.
#include "mdlBuild.h"

#include "CBorland.h"
#include "LibraryState.h"
#include "clsCLCompiler.h"
#include "clsGCCCompiler.h"
#include "clsMingwCompiler.h"
#include "mdlINIFile.h"

namespace cbuilder {

std::unique_ptr<CCompiler> GetActiveCompiler(LibraryState& library)
{
    const std::string compiler = GetTextOption(library, OPTION_COMPILER);
    if (compiler == "CL")
        return std::make_unique<clsCLCompiler>(library);
    if (compiler == "GNU")
        return std::make_unique<clsGCCCompiler>(library);
    if (compiler == "MINGW")
        return std::make_unique<clsMingwCompiler>(library);
    if (compiler == "BORLAND")
        return std::make_unique<CBorland>(library);
    library.ShowMessage("Default compiler is not set; switching to default (MSVC) compiler!");
    return std::make_unique<clsCLCompiler>(library);
}

namespace {

const char* OutputExtension(const std::string& projectType)
{
    if (projectType == "DLL")
        return ".DLL";
    if (projectType == "LIB")
        return ".LIB";
    return ".EXE";
}

} // namespace

void SetProjectType(LibraryState& library, const std::string& projectType)
{
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    // The active configuration's name is asked for its side effect: a project
    // without a settings file gets the default configurations.
    compiler->GetDefaultConfigName();
    const std::string settings = library.SettingsFileName();
    for (std::int16_t number = 1;; ++number) {
        const std::string configuration = compiler->GetConfigName(number);
        if (configuration.empty())
            break;
        compiler->LoadConfig(settings, configuration);
        compiler->LinkerCommandLine =
            compiler->ChangeProjectType(projectType, compiler->LinkerCommandLine, compiler->CompilerCommandLine);
        compiler->ProjectType = projectType;
        // The output is named as the project properties dialog names it for
        // the type: a DLL that kept the ".EXE" of a new project would be
        // registered and loaded under a program's name.
        compiler->OutputName = library.ProjectName() + OutputExtension(projectType);
        compiler->SaveConfig(settings, configuration);
    }
}

std::string MakeMakefile(LibraryState& library)
{
    library.documents->SetStatusText("Updating makefile....", 16);
    std::string result;
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library);
    if (compiler->CreateMakefile(false)) {
        const std::string makefile = library.ProjectFolder() + compiler->MakefileName();
        ProjectFiles& files = library.projectTree->files();
        if (!files.FindFile(makefile))
            files.Add(makefile, FILETYPE_NOPARSE);
        result = library.ProjectName() + ".mak";
    }
    library.documents->SetStatusText("Makefile updated", 0);
    return result;
}

} // namespace cbuilder
