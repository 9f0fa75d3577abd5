/*
 * Compiles a script into a temporary file through a child process, then has Rescribe.dll parse the
 * same script into a tree. CompileAndParse comes first, since the dialog and control names are
 * read from the tree it fills. The compiled file stays until the next compile or the destructor
 * deletes it.
 */
#include "RcScriptImporter.h"

#include "ChildProcessRunner.h"
#include "CompileResult.h"
#include "ImportCommands.h"
#include "TemporaryFile.h"

namespace {

const char NoTemporaryFileText[] = "Can not create temporary file; check your TEMP variable!\r\n";

// Null when the library lacks the entry, which LoadRescribe checks.
template <class Entry> Entry EntryOf(HMODULE hLibrary, const char* pszName)
{
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(hLibrary, pszName)));
}

} // namespace

RcScriptImporter::RcScriptImporter(const std::string& strLibraryFolder)
    : m_strLibraryFolder(strLibraryFolder), m_hLibrary(0)
{
}

RcScriptImporter::~RcScriptImporter()
{
    DeleteCompiledFile();
    // The tree is the library's: it goes before the library does.
    m_tree.Free();
    if (m_hLibrary)
        FreeLibrary(m_hLibrary);
}

BOOL RcScriptImporter::CompileAndParse(const char* pszScriptPath)
{
    const std::string script(pszScriptPath);
    // The last run's cursor and file go first, so a failure below cannot pass off the earlier
    // script's file as this one's.
    m_tree.ClearCursor();
    DeleteCompiledFile();
    m_strCompiledFile = CreateTemporaryFile("RC_");
    if (m_strCompiledFile.empty()) {
        ShowCompileResult(NoTemporaryFileText);
        return FALSE;
    }

    ChildProcessRunner runner;
    // The result needs no check here: a worker that cannot start leaves exit code 2 and a message,
    // which the test below picks up.
    runner.Start(velkast::resimport::RcCommandLine(m_strCompiledFile, script).c_str(),
                 velkast::resimport::ScriptFolder(script).c_str());
    runner.WaitPumping();
    if (runner.GetExitCode() != 0) {
        DeleteCompiledFile();
        ShowCompileResult(runner.GetOutput());
        return FALSE;
    }

    if (!LoadRescribe()) {
        MessageBoxA(0, "Can't load RESCRIBE.DLL; check your installation", "Project import", MB_ICONHAND);
        return FALSE;
    }
    // Needed only during the parse, so it is deleted right after.
    const std::string scratchFile = CreateTemporaryFile("ER_");
    m_tree.Parse(script, scratchFile);
    if (!scratchFile.empty())
        DeleteFileA(scratchFile.c_str());
    return TRUE;
}

const char* RcScriptImporter::NextDialogName()
{
    return m_tree.NextDialogName();
}

void RcScriptImporter::LookUpControlName(std::string& strResult, int nDialogIndex, int nControlIndex, void* pContext)
{
    strResult = static_cast<RcScriptImporter*>(pContext)->m_tree.ControlName(nDialogIndex, nControlIndex);
}

// A library without both entries is no Rescribe: it is unloaded again.
BOOL RcScriptImporter::LoadRescribe()
{
    if (m_hLibrary)
        return TRUE;
    const std::string path = m_strLibraryFolder + "\\Rescribe.dll";
    HMODULE hLibrary = LoadLibraryExA(path.c_str(), 0, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!hLibrary)
        return FALSE;
    const RescribeParseEntry parse = EntryOf<RescribeParseEntry>(hLibrary, "ParseRCFile");
    const RescribeFreeEntry free = EntryOf<RescribeFreeEntry>(hLibrary, "RemoveTree");
    if (!parse || !free) {
        FreeLibrary(hLibrary);
        return FALSE;
    }
    m_tree.SetEntries(parse, free);
    // Set only once both entries are found, so a library that is held always has its entries in
    // the tree.
    m_hLibrary = hLibrary;
    return TRUE;
}

void RcScriptImporter::DeleteCompiledFile()
{
    if (m_strCompiledFile.empty())
        return;
    DeleteFileA(m_strCompiledFile.c_str());
    m_strCompiledFile.clear();
}
