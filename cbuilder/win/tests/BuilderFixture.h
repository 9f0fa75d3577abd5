// The frame of the builder's tests under Wine: CodeScan and Scanrep
// registered as an installer leaves them, a copy of the checked-in sample
// project loaded into the real CodeScan control, the library's state filled
// as the add-in's connect fills it (with a stand-in document manager), and a
// builder's folder of the test's own (its CBUILDER.INI, the templates of the
// build tree's builder's folder) whose options point at the build tree's
// tool, library and include folders.
#pragma once

#include "LibraryState.h"
#include "RecordingDocuments.h"

#include "ComApartment.h"
#include "DispatchDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace cbuilder::win::testing {

// The build tree's builder's folder and its parts, in Windows form.
inline const std::string builderFolder = CBUILDER_DIR;
inline const std::string toolsFolder = CBUILDER_TOOLS_DIR;
inline const std::string mingwLibFolder = CBUILDER_MINGW_LIB_DIR;
inline const std::string mingwIncludeFolder = CBUILDER_MINGW_INCLUDE_DIR;
inline const std::string testData = CBUILDER_TEST_DATA;

// Copies a folder with its subfolders, replacing files of the same name.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

class BuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Copies a folder of tests/data into the test's folder.
    void CopyData(const std::string& dataFolder);
    // Copies a folder of tests/data into the test's folder and loads the
    // project file of that name with the CodeScan control.
    void LoadProject(const std::string& dataFolder, const std::string& projectFile);
    // A new empty project in the test's folder.
    void NewProject(const std::string& projectFile);
    // The hello sources as a new project "hello.vkp" in the test's folder
    // (which then is its subfolder "my project\", a name holding a blank),
    // with the MinGW back-end chosen and its makefile and resource.rc written.
    void NewMingwHelloProject();
    // Adds a file of the test's folder to the project.
    void AddFile(const std::string& name, short fileType);

    std::string Path(const std::string& name) const { return folder_ + name; }
    static std::string ReadFile(const std::string& name);
    static void WriteFile(const std::string& name, const std::string& content);
    static std::string TestData(const std::string& relativePath);
    void SetCompilerOption(const std::string& compiler);

    velkast::testing::ComApartment apartment_;
    velkast::com::DispatchDriver control_;
    RecordingDocuments documents_;
    LibraryState library_;
    std::string folder_;  // ends in "\"
};

} // namespace cbuilder::win::testing
