// The native tests' folder and project.
#include "ResourceTestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace cbuilder::resources::testing {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own and a project that records what is added to it.
// The constructor makes the folder and keeps its name in two forms, native for std::filesystem and
// Windows for the code under test; the destructor removes it. Write and Read build Windows names
// through Path and go through os, while CopyFixture works on native paths. A header counts as
// already added only if its full name matches exactly, case included.
bool RecordingProject::AddHeaderFile(const std::string& fullName)
{
    for (const std::string& added : headersAdded)
        if (added == fullName)
            return false;
    headersAdded.push_back(fullName);
    return true;
}

std::string TestDataFolder()
{
    const char* data = std::getenv("VELKAST_TEST_DATA");
    if (!data)
        throw std::runtime_error("VELKAST_TEST_DATA is not set");
    return data;
}

ResourceTestFolder::ResourceTestFolder()
{
    // mkdtemp replaces the X's in this buffer, so afterwards pattern holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "resources-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("can not create a test folder");
    nativeFolder_ = pattern;
    folder_ = PosixSystem::WindowsPath(nativeFolder_) + "\\";
    project.folder = folder_;
}

ResourceTestFolder::~ResourceTestFolder()
{
    // With an error code remove_all reports a failure without a filesystem exception, which must
    // not leave a destructor.
    std::error_code ignored;
    fs::remove_all(nativeFolder_, ignored);
}

void ResourceTestFolder::CopyFixture(const std::string& relative, const std::string& destination) const
{
    const fs::path target = fs::path(nativeFolder_) / destination;
    fs::create_directories(target);
    fs::copy(fs::path(TestDataFolder()) / relative, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void ResourceTestFolder::Write(const std::string& relative, const std::string& bytes)
{
    const fs::path target = PosixSystem::NativePath(Path(relative));
    fs::create_directories(target.parent_path());
    if (!os.WriteFile(Path(relative), bytes))
        throw std::runtime_error("can not write " + relative);
}

std::string ResourceTestFolder::Read(const std::string& relative)
{
    // The marker keeps a file that cannot be read distinct from an empty one.
    return os.ReadFile(Path(relative)).value_or("<missing>");
}

} // namespace cbuilder::resources::testing
