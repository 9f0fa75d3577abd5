// Fuzzes the project settings file as the back-ends read it: the input is
// the settings file of a small project; the back-end lists and loads its
// configurations and generates a makefile from a template that asks for
// every variable, so that every count, index and value of the file is used.
#include "LibraryState.h"
#include "clsMingwCompiler.h"

#include "MemorySystem.h"

#include <cstdint>

namespace {

using namespace cbuilder;

class FuzzFile : public ProjectFile {
public:
    FuzzFile(std::string name, std::int16_t type) : name_(std::move(name)), type_(type) {}
    std::string FileName() override { return "C:\\p\\" + name_; }
    std::string RelativeFilename() override { return name_; }
    std::int16_t FileType() override { return type_; }
    void UpdateFile() override {}

private:
    std::string name_;
    std::int16_t type_;
};

class FuzzProject : public ProjectTree, public ProjectFiles {
public:
    FuzzProject()
    {
        files_.push_back(std::make_shared<FuzzFile>("main.cpp", FILETYPE_IMPLEMENTATION));
        files_.push_back(std::make_shared<FuzzFile>("stdafx.cpp", FILETYPE_IMPLEMENTATION));
        files_.push_back(std::make_shared<FuzzFile>("inc\\a.h", FILETYPE_DEFINITION));
        files_.push_back(std::make_shared<FuzzFile>("f.form", FILETYPE_FORM));
        files_.push_back(std::make_shared<FuzzFile>("x.def", FILETYPE_NOPARSE));
    }
    std::string FileName() override { return "C:\\p\\demo.vkp"; }
    ProjectFiles& files() override { return *this; }
    bool Save() override { return true; }
    std::int32_t Count() override { return static_cast<std::int32_t>(files_.size()); }
    std::shared_ptr<ProjectFile> Item(std::int32_t index) override
    {
        return index >= 1 && index <= Count() ? files_[index - 1] : nullptr;
    }
    std::shared_ptr<ProjectFile> FindFile(const std::string&) override { return nullptr; }
    std::shared_ptr<ProjectFile> Add(const std::string&, std::int16_t) override { return nullptr; }

private:
    std::vector<std::shared_ptr<FuzzFile>> files_;
};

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
    library.projectTree = std::make_unique<FuzzProject>();
    const std::string settingsFile = library.SettingsFileName();
    files.files[settingsFile] = std::string(reinterpret_cast<const char*>(data), size);
    files.files["C:\\b\\galery\\Compiler\\mingw\\Mingw Makefile Script.txt"] = makefileTemplate;

    clsMingwCompiler compiler(library);
    compiler.LoadDefaultConfig();
    compiler.LoadConfig(settingsFile, compiler.GetConfigName(2));
    compiler.CreateMakefile();
    return 0;
}
