// Real builds: a small project (in a folder whose name holds a blank) built
// by make through the tool bridge from the MinGW makefile after
// BeforeCompile, for both default configurations and the project types
// ChangeProjectType makes, and the programs run under Wine.
#include "CCompiler.h"
#include "mdlBuild.h"

#include "BuilderFixture.h"

#include "Bstr.h"
#include "Programs.h"

#include <windows.h>

namespace cbuilder::win::testing {
namespace {

using velkast::com::WideFromAnsi;
using velkast::testing::CapturedRun;
using velkast::testing::RunCapturingOutput;

// Builds a small project with the real make and runs what comes out. SetUp creates the project and
// its active compiler object, which the helpers share. ChangeType stores a new type in a
// configuration and writes the makefile anew; Make then loads that configuration again and runs
// the command in the project's folder. Since Make leaves its configuration loaded, a test reads
// output paths from compiler_ only after the build they belong to.
class MingwBuildTest : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        // The project lies in a folder whose name holds a blank.
        NewMingwHelloProject();
        compiler_ = GetActiveCompiler(library_);
    }

    // Loads a configuration, prepares the build and runs make as the build
    // command does (the make command, cfg= and the configuration's name).
    CapturedRun Make(const std::string& configuration, const std::string& target = {})
    {
        // The configuration is loaded before BeforeCompile, which prepares the build from it, and
        // the make command is read last. For a clean of the debug build the command ends in
        // cfg="MINGW32-Debug" clean.
        compiler_->LoadConfig(library_.SettingsFileName(), configuration);
        compiler_->BeforeCompile();
        std::string commandLine = compiler_->MakeCommand + " cfg=\"" + configuration + "\"";
        if (!target.empty())
            commandLine += " " + target;
        return RunCapturingOutput(WideFromAnsi(commandLine), WideFromAnsi(folder_));
    }

    // Changes the type of a configuration as the project properties dialog does.
    void ChangeType(const std::string& configuration, const std::string& type, const std::string& output)
    {
        // Loading first keeps the configuration's other settings through the save below. The new
        // linker line is worked out from the old linker and compiler lines before the type is
        // switched. The save comes before MakeMakefile, which is handed library_ and not the
        // changed compiler object.
        compiler_->LoadConfig(library_.SettingsFileName(), configuration);
        compiler_->LinkerCommandLine =
            compiler_->ChangeProjectType(type, compiler_->LinkerCommandLine, compiler_->CompilerCommandLine);
        compiler_->ProjectType = type;
        compiler_->OutputName = output;
        compiler_->SaveConfig(library_.SettingsFileName(), configuration);
        ASSERT_EQ(MakeMakefile(library_), "hello.mak");
    }

