// A resource model's surroundings for the native tests: a fresh folder on
// disk (removed afterwards), the native operating system and picture loader,
// and a project whose folder is that folder and which records what the
// model adds to it.
#pragma once

#include "PictureSignatureLoader.h"
#include "PosixSystem.h"
#include "ResourceServices.h"

#include <string>
#include <vector>

namespace cbuilder::resources::testing {

class RecordingProject : public ResourceProject {
public:
    std::string folder;
    std::vector<std::string> headersAdded;
    int projectSaves = 0;
    int stdafxWrites = 0;

    std::string ProjectFolder() override { return folder; }
    bool AddHeaderFile(const std::string& fullName) override;
    void SaveProject() override { ++projectSaves; }
    void CreateSTDAFXFile() override { ++stdafxWrites; }
};

class ResourceTestFolder {
public:
    ResourceTestFolder();
    ~ResourceTestFolder();
    ResourceTestFolder(const ResourceTestFolder&) = delete;
    ResourceTestFolder& operator=(const ResourceTestFolder&) = delete;

    // The folder in Windows form, with its final backslash ("Z:\tmp\...\").
    const std::string& Folder() const { return folder_; }
    // A name under the folder, in Windows form ("Res\\main.ico" or "a.rc").
    std::string Path(const std::string& relative) const { return folder_ + relative; }
    // Copies a fixture file, or the contents of a fixture folder, of the
    // test data into the folder or into its subfolder destination.
    void CopyFixture(const std::string& relative, const std::string& destination = "") const;
    void Write(const std::string& relative, const std::string& bytes);
    std::string Read(const std::string& relative);

    PosixSystem os{""};
    PictureSignatureLoader pictures{os};
    RecordingProject project;
    ResourceServices services{os, project, pictures};

private:
    std::string nativeFolder_;
    std::string folder_;
};

// The folder of the test data (VELKAST_TEST_DATA).
std::string TestDataFolder();

} // namespace cbuilder::resources::testing
