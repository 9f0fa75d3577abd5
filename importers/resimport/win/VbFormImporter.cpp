/*
 * Runs an external converter on a form and, when it succeeds, saves a dialog XML file for the
 * result. ConvertForm waits for the child process, checks its exit code, then builds the XML in
 * memory and writes it under a temporary name. On success that file stays on disk for the caller;
 * a failed step returns an empty name.
 */
#include "VbFormImporter.h"

#include "ChildProcessRunner.h"
#include "CompileResult.h"
#include "ImportCommands.h"
#include "InstallDir.h"
#include "StdioFile.h"
#include "TemporaryFile.h"
#include "VbFormText.h"
#include "WindowsDialogPlatform.h"

#include <cstdio>

std::string VbFormImporter::ConvertForm(const char* pszVbFile, const char* pszClassName,
                                        const char* pszImplementationFile, const char* pszDefinitionFile,
                                        const char* pszFormFile, const char* pszBaseClass)
{
    ChildProcessRunner runner;
    runner.Start(velkast::resimport::FormportCommandLine(GetInstallDir(), pszVbFile, pszFormFile, pszClassName).c_str(),
                 "");
    runner.WaitPumping();
    if (runner.GetExitCode() != 0) {
        if (!runner.StartFailed())
            ShowCompileResult(runner.GetOutput());
        return std::string();
    }

    const std::string xmlFile = CreateTemporaryFile("RC_");
    if (xmlFile.empty())
        return std::string();
    WindowsDialogPlatform platform;
    const velkast::resimport::DialogDesign design = {pszFormFile,           "",
                                                     pszClassName,          pszImplementationFile,
                                                     pszDefinitionFile,     pszBaseClass};
    const std::string xml = velkast::resimport::VbFormDialogXml(design, platform);
    velkast::resimport::StdioFile file(std::fopen(xmlFile.c_str(), "wb"));
    // Buffered bytes may reach the disk only at fclose, so its result counts as part of the write.
    // release() gives up ownership first, so the file is not closed twice.
    const bool written = file && std::fwrite(xml.data(), 1, xml.size(), file.get()) == xml.size() &&
                         std::fclose(file.release()) == 0;
    if (!written) {
        DeleteFileA(xmlFile.c_str());
        return std::string();
    }
    return xmlFile;
}

void VbFormImporter::AppendVbCode(const char* pszVbFile, const char* pszImplementationFile, int nProgramLine)
{
    // The namespace is needed: the bare name would find this method and call itself without end.
    velkast::resimport::AppendVbCode(pszVbFile, pszImplementationFile, nProgramLine);
}
