// The files of a project of one kind.
#include "ProjectFilesOfType.h"

namespace cbuilder {

std::vector<std::shared_ptr<ProjectFile>> FilesOfType(ProjectFiles& files, std::int16_t fileType)
{
    std::vector<std::shared_ptr<ProjectFile>> found;
    const std::int32_t count = files.Count();
    for (std::int32_t index = 1; index <= count; ++index) {
        std::shared_ptr<ProjectFile> file = files.Item(index);
        if (file && file->FileType() == fileType)
            found.push_back(std::move(file));
    }
    return found;
}

} // namespace cbuilder