    // True for a folder as well as for a file.
    bool Exists(const std::string& name) { return GetFileAttributesA(Path(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::unique_ptr<CCompiler> compiler_;
};

TEST_F(MingwBuildTest, BothDefaultConfigurationsBuildAndTheProgramsRun)
{
    for (const char* configuration : {"MINGW32-Debug", "MINGW32-Release"}) {
        SCOPED_TRACE(configuration);
        const CapturedRun build = Make(configuration);
        ASSERT_EQ(build.exitCode, 0) << build.output;
        EXPECT_NE(build.output.find("windres -i resource.rc"), std::string::npos) << build.output;
        const std::string program = compiler_->OutDir + "\\hello.EXE";
        const CapturedRun run = RunCapturingOutput(WideFromAnsi(Path(program)), WideFromAnsi(folder_));
        EXPECT_EQ(run.exitCode, 42);
    }
    // The loop ended with the release configuration, so that one is still loaded here, while the
    // object from the earlier debug build remains in its own folder.
    EXPECT_EQ(compiler_->DebugExecName, "Release\\hello.EXE");
    EXPECT_TRUE(Exists("Debug\\stdafx.o"));
}

TEST_F(MingwBuildTest, ConsoleLibraryAndStaticLibraryBuild)
{
    // The same configuration is turned into a console program, a DLL and a static library in turn,
    // so each step also covers changing from the type before.
    ChangeType("MINGW32-Debug", "CON", "hello.exe");
    CapturedRun build = Make("MINGW32-Debug");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    EXPECT_NE(build.output.find("-mconsole"), std::string::npos) << build.output;
    const CapturedRun run = RunCapturingOutput(WideFromAnsi(Path("Debug\\hello.exe")));
    EXPECT_EQ(run.exitCode, 42);
    EXPECT_EQ(run.output, "hello from velkast\r\n");

    ChangeType("MINGW32-Debug", "DLL", "hello.dll");
    build = Make("MINGW32-Debug");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    EXPECT_NE(build.output.find("-shared"), std::string::npos) << build.output;
    HMODULE library = LoadLibraryA(Path("Debug\\hello.dll").c_str());
    ASSERT_TRUE(library);
    using Answer = int (*)();
    // The step through void* avoids a compiler warning about casting between unlike function
    // types.
    auto answer = reinterpret_cast<Answer>(reinterpret_cast<void*>(GetProcAddress(library, "VelkAnswer")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer(), 42);
    FreeLibrary(library);

    ChangeType("MINGW32-Debug", "LIB", "libhello.a");
    build = Make("MINGW32-Debug");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    // Every ar archive begins with these eight characters.
    EXPECT_EQ(ReadFile(Path("Debug\\libhello.a")).substr(0, 8), "!<arch>\n");
}

TEST_F(MingwBuildTest, ATouchedSourceAloneIsRebuiltAndCleanRemovesTheResults)
{
    ASSERT_EQ(Make("MINGW32-Debug").exitCode, 0);
    // The source's time moves past the objects'.
    HANDLE source = CreateFileA(Path("greeting.cpp").c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(source, INVALID_HANDLE_VALUE);
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    // A FILETIME is two 32-bit halves; joining them lets the addition carry from the low half into
    // the high one.
    ULARGE_INTEGER later = {{now.dwLowDateTime, now.dwHighDateTime}};
    // The unit is 100 nanoseconds, so 50,000,000 of them make five seconds, enough for make to see
    // the source as newer than its object.
    later.QuadPart += 50'000'000;  // five seconds
    FILETIME touched = {later.LowPart, later.HighPart};
    SetFileTime(source, nullptr, nullptr, &touched);
    CloseHandle(source);

    const CapturedRun rebuild = Make("MINGW32-Debug");
    ASSERT_EQ(rebuild.exitCode, 0) << rebuild.output;
    // Only greeting.cpp may be compiled again, but the program must still be linked, because one
    // of its objects is new.
    EXPECT_NE(rebuild.output.find("-c greeting.cpp"), std::string::npos) << rebuild.output;
    EXPECT_EQ(rebuild.output.find("-c main.cpp"), std::string::npos) << rebuild.output;
    EXPECT_EQ(rebuild.output.find("-c stdafx.cpp"), std::string::npos) << rebuild.output;
    EXPECT_NE(rebuild.output.find("-o \"Debug/hello.EXE\""), std::string::npos) << rebuild.output;

    const CapturedRun clean = Make("MINGW32-Debug", "clean");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    for (const char* result : {"Debug\\stdafx.o", "Debug\\main.o", "Debug\\greeting.o", "Debug\\resource.o",
                               "Debug\\hello.EXE"})
        EXPECT_FALSE(Exists(result)) << result;
}

TEST_F(MingwBuildTest, ASourceErrorGivesMakesCodeAndTheCompilersLines)
{
    // The undeclared name stands on the third line, which is the number looked for in the
    // compiler's message.
    WriteFile(Path("main.cpp"), "#include \"stdafx.h\"\r\n\r\nint main() { return undeclared; }\r\n");
    const CapturedRun build = Make("MINGW32-Debug");
    EXPECT_NE(build.exitCode, 0);
    EXPECT_NE(build.output.find("main.cpp:3:"), std::string::npos) << build.output;
    EXPECT_NE(build.output.find("error"), std::string::npos) << build.output;
}

} // namespace
} // namespace cbuilder::win::testing
