#include "FolderPart.h"

namespace velkast::resimport {

std::string GetFolderPart(const std::string& path)
{
    const std::size_t last = path.rfind('\\');
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

} // namespace velkast::resimport
