// Pictures copied into the project's "Res" folder.
#include "PictureCopy.h"

#include "AnsiText.h"
#include "UtilsPaths.h"

namespace cbuilder::resources {

// Tells whether a picture lies outside the project's own folders, and copies a file into "Res".
// The copy makes the folder first, then settles the cases that need no write, and writes last.
bool OffersCopyIntoRes(const std::string& file, const std::string& projectFolder)
{
    // RelativePath answers in lower case, a folder with its backslash.
    const std::string folder = RelativePath(ExtractPath(file), projectFolder);
    // An empty relative path stands for the project folder itself.
    return !folder.empty() && !EqualIgnoringCase(folder, "res\\");
}

std::string ResFolderOf(const std::string& projectFolder)
{
    // projectFolder must end with its backslash, since none is put in between.
    return projectFolder + "Res\\";
}

PictureCopy CopyIntoResFolder(OperatingSystem& os, const std::string& file, const std::string& projectFolder)
{
    const std::string folder = ResFolderOf(projectFolder);
    if (!MakePathAux(os, folder))
        return {PictureCopy::folderMissing, folder};
    const std::string target = folder + ExtractFilename(file, false);
    // The file is already the one in "Res", so nothing is read or written.
    if (EqualIgnoringCase(target, file))
        return {PictureCopy::copied, target};
    const std::optional<std::string> bytes = os.ReadFile(file);
    if (!bytes)
        return {PictureCopy::failed, target};
    // A file found at the target is compared and not overwritten: equal bytes count as copied,
    // other bytes or an unreadable target as failed.
    if (os.FileLength(target)) {
        const std::optional<std::string> there = os.ReadFile(target);
        return {there == bytes ? PictureCopy::copied : PictureCopy::failed, target};
    }
    return {os.WriteFile(target, *bytes) ? PictureCopy::copied : PictureCopy::failed, target};
}

} // namespace cbuilder::resources
