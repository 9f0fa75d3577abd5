// Fuzzes the symbol header reader: the input is the header. What it reads
// is written back, and the written text must read back to the same symbols
// (those whose ID is a number are never written).
#include "MemorySystem.h"
#include "PictureSignatureLoader.h"
#include "ResourceTestFolder.h"
#include "ResourceNumber.h"
#include "clsResIncludes.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace cbuilder;
using namespace cbuilder::resources;

// The symbols a save writes (one whose ID is a number is never written).
std::string Symbols(const clsResIncludes& header)
{
    std::string text;
    for (std::int32_t i = 1; i <= header.count(); ++i)
        if (!IsResourceNumber(header.ID(i)))
            text += header.ID(i) + "=" + header.value(i) + "\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::MemorySystem files;
    files.files["C:\\p\\resource.h"] = std::string(reinterpret_cast<const char*>(data), size);
    testing::RecordingProject project;
    project.folder = "C:\\p\\";
    PictureSignatureLoader pictures(files);
    const ResourceServices services{files, project, pictures};
    clsResIncludes header(services);
    if (!header.LoadIncludeFile("resource.h", "C:\\p\\"))
        return 0;
    const std::string symbols = Symbols(header);
    if (!header.Save("C:\\p\\").empty())
        std::abort();
    clsResIncludes again(services);
    again.LoadIncludeFile("resource.h", "C:\\p\\");
    if (Symbols(again) != symbols)
        std::abort();
    return 0;
}
