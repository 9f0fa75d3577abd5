#include "TransformDesign.h"

#include "InstallDir.h"
#include "OutputFile.h"
#include "XMLDocumentDriver.h"

#include <string>

namespace {

struct StyleSheetStep
{
    const char* pszTarget;
    const char* pszSheet;
    ProjectFileKind kind;
};

// One style sheet into its target; FALSE when a message was shown. A sheet
// that the component cannot compile transforms to nothing rather than
// failing, so an empty result is a failed transform too, and the target
// keeps what it held.
BOOL RunStyleSheet(ExportSink& sink, XMLDocumentDriver& source, XMLDocumentDriver& sheet, const StyleSheetStep& step)
{
    const std::string sheetPath = GetInstallDir() + step.pszSheet;
    if (!sheet.Load(sheetPath.c_str())) {
        sink.ShowMessage(MessageXmlLoadFailed, 0);
        return FALSE;
    }
    VelkString result;
    if (!source.Transform(result, sheet) || result.length() == 0) {
        sink.ShowMessage(MessageTransformFailed, 0);
        return FALSE;
    }
    if (!WriteOutputFile(step.pszTarget, result, result.length())) {
        sink.ShowMessage(MessageCannotWrite, step.pszTarget);
        return FALSE;
    }
    sink.AddFileToProject(step.pszTarget, step.kind);
    return TRUE;
}

} // namespace

void TransformDesign(ExportSink& sink, const char* pszDialogXml, const char* pszFormFile, const char*,
                     const char* pszImplementationFile, const char* pszDefinitionFile)
{
    XMLDocumentDriver source;
    XMLDocumentDriver sheet;
    if (!source.IsCreated() || !sheet.IsCreated()) {
        sink.ShowMessage(MessageNoXmlComponent, 0);
        return;
    }
    if (!source.Load(pszDialogXml)) {
        sink.ShowMessage(MessageXmlLoadFailed, 0);
        return;
    }
    const StyleSheetStep steps[] = {
        {pszFormFile, "\\styles\\form.xsl", FileKindForm},
        {pszImplementationFile, "\\styles\\cpp.xsl", FileKindImplementation},
        {pszDefinitionFile, "\\styles\\H.xsl", FileKindDefinition},
    };
    for (const StyleSheetStep& step : steps) {
        if (step.kind == FileKindForm && (!step.pszTarget || !*step.pszTarget))
            continue;
        if (!RunStyleSheet(sink, source, sheet, step))
            return;
    }
}
