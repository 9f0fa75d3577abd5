// Fuzzes the resource script reader and writer: the input is a script, and
// after its first zero byte the symbol header it includes as "resource.h";
// pictures lie in memory beside them. A script the reader takes is then
// regenerated with everything changed, twice: both texts must be equal and
// read back to the same model.
#include "MemorySystem.h"
#include "PictureSignatureLoader.h"
#include "ResourceTestFolder.h"
#include "ResourceModelDump.h"
#include "clsResEdit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace cbuilder;
using namespace cbuilder::resources;

const char* const scriptPath = "C:\\p\\resource.rc";

std::string IconBytes(char type)
{
    return std::string("\0\0", 2) + type + std::string("\0\1\0", 3) + std::string(16, '\0');
}

// Regenerates everything; the saved text, or "" when the editor refuses the
// save (a menu it would not write).
std::string Regenerate(clsResEdit& model, fuzzing::MemorySystem& files)
{
    testing::MarkEverythingDirty(model);
    if (!model.Save().empty())
        return "";
    return files.files[scriptPath];
}

// Shows what differs, then stops the run.
[[noreturn]] void Fail(const char* what, const std::string& text, const std::string& one, const std::string& other)
{
    std::fprintf(stderr, "%s\n--- regenerated:\n%s\n--- one:\n%s\n--- other:\n%s\n", what, text.c_str(),
                 one.c_str(), other.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    fuzzing::MemorySystem files;
    files.files[scriptPath] = input.substr(0, split);
    if (split != std::string::npos)
        files.files["C:\\p\\resource.h"] = input.substr(split + 1);
    files.files["C:\\p\\Res\\main.ico"] = IconBytes(1);
    files.files["C:\\p\\Res\\hand.cur"] = IconBytes(2);
    files.files["C:\\p\\Res\\tool.bmp"] = "BM" + std::string(20, '\0');
    testing::RecordingProject project;
    project.folder = "C:\\p\\";
    PictureSignatureLoader pictures(files);
    clsResEdit model(ResourceServices{files, project, pictures});
    if (!model.LoadResFile(scriptPath))
        return 0;
    // A regeneration drops menus and tables without entries; a script that
    // holds one reads back otherwise (another language's copy may come first).
    if (testing::DeleteEmptyResources(model) > 0)
        return 0;
    const std::string loaded = testing::DumpModel(model);
    const std::string first = Regenerate(model, files);
    if (first.empty())
        return 0;
    if (!model.LoadResFile(scriptPath) || testing::DumpModel(model) != loaded)
        Fail("the regenerated script reads back otherwise", first, loaded, testing::DumpModel(model));
    const std::string second = Regenerate(model, files);
    if (second != first)
        Fail("a second regeneration differs", first, second, "");
    return 0;
}
