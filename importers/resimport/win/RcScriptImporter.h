// RcScriptImporter: a resource script compiled with the resource compiler
// RC into a temporary compiled resource file, which the compiled resource
// reader reads like a user's .res, and parsed by Rescribe.dll into the list
// of its dialogs with the symbolic names of their controls.
#ifndef RCSCRIPTIMPORTER_H
#define RCSCRIPTIMPORTER_H

#include "InstallDir.h"
#include "ScriptTree.h"

#include <windows.h>

#include <string>

class RcScriptImporter
{
public:
    // Rescribe.dll is loaded by its full path in the folder given: the
    // tool's own unless a caller names another.
    explicit RcScriptImporter(const std::string& strLibraryFolder = GetInstallDir());
    // Deletes the compiled file, frees the parsed tree and unloads the
    // library.
    ~RcScriptImporter();

    // Compiles the script (RC, found on the Path) and parses it; FALSE
    // after showing the compiler's output in the CompileResult window, or
    // the message that the library cannot be loaded. A script without
    // dialogs parses to none.
    BOOL CompileAndParse(const char* pszScriptPath);
    // The name of the next dialog of the parsed script; 0 after the last.
    const char* NextDialogName();
    // The compiled resource file of the last compile that succeeded; "" for
    // none.
    const char* GetCompiledFile() const { return m_strCompiledFile.c_str(); }

    // The dialog XML writer's name lookup, with the importer as context:
    // the symbolic name of a control of the parsed script.
    static void LookUpControlName(std::string& strResult, int nDialogIndex, int nControlIndex, void* pContext);

private:
    RcScriptImporter(const RcScriptImporter&);
    RcScriptImporter& operator=(const RcScriptImporter&);

    BOOL LoadRescribe();
    void DeleteCompiledFile();

    std::string m_strLibraryFolder;
    HMODULE m_hLibrary;
    velkast::resimport::ScriptTree m_tree;
    std::string m_strCompiledFile;
};

#endif
