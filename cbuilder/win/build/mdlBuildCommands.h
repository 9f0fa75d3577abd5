// mdlBuild: the build commands of the builder's menus and toolbar. They save
// the open documents, let the COM class export update its code, prepare the
// active back-end and start make, or the compiler for one file, through the
// console window's runner, printing their progress into the Build pane.
// Make runs on its own: the console window handles its output and its end.
// (Choosing the back-end and writing the makefile are in the core's mdlBuild.h.)
#pragma once

#include "BuildDocuments.h"
#include "LibraryState.h"
#include "frmConsole.h"

#include <functional>
#include <memory>
#include <string>

namespace cbuilder {
class CCompiler;
}

namespace cbuilder::win {

class mdlBuild {
public:
    // The document manager and the project tree are the IDE's objects of
    // the connect.
    mdlBuild(LibraryState& library, frmConsole& console, IDispatch* documents, IDispatch* projectTree);

    // The COM class export step before a build (it brings the exported
    // classes' code and type library up to date); nothing when unset.
    std::function<void()> CreateOLETypes;

    // Builds the active configuration; with startAfter the program is
    // started after a successful build, under the debugger with ForceDebug.
    void BuildProject(bool startAfter, bool ForceDebug);
    // Runs the active configuration's clean target.
    void CleanProject();
    // Compiles the implementation file of the active window or of the
    // project tree's selection.
    void CompileFile();
    void CompileOneFile(const std::string& sFileName);
    // Builds the configurations the user picks, one after another.
    void BatchBuild();
    void StopCompilation();
    // Touches resource.rc and every implementation file, so make rebuilds them.
    void TouchAllFiles();
    void TouchResourceFile();
    // The default program: project folder, "debug\", project name, ".exe".
    std::string GetTargetEXE();
    // Compacts every form file of the project that needs it.
    void CompressFormFiles();

    // True while a batch build goes from one configuration to the next.
    bool BatchRunning() const { return batchRunning_; }

private:
    // A build command started while make runs would orphan it.
    bool ConsoleBusy() const { return console_.console.IsRunning(); }
    void Print(const std::string& line) { docs_.PrintOutput(line); }
    // A new back-end for a command; the console prints where the commands do.
    std::unique_ptr<CCompiler> ActiveCompiler();
    // Loads the active configuration, prints its frame line and lets the
    // back-end prepare the build; its name, or "" after the message when
    // there is none.
    std::string PrepareDefaultConfiguration(CCompiler& compiler);
    // Shows the Build pane cleared, prints "Saving all files..." and saves.
    void StartOutput();
    void CreateOLETypesStep();
    void FillRunAfter(const CCompiler& compiler, bool ForceDebug);
    // Prints the executing line and starts make in the project folder;
    // false (after the message) when it cannot be started.
    bool StartMake(const std::string& commandLine, const std::string& failure);
    // The implementation file CompileFile is to compile; empty (after any
    // message) when there is none.
    DispatchDriver FileToCompile();

    LibraryState& library_;
    frmConsole& console_;
    BuildDocuments docs_;
    DispatchDriver projectTree_;
    bool batchRunning_ = false;
};

} // namespace cbuilder::win
