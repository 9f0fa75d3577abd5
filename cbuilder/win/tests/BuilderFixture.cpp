// The frame of the builder's tests under Wine.
#include "BuilderFixture.h"

#include "LibraryConnection.h"
#include "UtilsProjectFiles.h"
#include "mdlBuild.h"
#include "mdlINIFile.h"

#include "Bstr.h"
#include "Programs.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cbuilder::win::testing {

namespace fs = std::filesystem;
using velkast::com::Variant;

// The files and folders of one folder go into another, made when missing.
void CopyFolder(const fs::path& from, const fs::path& to)
{
    // An existing target is no error here and missing parents are made too, so an empty source
    // folder still yields its target.
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        // The path below the source folder is kept: with from = data\hello, the entry
        // data\hello\app\greeting.h lands in to\app\greeting.h.
        const fs::path target = to / entry.path().lexically_relative(from);
        // The iterator reaches a folder before its contents, so the target folder exists when its
        // files are copied; copy_file makes no folders.
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

void BuilderTest::SetUpTestSuite()
{
    // Registration runs once, ahead of the suite's tests, because SetUp creates the control by its
    // ProgID, which must be in the registry by then.
    ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    ASSERT_EQ(velkast::testing::RegisterServer(SCANREP_DLL), 0);
}

void BuilderTest::SetUp()
{
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = velkast::com::AnsiFromWide(velkast::testing::MakeTemporaryFolder(velkast::com::WideFromAnsi(name))) + "\\";
    fs::remove_all(folder_);
    fs::create_directories(folder_ + "builder");
    CopyFolder(builderFolder + "\\galery", folder_ + "builder\\galery");
    ASSERT_EQ(velkast::com::DispatchDriver::Create(L"CodeScan.TreeView", control_), S_OK);
    // Needs the control created above; the SaveOption calls follow because they work on the
    // library_ state filled here.
    ConnectLibraryState(library_, folder_ + "builder", &documents_, control_.Object());
    SaveOption(library_, OPTION_EXEPATH, toolsFolder);
    SaveOption(library_, OPTION_LIBPATH, mingwLibFolder);
    SaveOption(library_, OPTION_INCLUDEPATH, mingwIncludeFolder);
}

void BuilderTest::TearDown()
{
    // The library's references go before the control itself, and COM servers no longer in use are
    // unloaded last, with no delay. COM is still up here, since apartment_ is destroyed only after
    // TearDown.
    library_.file.reset();
    library_.projectTree.reset();
    library_.documents.reset();
    control_ = velkast::com::DispatchDriver();
    CoFreeUnusedLibrariesEx(0, 0);
}

void BuilderTest::CopyData(const std::string& dataFolder)
{
    CopyFolder(testData + "\\" + dataFolder, folder_);
}

void BuilderTest::LoadProject(const std::string& dataFolder, const std::string& projectFile)
{
    CopyData(dataFolder);
    Variant loaded;
    ASSERT_EQ(control_.Call(L"Load", {velkast::com::Variant(std::wstring_view(velkast::com::WideFromAnsi(Path(projectFile))))},
                            &loaded),
              S_OK);
    // S_OK only says that the call went through; the control's own result tells whether the
    // project was loaded, and zero means it was not.
    long flag = 0;
    loaded.ToLong(flag);
    ASSERT_NE(flag, 0) << projectFile;
}

void BuilderTest::NewProject(const std::string& projectFile)
{
    ASSERT_EQ(control_.Call(L"NewProject", {Variant(std::wstring_view(velkast::com::WideFromAnsi(Path(projectFile)))),
                                            Variant(0L), Variant(0L)}),
              S_OK);
}

void BuilderTest::NewMingwHelloProject()
{
    // From here on Path() and CopyData work in the subfolder, while the builder's folder connected
    // in SetUp stays in the parent.
    folder_ += "my project\\";
    CopyData("hello");
    NewProject("hello.vkp");
    AddFile("stdafx.cpp", 1);
    AddFile("main.cpp", 1);
    AddFile("greeting.cpp", 1);
    AddFile("stdafx.h", 2);
    AddFile("app\\greeting.h", 2);
    ASSERT_TRUE(library_.projectTree->Save());
    SetCompilerOption("MINGW");
    ASSERT_EQ(MakeMakefile(library_), "hello.mak");
    CreateRESOURCEFile(library_);
}

void BuilderTest::AddFile(const std::string& name, short fileType)
{
    ASSERT_TRUE(library_.projectTree->files().Add(Path(name), fileType)) << name;
}

std::string BuilderTest::ReadFile(const std::string& name)
{
    // Binary mode keeps \r\n as stored, which tests compare literally. A file that can't be opened
    // gives an empty string.
    std::ifstream in(name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void BuilderTest::WriteFile(const std::string& name, const std::string& content)
{
    fs::create_directories(fs::path(name).parent_path());
    // The temporary stream is closed at the end of the statement, so the content is written out
    // before a test reads it back.
    std::ofstream(name, std::ios::binary) << content;
}

std::string BuilderTest::TestData(const std::string& relativePath)
{
    return ReadFile(testData + "\\" + relativePath);
}

void BuilderTest::SetCompilerOption(const std::string& compiler)
{
    SaveOption(library_, OPTION_COMPILER, compiler);
}

} // namespace cbuilder::win::testing
