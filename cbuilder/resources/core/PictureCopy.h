// Copying a picture file into the project's "Res" folder, where the
// project's pictures live. A file that already lies in the project folder
// or in its "Res" is used where it is. A copy never replaces another file:
// a file of the same name in "Res" that holds other bytes belongs to
// another picture.
#pragma once

#include "OperatingSystem.h"

#include <string>

namespace cbuilder::resources {

// Whether the picture pane offers to copy the file: false when its folder
// is the project folder (complete) or the project's "Res" (any case).
bool OffersCopyIntoRes(const std::string& file, const std::string& projectFolder);

// The project's "Res" folder, complete.
std::string ResFolderOf(const std::string& projectFolder);

struct PictureCopy {
    enum Outcome {
        copied,          // path is the copy in "Res" (or the file itself, already there)
        folderMissing,   // "Res" could not be created
        failed,          // the file could not be read or written, or another file has its name
    };
    Outcome outcome;
    std::string path;
};

PictureCopy CopyIntoResFolder(OperatingSystem& os, const std::string& file, const std::string& projectFolder);

} // namespace cbuilder::resources
