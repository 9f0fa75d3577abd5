// The picture resources: resolving and loading the file, and the statement line.
#include "clsResPicture.h"

#include "UtilsPaths.h"

namespace cbuilder::resources {

namespace {

// path relative to folder, as RelativePath finds it but with the letter case
// of path kept: the script may be compiled where names are case-sensitive.
std::string RelativeKeepingCase(const std::string& path, const std::string& folder)
{
    const std::string relative = RelativePath(path, folder);
    std::size_t climbs = 0;
    while (relative.compare(climbs, 3, "..\\") == 0)
        climbs += 3;
    const std::size_t tail = relative.size() - climbs;
    if (tail > path.size())
        return relative;
    return relative.substr(0, climbs) + path.substr(path.size() - tail);
}

} // namespace

bool clsResPicture::LoadPictureType(const std::string& szName, const std::string& szFile, const std::string& szPath)
{
    picture_.reset();
    if (szName.empty() || szFile.empty())
        return false;
    const std::string file = ExtractFilename(szFile, false);
    std::string folder = MakeAbsPath(szFile.substr(0, szFile.size() - file.size()), szPath);
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    FileName = folder + file;
    if (!services_.os.FileLength(FileName).has_value())
        return false;
    std::shared_ptr<ResourcePicture> picture = services_.pictures.LoadPicture(FileName, kind_);
    if (!picture)
        return false;
    picture_ = std::move(picture);
    Name = szName;
    return true;
}

std::string clsResPicture::MakeText() const
{
    const std::string path = RelativeKeepingCase(FileName, services_.project.ProjectFolder());
    return Name + "\t" + keyword_ + "\t\"" + DoubledBackslashes(path) + "\"";
}

} // namespace cbuilder::resources
