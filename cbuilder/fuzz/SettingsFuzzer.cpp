// Fuzzes the project settings file as the back-ends read it: the input is
// the settings file of a small project; the back-end lists and loads its
// configurations and generates a makefile from a template that asks for
// every variable, so that every count, index and value of the file is used.
#include "LibraryState.h"
#include "MemoryProject.h"
#include "clsMingwCompiler.h"

#include "MemorySystem.h"

#include <cstdint>

namespace {

using namespace cbuilder;

class SilentMessages : public UserMessages {
public:
    void Show(const std::string&, MessageIcon) override {}
    void ReportUnexpectedError(const std::string&, const std::string&, std::exception_ptr) override {}
};

const char* const makefileTemplate =
    "<projname><projtype><projtype:7><deffile><cfg_name><cfg_name_1><cflags_precomp><precompFileName>\n"
    "{configs,<cfg_name:x><outDir:x><tempDir:x><target:x><cflags:x><lflags:x><projtype:x>"
    "<cflags_precomp:x><precompFileName:x>}\n"
    "{cfileLoop,<cfile:x><cfileName:x>}{hfileLoop,<hfile:x>}{hFormLoop,<ffile:x>}<cfile:9><outDir:3>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LibraryState library;
    auto os = std::make_unique<fuzzing::MemorySystem>();
    fuzzing::MemorySystem& files = *os;
    library.builderFolder = "C:\\b";
    library.os = std::move(os);
    library.messages = std::make_unique<SilentMessages>();
    auto project = std::make_unique<MemoryProject>("C:\\p\\demo.vkp");
    project->AddStored("main.cpp", FILETYPE_IMPLEMENTATION);
    project->AddStored("stdafx.cpp", FILETYPE_IMPLEMENTATION);
    project->AddStored("inc\\a.h", FILETYPE_DEFINITION);
    project->AddStored("f.form", FILETYPE_FORM);
    project->AddStored("x.def", FILETYPE_NOPARSE);
    library.projectTree = std::move(project);
    const std::string settingsFile = library.SettingsFileName();
    files.files[settingsFile] = std::string(reinterpret_cast<const char*>(data), size);
    files.files["C:\\b\\galery\\Compiler\\mingw\\Mingw Makefile Script.txt"] = makefileTemplate;

    clsMingwCompiler compiler(library);
    compiler.LoadDefaultConfig();
    compiler.LoadConfig(settingsFile, compiler.GetConfigName(2));
    compiler.CreateMakefile();
    return 0;
}
