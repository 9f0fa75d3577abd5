// What the resource model needs of its surroundings: the file system, the
// open project and the platform's picture loader. The Windows build hands the
// builder's own; the native tests, fuzzers and benchmark hand theirs.
#pragma once

#include "OperatingSystem.h"

#include <memory>
#include <string>

namespace cbuilder::resources {

// The open project as far as the resource model touches it.
class ResourceProject {
public:
    virtual ~ResourceProject() = default;
    // The open project's folder, complete (it ends with a backslash).
    virtual std::string ProjectFolder() = 0;
    // Adds the file to the project as a header (file kind 2); true when it
    // was added, false when the project already had it.
    virtual bool AddHeaderFile(const std::string& fullName) = 0;
    // Saves the project file.
    virtual void SaveProject() = 0;
    // Writes the project's precompiled header "stdafx.h" again.
    virtual void CreateSTDAFXFile() = 0;
};

// The kinds of picture a resource script names.
enum class PictureKind { icon, bitmap, cursor };

// A picture of the platform, loaded from a file (on Windows an OLE picture).
class ResourcePicture {
public:
    virtual ~ResourcePicture() = default;
};

class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // The picture the file holds; null when the loader refuses the file.
    virtual std::shared_ptr<ResourcePicture> LoadPicture(const std::string& fileName, PictureKind kind) = 0;
};

struct ResourceServices {
    OperatingSystem& os;
    ResourceProject& project;
    PictureLoader& pictures;
};

} // namespace cbuilder::resources
