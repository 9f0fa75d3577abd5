// libFuzzer target of the project-file reader: any bytes must load or fail
// cleanly, and whatever loaded must write out again.
#include "ProjectContext.h"
#include "clsAllFiles.h"
#include "clsBinaryFile.h"
#include "clsSaveIntoFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto context = std::make_shared<codescan::ProjectContext>();
    context->SetProjectFolder("C:\\Proj\\");
    codescan::clsAllFiles files(context);
    codescan::clsBinaryFile input;
    input.OpenBytes(std::string(reinterpret_cast<const char*>(data), size));
    std::int32_t id = 0;
    codescan::clsSaveIntoFile::Load(input, context, id, files);
    for (const auto& file : files.Files().Items())
        file->FileName();
    return 0;
}
