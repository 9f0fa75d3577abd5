// The builder's operating-system services under Wine: the real profile
// functions against the table (and the native reader and writer against
// the same table on the same system), the environment and registry behind
// the options' defaults, and the library's own resources.
#include "ProfileTable.h"

#include "ProfileFile.h"
#include "SystemDebugger.h"
#include "UtilsFiles.h"
#include "WindowsSystem.h"
#include "mdlINIFile.h"

#include "BuilderFixture.h"

#include <windows.h>

namespace cbuilder::win::testing {
namespace {

using cbuilder::testing::RunProfileReadTable;
using cbuilder::testing::RunProfileWriteTable;

// The Windows system with the profile functions of the native build.
class PortableProfiles : public WindowsSystem {
public:
    // These three overrides send profile access to the portable functions and pass this object
    // along as their system; everything else stays with WindowsSystem. The same table can
    // therefore run against both.
    std::string ProfileString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& defaultValue, std::uint32_t bufferSize) override
    {
        return ProfileFileString(*this, file, section, key, defaultValue, bufferSize);
    }
    std::int32_t ProfileInt(const std::string& file, const std::string& section, const std::string& key,
                            std::int32_t defaultValue) override
    {
        return ProfileFileInt(*this, file, section, key, defaultValue);
    }
    bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                           const std::string& value) override
    {
        return WriteProfileFileValue(*this, file, section, key, value);
    }
};

using PlatformTest = BuilderTest;

TEST_F(PlatformTest, TheSystemsProfileFunctionsPassTheTable)
{
    WindowsSystem system;
    // The table reads in the test's folder itself, while writing gets a subfolder that must exist
    // first.
    RunProfileReadTable(system, Path(""));
    CreateDirectoryA(Path("system").c_str(), nullptr);
    RunProfileWriteTable(system, Path("system\\"));
}

TEST_F(PlatformTest, TheNativeReaderAndWriterPassTheSameTable)
{
    PortableProfiles portable;
    RunProfileReadTable(portable, Path(""));
    // A folder of its own keeps the files of this writer apart from those of the system's.
    CreateDirectoryA(Path("portable").c_str(), nullptr);
    RunProfileWriteTable(portable, Path("portable\\"));
}

TEST_F(PlatformTest, TheSystemDebuggerIsWinesAeDebugProgram)
{
    char value[256] = {};
    DWORD size = sizeof value;
    // RegGetValueA ends a string value with a null, so the buffer can be used as a C string below.
    ASSERT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug", "Debugger",
                           RRF_RT_REG_SZ, nullptr, value, &size),
              ERROR_SUCCESS);
    const std::string debugger = GetSystemDebugger(*library_.os);
    EXPECT_FALSE(debugger.empty());
    // The registry holds a whole command line, of which only the program part is expected.
    EXPECT_EQ(debugger, DebuggerProgramOf(value));
    EXPECT_EQ(GetTextOption(library_, OPTION_DEBUGGER), debugger);
}

TEST_F(PlatformTest, PathOptionsDefaultToTheEnvironment)
{
    // An empty options file leaves every option to its default.
    WriteFile(BuilderOptionsFile(library_), "");
    SetEnvironmentVariableA("Include", "C:\\inc;D:\\inc");
    // A null value removes the variable, so the library path has to come out empty.
    SetEnvironmentVariableA("Lib", nullptr);
    EXPECT_EQ(GetTextOption(library_, OPTION_INCLUDEPATH), "C:\\inc;D:\\inc");
    EXPECT_EQ(GetTextOption(library_, OPTION_LIBPATH), "");
    // An environment value has at most 32,767 characters, so this buffer also holds the closing
    // null. The call returns the length without that null, and the resize cuts the string to it.
    std::string path(32768, '\0');
    path.resize(GetEnvironmentVariableA("Path", path.data(), static_cast<DWORD>(path.size())));
    // A longer Path is expected cut to its first 8191 characters; a shorter one is compared whole,
    // since substr stops at the end.
    EXPECT_EQ(GetTextOption(library_, OPTION_EXEPATH), path.substr(0, 8191));
    EXPECT_EQ(GetTextOption(library_, OPTION_COMPILER), "CL");
    // std::get checks the kind of value too: it throws if the option does not hold a 16-bit
    // integer.
    EXPECT_EQ(std::get<std::int16_t>(GetOption(library_, OPTION_AUTOAX)), -1);
}

TEST_F(PlatformTest, TheTemplatesAreTheLibrarysResources)
{
    // Each template must match its text file in the resource folder byte for byte.
    for (const char* name : {"CLS_CPP_FILE", "CLS_H_FILE", "CLS_OLE_CPP_FILE", "CLS_OLE_H_FILE", "RESOURCE_FILE"})
        EXPECT_EQ(GetResourceAsString(*library_.os, name, "PROJECTEX"),
                  ReadFile(std::string(CBUILDER_RESOURCE_FOLDER) + "\\" + name + ".txt"))
            << name;
    // A string that is not found is compared as empty text.
    EXPECT_EQ(library_.os->LoadStringResource(22000).value_or(""),
              ReadFile(std::string(CBUILDER_RESOURCE_FOLDER) + "\\string22000.txt"));
    // An unknown name gives an empty string and no exception.
    EXPECT_EQ(GetResourceAsString(*library_.os, "NO_SUCH_TEMPLATE", "PROJECTEX"), "");
}

} // namespace
} // namespace cbuilder::win::testing
