// The export: every design of the import document whose import flag is set
// written as its form file and its C++ class by the style sheets, and each
// file added to the IDE's project when the builder started the tool.
#include "ResImport_Window.h"

#include "FolderPart.h"
#include "LegalCppName.h"
#include "ProgressDialog.h"
#include "RcScriptImporter.h"
#include "ResFileReader.h"
#include "ResImport_Summary.h"
#include "TransformDesign.h"
#include "VbFormImporter.h"
#include "WindowsDialogPlatform.h"
#include "resource.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

// Decides where a design's dialog comes from: an offset stored in the document, an offset in the
// freshly compiled script, or the form importer.
enum SourceType { SourceRes, SourceRc, SourceFrm };

// A missing child is not an error and gives the default text, while a failing DOM call still
// throws.
VelkString ChildText(const DomNode& design, const char* pszChild)
{
    DomNode child = design.SelectSingleNode(pszChild);
    return child.IsEmpty() ? VelkString("") : child.GetText();
}

std::string ErrorDescription(const VelkCOMException& error)
{
    char szCode[48];
    // Eight hex digits with their brackets take 13 characters, so the buffer has room: code
    // 0x80004005 is appended as " (0x80004005)".
    snprintf(szCode, sizeof(szCode), " (0x%08lX)", static_cast<unsigned long>(error.m_scError));
    return std::string(error.m_strDescription) + szCode;
}

// The names of the dialogs that the script's parser resolved, in its order.
std::vector<std::string> ScriptDialogNames(RcScriptImporter& importer)
{
    std::vector<std::string> names;
    for (const char* pszName = importer.NextDialogName(); pszName; pszName = importer.NextDialogName())
        names.push_back(pszName);
    return names;
}

// The export's state while it runs over the designs.
struct ExportRun
{
    SourceType type;
    std::string strFile;
    // Must stay declared before reader, which is constructed from it; members are built in the
    // order of declaration.
    WindowsDialogPlatform platform;
    velkast::resimport::ResFileReader reader;
    RcScriptImporter scriptImporter;
    // Filled for scripts only, and indexed by the design's position in the document.
    std::vector<std::string> scriptNames;
    VbFormImporter formImporter;
    ExportRun() : type(SourceRes), reader(platform) {}
};

// What ended the export early, a design that cannot be written or a call on
// the project or the builder that failed: message 27 with this text.
struct ExportStop
{
    std::string strText;
};

// The dialog XML of design i of a compiled file or script; stops the export
// when the script's compiled order does not pair with its parsed order, or
// when the XML cannot be written.
std::string DialogXmlOf(ExportRun& run, int i, const velkast::resimport::DialogDesign& design, const DomNode& element)
{
    std::uint32_t nOffset = 0;
    if (run.type == SourceRes) {
        // The offset is decimal text: "1024" gives 1024, and text without leading digits gives 0.
        nOffset = static_cast<std::uint32_t>(strtoul(ChildText(element, "OFFSET"), 0, 10));
    } else {
        // A script may have parsed fewer names than the document has designs, so the index is
        // checked before use.
        const std::string strScriptName = i < static_cast<int>(run.scriptNames.size()) ? run.scriptNames[i] : "";
        if (i >= run.reader.GetCount())
            throw ExportStop{"The compiled script has no dialog for " + strScriptName};
        const std::string strCompiledName = run.reader.GetName(i);
        // Position alone does not prove that the two lists agree, so the names must match too,
        // ignoring case. Otherwise a design would get another dialog's controls.
        if (lstrcmpiA(strCompiledName.c_str(), strScriptName.c_str()) != 0)
            throw ExportStop{"The compiled dialog " + strCompiledName + " does not match the script's dialog " +
                             strScriptName};
        nOffset = run.reader.GetOffset(i);
    }
    // The result is the path of an XML file, which ExportDesign deletes after the transform.
    const std::string strXml = run.reader.WriteDialogXml(design, nOffset, i);
    if (strXml.empty())
        throw ExportStop{run.reader.ErrorText()};
    return strXml;
}

