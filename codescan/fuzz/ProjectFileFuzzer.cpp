// libFuzzer target of the project-file reader: any bytes, read from memory,
// must load or fail cleanly, and what loaded joins a project and resolves its
// names. The project and the reader are made once and emptied after each input.
#include "ProjectContext.h"
#include "clsAllFiles.h"
#include "clsBinaryFile.h"
#include "clsSaveIntoFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Project {
    Project() { context->SetProjectFolder("C:\\Proj\\"); }

    std::shared_ptr<codescan::ProjectContext> context = std::make_shared<codescan::ProjectContext>();
    codescan::clsAllFiles files{context};
    codescan::clsBinaryFile input;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Project project;
    project.input.OpenBytes(std::string(reinterpret_cast<const char*>(data), size));
    codescan::ProjectRecords records;
    if (codescan::clsSaveIntoFile::Load(project.input, project.context, records)) {
        codescan::clsSaveIntoFile::AddLoadedFiles(records, project.files);
        for (const auto& file : project.files.Files().Items())
            file->FileName();
    }
    project.input.CloseFile();
    project.files.Clear();
    return 0;
}
