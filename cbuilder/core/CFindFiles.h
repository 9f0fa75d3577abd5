// CFindFiles: lists the sub-folders of a folder.
#pragma once

#include <string>
#include <vector>

namespace cbuilder {

class OperatingSystem;

class CFindFiles {
public:
    explicit CFindFiles(OperatingSystem& os) : os_(os) {}

    // Element 0 empty, elements 1 to n the names of the sub-folders in the
    // order the system delivers them; element 0 alone when there is none or
    // the folder cannot be listed.
    std::vector<std::string> FindDir(std::string parentPath);

private:
    OperatingSystem& os_;
};

} // namespace cbuilder