// Writes the files of one design; FALSE when the user pressed Abort.
BOOL ExportDesign(ResImport_Window& window, ExportRun& run, ProgressDialog& progress, int i, const DomNode& element)
{
    velkast::resimport::DialogDesign design;
    design.implementationFile = ChildText(element, "IMPLEMENTATION");
    design.definitionFile = ChildText(element, "DEFINITION");
    design.name = ChildText(element, "C_NAME");
    // The form and dtx files go beside the implementation file: with the folder part "out\" and
    // the name MainDlg, the form file is "out\MainDlg.form". No separator is added here, so the
    // folder part has to end with one.
    const std::string strFolder = velkast::resimport::GetFolderPart(design.implementationFile);
    design.formFile = strFolder + design.name + ".form";
    design.dtxFile = strFolder + design.name + ".dtx";
    design.baseClass = ChildText(element, "BASE");
    progress.SetProgress((std::string("importing dialog ") + static_cast<const char*>(element.GetNodeName())).c_str());
    // Checked before anything is written for this design, so an abort here leaves none of its
    // files behind.
    if (progress.IsAborted())
        return FALSE;
    // The name reaches C++ text, file names and Formport's command line.
    if (!velkast::codegen::IsLegalCppName(design.name))
        throw ExportStop{"'" + design.name + "' is not a legal C++ class name"};
    // Compiled files and scripts share one path: the dialog is written as XML and the style sheets
    // make the form and the class from it. A form is converted by the importer, which gets the
    // form file's path itself.
    if (run.type != SourceFrm) {
        const std::string strXml = DialogXmlOf(run, i, design, element);
        TransformDesign(window, strXml.c_str(), design.formFile.c_str(), design.dtxFile.c_str(),
                        design.implementationFile.c_str(), design.definitionFile.c_str());
        DeleteFileA(strXml.c_str());
        return TRUE;
    }
    const std::string strXml =
        run.formImporter.ConvertForm(run.strFile.c_str(), design.name.c_str(), design.implementationFile.c_str(),
                                     design.definitionFile.c_str(), design.formFile.c_str(), design.baseClass.c_str());
    progress.SetProgress("creating C++ files for the form");
    // ConvertForm has already run at this point, so an abort must also remove its XML file.
    if (progress.IsAborted()) {
        if (!strXml.empty())
            DeleteFileA(strXml.c_str());
        return FALSE;
    }
    // An empty path is how ConvertForm's failure shows; it is tested after the abort, so a user
    // who aborts sees no error.
    if (strXml.empty())
        throw ExportStop{"Form importing error"};
    window.AddFileToProject(design.formFile.c_str(), FileKindForm);
    TransformDesign(window, strXml.c_str(), "", design.dtxFile.c_str(), design.implementationFile.c_str(),
                    design.definitionFile.c_str());
    DeleteFileA(strXml.c_str());
    // Comes after the transform because it works on the same implementation file, adding the
    // form's code from PROGRAM_LINE on.
    run.formImporter.AppendVbCode(run.strFile.c_str(), design.implementationFile.c_str(),
                                  atoi(ChildText(element, "PROGRAM_LINE")));
    return TRUE;
}

// With m_bAutoDelete set the dialog disposes of itself on closing, so the pointer must not be used
// after this call.
void CloseProgress(ProgressDialog* pProgress)
{
    pProgress->m_bAutoDelete = TRUE;
    pProgress->Close();
}

// The designs of the list in document order; the count message at the end,
// or message 27 alone when the export stopped.
void ExportDocument(ResImport_Window& window, ExportRun& run, const DomNodeList& designs)
{
    // The dialog is heap-allocated and not held by a smart pointer, so each way out below has to
    // go through CloseProgress.
    ProgressDialog* pProgress = ProgressDialog::CreateProgressDialog(window.m_hWnd);
    if (!pProgress) {
        window.ShowTableMessage(IDS_NO_WINDOW, 0);
        return;
    }
    int nExported = 0;
    try {
        for (long i = 0; i < designs.GetLength(); ++i) {
            const DomNode element = designs.GetItem(i);
            // Only the text "0" leaves a design out. The index still advances: if design 0 is
            // skipped, design 1 keeps i = 1 and pairs with the script's second dialog.
            if (lstrcmpiA(ChildText(element, "IMPORT"), "0") == 0)
                continue;
            // An abort ends the loop but not the function, so the message below still reports the
            // designs finished before it.
            if (!ExportDesign(window, run, *pProgress, static_cast<int>(i), element))
                break;
            ++nExported;
        }
    } catch (const ExportStop& stop) {
        // The progress dialog goes first, so that it is not left open behind the message.
        CloseProgress(pProgress);
        window.ShowTableMessage(IDS_IMPORT_ERROR, stop.strText.c_str());
        return;
    } catch (VelkCOMException* pError) {
        CloseProgress(pProgress);
        window.ShowTableMessage(IDS_IMPORT_ERROR, ErrorDescription(*pError).c_str());
        // The exception is thrown as a pointer, so the catcher deletes it, but only after its text
        // has been read.
        delete pError;
        return;
    }
    CloseProgress(pProgress);
    // Also reached when the list was empty, when all designs were skipped, or when the user
    // aborted during the first one.
    if (nExported == 0)
        window.ShowTableMessage(IDS_NOTHING_TO_EXPORT, 0);
    else if (run.type == SourceFrm)
        window.ShowTableMessage(IDS_EXPORTED_FORMS, nExported);
    else
        window.ShowTableMessage(IDS_EXPORTED_DIALOGS, nExported);
}

} // namespace

