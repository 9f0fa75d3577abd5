// The project's resource model.
#include "clsProjectResource.h"

#include "BuildDocuments.h"
#include "ProjectResourceReload.h"
#include "UtilsPaths.h"
#include "mdlINIFile.h"

#include "Application.h"
#include "Bstr.h"

#include <windows.h>

namespace cbuilder::resources {

namespace {

// When the file was last written; nothing for a missing file.
std::optional<ResourceTime> LastWriteTime(const std::string& fileName)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(velkast::com::WideFromAnsi(fileName).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    const FILETIME& time = data.ftLastWriteTime;
    return ResourceTimeFromFileTime((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// Whether the console could start "rc": CreateProcess looks for it in the
// starting folder and on the Path; Runwrap, which the console starts, would
// start whatever it finds and report a missing program only by an exit code.
bool ResourceCompilerFound(const std::string& folder, const std::string& path)
{
    const std::wstring folders = velkast::com::WideFromAnsi(folder + ";" + path);
    wchar_t found[MAX_PATH];
    return SearchPathW(folders.c_str(), L"rc", L".exe", MAX_PATH, found, nullptr) != 0;
}

// Lets the IDE's messages run until the runner is done; between messages
// the thread sleeps (the runner's timer wakes it while the compiler runs).
void WaitUntilEnded(const win::TextOutput& runner)
{
    constexpr DWORD longestSleep = 250;
    while (runner.IsRunning()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, longestSleep, QS_ALLINPUT);
        velkast::forms::DoEvents();
    }
}

} // namespace

clsProjectResource::clsProjectResource(LibraryState& library, const std::unique_ptr<win::frmConsole>& console,
                                       const win::DispatchDriver& documents)
    : library_(library), console_(console), documents_(documents), project_(library), pictures_(*library.os),
      m_res(ResourceServices{*library.os, project_, pictures_})
{
}

bool clsProjectResource::LoadProjectResource()
{
    const std::string folder = library_.ProjectFolder();
    const std::string script = folder + "resource.rc";
    const std::string compiled = folder + "resource.res";
    if (!library_.projectTree || !library_.projectTree->files().FindFile(script))
        return false;
    const std::optional<ResourceTime> scriptTime = LastWriteTime(script);
    const std::optional<ResourceTime> compiledTime = LastWriteTime(compiled);
    // Equal times do not compile.
    if (!compiledTime || (scriptTime && *scriptTime > *compiledTime)) {
        if (Compile__(script, compiled, folder) == CompileResult::failed)
            return false;
    }
    if (!LoadIntoClass(m_res, scriptTime, compiledTime, script)) {
        // The model is empty now: the next call reads the script again
        // rather than answer True over nothing.
        m_res.LastTimeLoaded.reset();
        ReportLoadError__(script);
        return false;
    }
    return true;
}

void clsProjectResource::Invalidate()
{
    m_res.LastTimeLoaded.reset();
    m_res.ClearAll();
}

clsProjectResource::CompileResult clsProjectResource::Compile__(const std::string& script,
                                                                const std::string& compiled,
                                                                const std::string& folder)
{
    win::frmConsole* console = console_.get();
    if (!console || console->rcConsole.IsRunning())
        return CompileResult::notStarted;
    console->m_docs = win::BuildDocuments(documents_.Object());
    const std::string path = GetTextOption(library_, OPTION_EXEPATH);
    library_.os->SetEnvironment("Path", path);
    library_.os->SetEnvironment("Include", GetTextOption(library_, OPTION_INCLUDEPATH));
    if (!ResourceCompilerFound(folder, path) ||
        !console->rcConsole.StartProgram("rc /fo \"" + compiled + "\" \"" + script + "\"", folder))
        return CompileResult::notStarted;
    WaitUntilEnded(console->rcConsole);
    if (console->rcConsole.ExitCode() != 0) {
        if (console->m_docs.IsSet())
            console->m_docs.ShowOutputWindow();
        return CompileResult::failed;
    }
    return CompileResult::compiled;
}

// The reader does not show its errors: the output pane tells why the model
// could not be loaded, in the form of a compiler message.
void clsProjectResource::ReportLoadError__(const std::string& script)
{
    win::BuildDocuments pane(documents_.Object());
    if (!pane.IsSet())
        return;
    const ResourceLoadError& error = m_res.LastLoadError();
    pane.PrintOutput(script + ":" + std::to_string(error.line) + ": " + error.reason);
    if (!error.text.empty())
        pane.PrintOutput(error.text);
    pane.ShowOutputWindow();
}

} // namespace cbuilder::resources
