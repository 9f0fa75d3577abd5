// The build commands.
#include "mdlBuildCommands.h"

#include "BuildCommandLines.h"
#include "BuildPaneLines.h"
#include "CCompiler.h"
#include "DialogHandler.h"
#include "ProjectFilesOfType.h"
#include "UtilsPaths.h"
#include "UtilsProjectFiles.h"
#include "frmBatchBuild.h"
#include "mdlBuild.h"
#include "mdlINIFile.h"

#include "Application.h"
#include "Hourglass.h"

#include <memory>

namespace cbuilder::win {

namespace {

// Carries out the build commands on the console's runner. A command that starts a process first
// returns if that runner is busy, then takes a new back-end, prepares the Build pane and the
// configuration, and starts the process without waiting for its result. BatchBuild alone waits,
// because its next configuration may start only when the previous run has ended. Commands and
// window share console_: m_runAfter and the debugger flags must be set before the start, since the
// window acts on them when the run ends.
const char kModule[] = "mdlBuild";

// How long the batch build sleeps between looks at the console.
constexpr DWORD batchWaitMilliseconds = 200;

} // namespace

mdlBuild::mdlBuild(LibraryState& library, frmConsole& console, IDispatch* documents, IDispatch* projectTree)
    : library_(library), console_(console), docs_(documents), projectTree_(projectTree)
{
}

std::unique_ptr<CCompiler> mdlBuild::ActiveCompiler()
{
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
    console_.m_docs = docs_;
    return compiler;
}

std::string mdlBuild::PrepareDefaultConfiguration(CCompiler& compiler)
{
    const std::string configuration = compiler.LoadDefaultConfig();
    if (configuration.empty()) {
        Print("Can not load default configuration!");
        return {};
    }
    Print(ConfigurationFrameLine(configuration));
    compiler.BeforeCompile();
    return configuration;
}

void mdlBuild::StartOutput()
{
    // Clearing comes before the first Print, or that line would be wiped; saving comes before
    // make, which reads the files from disk.
    docs_.ShowOutputWindow();
    docs_.ClearOutputWindow();
    Print("Saving all files...");
    docs_.SaveAllFiles();
}

void mdlBuild::CreateOLETypesStep()
{
    Print("Creating OLE types...");
    // Calling an empty std::function throws std::bad_function_call, hence the test; the heading is
    // printed either way.
    if (CreateOLETypes)
        CreateOLETypes();
}

// With ForceDebug exactly one flag ends up true: DebugStartConsole true gives the debug console,
// false the system debugger. Without it both settings are copied, so both may be false for a plain
// start, or both true, when the system debugger wins.
void mdlBuild::FillRunAfter(const CCompiler& compiler, bool ForceDebug)
{
    console_.m_runAfter = compiler.DebugExecName;
    console_.m_startDir = compiler.DebugStartDir;
    console_.m_programArgs = compiler.DebugArgs;
    if (ForceDebug) {
        console_.m_startWithConsole = compiler.DebugStartConsole;
        console_.m_startSystemDebugger = !compiler.DebugStartConsole;
    } else {
        console_.m_startSystemDebugger = compiler.DebugStartSystemDebugger;
        console_.m_startWithConsole = compiler.DebugStartConsole;
    }
    // A configuration that names no program falls back to the default target, since an empty
    // m_runAfter would mean that nothing is started.
    if (console_.m_runAfter.empty())
        console_.m_runAfter = GetTargetEXE();
}

bool mdlBuild::StartMake(const std::string& commandLine, const std::string& failure)
{
    // Printed before the start so that it stands above make's output.
    Print(ExecutingLine(commandLine));
    if (console_.console.StartProgram(commandLine, library_.ProjectFolder()))
        return true;
    library_.ShowMessage(failure);
    return false;
}

// Saving, the OLE types step and compressing the forms can change project files, so they all come
// before make starts.
void mdlBuild::BuildProject(bool startAfter, bool ForceDebug)
{
    RunHandler(library_, kModule, "BuildProject", [&] {
        if (ConsoleBusy())
            return;
        std::unique_ptr<CCompiler> compiler = ActiveCompiler();
        StartOutput();
        CreateOLETypesStep();
        const std::string configuration = PrepareDefaultConfiguration(*compiler);
        if (configuration.empty())
            return;
        // m_runAfter is written on both paths: a name left by a command whose make could not be
        // started would otherwise run after this build.
        if (startAfter)
            FillRunAfter(*compiler, ForceDebug);
        else
            console_.m_runAfter.clear();
        CompressFormFiles();
        StartMake(MakeCommandLine(compiler->MakeCommand, configuration),
                  "Can not start MAKE utility! Check your PATH environment variable");
    });
}

std::string mdlBuild::GetTargetEXE()
{
    // ProjectFolder must end with a backslash: "C:\work\" and "demo" give
    // "C:\work\debug\demo.exe".
    return library_.ProjectFolder() + "debug\\" + library_.ProjectName() + ".exe";
}

void mdlBuild::CleanProject()
{
    RunHandler(library_, kModule, "CleanProject", [&] {
        if (ConsoleBusy())
            return;
        std::unique_ptr<CCompiler> compiler = ActiveCompiler();
        StartOutput();
        const std::string configuration = PrepareDefaultConfiguration(*compiler);
        if (configuration.empty())
            return;
        console_.m_runAfter.clear();
        Print("Deleting temporary files...");
        StartMake(MakeCommandLine(compiler->MakeCommand, configuration, "clean"),
                  "Can not start MAKE utility. Check your environment and system");
    });
}

// An active file decides alone: if it is no implementation file, the user gets a message and the
// project tree is not asked. Without one, ViewStyle 1 takes the tree's selected file, 0 looks up
// the selected class's implementation file, and other values give an empty result without a
// message.
DispatchDriver mdlBuild::FileToCompile()
{
    DispatchDriver file = docs_.GetTopFile();
    if (file.Object()) {
        if (NumberOf(GetMember(file, L"FileType")) == FILETYPE_IMPLEMENTATION)
            return file;
        library_.ShowMessage("Open the file you want to compile!");
        return {};
    }
    const long viewStyle = NumberOf(GetMember(projectTree_, L"ViewStyle"));
    if (viewStyle == 1) {
        file = ObjectOf(CallMember(projectTree_, L"GetSelectedFile"));
        if (file.Object() && NumberOf(GetMember(file, L"FileType")) == FILETYPE_IMPLEMENTATION)
            return file;
        library_.ShowMessage("Select implementation file first, and then press this button!",
                             MessageIcon::information);
        return {};
    }
    if (viewStyle != 0)
        return {};
    DispatchDriver selectedClass = ObjectOf(CallMember(projectTree_, L"GetSelectedClass"));
    if (!selectedClass.Object()) {
        library_.ShowMessage("Open the file you want to compile!");
        return {};
    }
    const std::string className = AnsiOf(GetMember(selectedClass, L"Name"));
    DispatchDriver files = ObjectOf(GetMember(projectTree_, L"files"));
    file = ObjectOf(CallMember(files, L"FindClass_File",
                               {AnsiArgument(className), Variant(static_cast<short>(FILETYPE_IMPLEMENTATION))}));
    if (!file.Object())
        library_.ShowMessage("Can't find implementation of the class " + className);
    return file;
}

void mdlBuild::CompileFile()
{
    RunHandler(library_, kModule, "CompileFile", [&] {
        if (ConsoleBusy())
            return;
        DispatchDriver file = FileToCompile();
        if (!file.Object())
            return;
        const std::string fileName = AnsiOf(GetMember(file, L"FileName"));
        DispatchDriver window = docs_.GetOpenFile(fileName);
        if (!window.Object())
            return;
        DispatchDriver editor = ObjectOf(GetMember(window, L"tBox"));
        // The compiler reads the file from disk, so changed text is saved first; when Save answers
        // false nothing is compiled.
        if (BooleanOf(GetMember(editor, L"Dirty")) && !BooleanOf(CallMember(editor, L"Save")))
            return;
        CompileOneFile(fileName);
    });
}

void mdlBuild::CompileOneFile(const std::string& sFileName)
{
    RunHandler(library_, kModule, "CompileOneFile", [&] {
        if (ConsoleBusy())
            return;
        std::unique_ptr<CCompiler> compiler = ActiveCompiler();
        // A process receives its environment when it is created, so the three paths must be set
        // before StartProgram.
        library_.os->SetEnvironment("Include", GetTextOption(library_, OPTION_INCLUDEPATH));
        library_.os->SetEnvironment("Lib", GetTextOption(library_, OPTION_LIBPATH));
        library_.os->SetEnvironment("Path", GetTextOption(library_, OPTION_EXEPATH));
        docs_.ShowOutputWindow();
        docs_.ClearOutputWindow();
        const std::string configuration = compiler->LoadDefaultConfig();
        if (configuration.empty()) {
            Print("Can not load default configuration!");
            return;
        }
        Print(CompileFrameLine(configuration, sFileName));
        console_.m_runAfter.clear();
        const std::string commandLine = CompileCommandLine(compiler->CompilerFile(), compiler->SingleFileCompilerLine(),
                                                           library_.ProjectName(), compiler->TempDir, sFileName);
        if (!console_.console.StartProgram(commandLine, library_.ProjectFolder()))
            library_.ShowMessage("Can not start compiler (attempted to start " + compiler->CompilerFile() +
                                 ")! Check your PATH environment variable");
    });
}

void mdlBuild::BatchBuild()
{
    RunHandler(library_, kModule, "BatchBuild", [&] {
        if (ConsoleBusy())
            return;
        frmBatchBuild dialog(library_);
        dialog.InitDialog();
        dialog.Show(true);
        if (!dialog.ResultOK) {
            dialog.Unload();
            return;
        }
        const std::string settingsFile = library_.SettingsFileName();
        std::unique_ptr<CCompiler> compiler = ActiveCompiler();
        StartOutput();
        CreateOLETypesStep();
        CompressFormFiles();
        batchRunning_ = true;
        // SelectedConfigs counts from 1 and ends with "": with two names picked, index 3 leaves
        // the loop. The names are read from the dialog each time round, so it is unloaded only
        // afterwards.
        for (long index = 1; batchRunning_; ++index) {
            const std::string name = dialog.SelectedConfigs(index);
            if (name.empty())
                break;
            velkast::forms::Hourglass hourglass;
            Print(ConfigurationFrameLine(name));
            compiler->LoadConfig(settingsFile, name);
            compiler->BeforeCompile();
            // Must be reset before the start: a true left by the previous run would end the wait
            // at once, while this make is still running.
            console_.Finished = false;
            console_.m_runAfter.clear();
            if (!StartMake(MakeCommandLine(compiler->MakeCommand, name),
                           "Can not start MAKE utility! Check your PATH environment variable"))
                break;
            // DoEvents lets window messages through, so the end of the run or a stop command can
            // change the two flags while this handler is still on the stack. The exit code is not
            // looked at, so a configuration that fails does not keep the next from being built.
            while (!console_.Finished && batchRunning_) {
                Sleep(batchWaitMilliseconds);
                velkast::forms::DoEvents();
            }
        }
        batchRunning_ = false;
        dialog.Unload();
    });
}

void mdlBuild::StopCompilation()
{
    RunHandler(library_, kModule, "StopCompilation", [&] {
        Print("Attempt to stop compilation...");
        console_.console.StopProgram();
        // Stopping the process alone would let BatchBuild go on to its next configuration;
        // clearing the flag ends both its wait and its loop.
        batchRunning_ = false;
    });
}

void mdlBuild::CompressFormFiles()
{
    Print("Compressing form files...");
    SharedFile& shared = *library_.file;
    // One SharedFile serves all forms in turn, so both branches release it before the next Load. A
    // form for which ReplaceTABs answers false is not written, which leaves its time stamp alone.
    for (const std::shared_ptr<ProjectFile>& file : FilesOfType(library_.projectTree->files(), FILETYPE_FORM)) {
        const std::string fileName = file->FileName();
        shared.Load(fileName);
        if (shared.ReplaceTABs()) {
            Print("Compressing " + ExtractFilename(fileName, false));
            shared.Save(fileName);
            shared.ReleaseResources();
            shared.Touch(fileName);
        } else {
            shared.ReleaseResources();
        }
    }
}

void mdlBuild::TouchResourceFile()
{
    const std::string resourceFile = library_.ProjectFolder() + "resource.rc";
    if (library_.projectTree->files().FindFile(resourceFile))
        library_.file->Touch(resourceFile);
    else
        CreateRESOURCEFile(library_);
}

void mdlBuild::TouchAllFiles()
{
    RunHandler(library_, kModule, "TouchAllFiles", [&] {
        TouchResourceFile();
        for (const std::shared_ptr<ProjectFile>& file :
             FilesOfType(library_.projectTree->files(), FILETYPE_IMPLEMENTATION)) {
            // Caught per file, so one that cannot be accessed is reported and the rest are still
            // touched.
            try {
                library_.file->Touch(file->FileName());
            } catch (...) {
                Print("ERROR while accessing " + file->FileName() + ". Check this file!");
            }
        }
    });
}

} // namespace cbuilder::win