// Does nothing without a project, so an export started on its own still writes its files. With a
// project but no builder, the file is added and no event is raised.
void ResImport_Window::AddFileToProject(const char* pszPath, int nKind)
{
    if (!m_project.GetIDispatch())
        return;
    try {
        // The file joins the project before the event is raised, so the builder hears only of
        // files that were added.
        m_project.GetFiles().Add(pszPath, static_cast<short>(nKind));
        if (!m_builder.GetIDispatch())
            return;
        VARIANT path, kind, empty;
        VariantInit(&path);
        path.vt = VT_BSTR;
        // The VARIANT owns this BSTR, and VariantClear frees it after the event. kind holds a
        // plain number and needs no clearing.
        path.bstrVal = VelkString(pszPath).ToOLE();
        VariantInit(&kind);
        kind.vt = VT_I4;
        kind.lVal = nKind;
        VariantInit(&empty);
        empty.vt = VT_BSTR;
        empty.bstrVal = SysAllocString(L"");
        m_builder.OnEvent(16, path, kind, empty);
        VariantClear(&path);
        VariantClear(&empty);
    } catch (VelkCOMException* pError) {
        // Turned into ExportStop so that the message names the file. ExportDocument catches it,
        // and the remaining designs are not exported.
        ExportStop stop = {std::string("Can't add ") + pszPath + " to the project: " + ErrorDescription(*pError)};
        delete pError;
        throw stop;
    }
}

// Works in two stages: it first reads the source type and prepares the matching reader, then hands
// the list of designs to ExportDocument. Each failure in the first stage shows one message and
// returns before any design is written.
void ResImport_Window::ExportDesigns()
{
    // Relative paths used from here on, for source and output alike, resolve against this folder.
    SetCurrentDirectoryA(lblDefDirName.GetCaption());
    DomDocument document;
    // The copy shares the summary's DOM object, so the export sees the flags and names as they
    // stand there now.
    if (m_pSummary)
        document = m_pSummary->GetDocument();
    if (document.IsEmpty()) {
        ShowTableMessage(IDS_NOTHING_TO_EXPORT, 0);
        return;
    }
    // Local to this call, yet it outlives ExportDocument, which works on it by reference.
    ExportRun run;
    DomNodeList designs;
    try {
        DomNode typeNode = document.SelectSingleNode("/ROOT/IMPORT_TYPE");
        if (typeNode.IsEmpty()) {
            ShowTableMessage(IDS_NOTHING_TO_EXPORT, 0);
            return;
        }
        const VelkString strType = typeNode.GetText();
        DomNode fileNode = document.SelectSingleNode("ROOT/FILE");
        run.strFile = fileNode.IsEmpty() ? "" : static_cast<const char*>(fileNode.GetText());
        if (lstrcmpiA(strType, "RES") == 0) {
            run.type = SourceRes;
            if (!run.reader.Load(run.strFile)) {
                ShowTableMessage(IDS_CANNOT_OPEN_FILE, run.strFile.c_str());
                return;
            }
        } else if (lstrcmpiA(strType, "RC") == 0) {
            run.type = SourceRc;
            if (!run.scriptImporter.CompileAndParse(run.strFile.c_str())) {
                ShowTableMessage(IDS_CANNOT_OPEN_FILE, run.strFile.c_str());
                return;
            }
            // Set before Load so that the lookup is in place while the compiled file is read. The
            // reader keeps working with scriptImporter, which lives in the same ExportRun.
            run.reader.SetNameLookup(RcScriptImporter::LookUpControlName, &run.scriptImporter);
            if (!run.reader.Load(run.scriptImporter.GetCompiledFile())) {
                ShowTableMessage(IDS_CANNOT_OPEN_FILE, run.scriptImporter.GetCompiledFile());
                return;
            }
            // Taken once and kept as a list, because NextDialogName only moves forward while
            // designs are looked up by index.
            run.scriptNames = ScriptDialogNames(run.scriptImporter);
        } else if (lstrcmpiA(strType, "FRM") == 0) {
            // A form file is not opened here; ConvertForm receives its path for each design.
            run.type = SourceFrm;
        } else {
            ShowTableMessage(IDS_UNKNOWN_FILE_TYPE, strType);
            return;
        }
        // The star selects child elements of any name, in document order, which is the order the
        // script's dialogs are paired in.
        designs = document.SelectNodes("/ROOT/DIALOGS/*");
    } catch (VelkCOMException* pError) {
        ShowTableMessage(IDS_IMPORT_ERROR, ErrorDescription(*pError).c_str());
        delete pError;
        return;
    }
    // Tests for a missing list object, not for a length of zero; a list without entries goes on to
    // ExportDocument, which shows the same message.
    if (designs.IsEmpty()) {
        ShowTableMessage(IDS_NOTHING_TO_EXPORT, 0);
        return;
    }
    ExportDocument(*this, run, designs);
}
