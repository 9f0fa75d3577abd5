// Opening a source: the compiled resource file, resource script or Visual
// Basic form read into a new import document, which the summary pane shows.
#include "ResImport_Window.h"

#include "DesignName.h"
#include "RcScriptImporter.h"
#include "ResFileReader.h"
#include "ResImport_Summary.h"
#include "WindowsDialogPlatform.h"
#include "resource.h"

#include <commdlg.h>
#include <stdio.h>

#include <string>

namespace {

const long ElementNode = 1;

// The length test comes first, because the unsigned subtraction would wrap for a path shorter than
// the ending. For "FORM.RC" and ".RC" the comparison starts at 7 - 3 = 4. Case is ignored.
BOOL EndsWith(const std::string& strPath, const char* pszEnd)
{
    const size_t nLength = strlen(pszEnd);
    return strPath.size() >= nLength && lstrcmpiA(strPath.c_str() + strPath.size() - nLength, pszEnd) == 0;
}

// The element with its text, appended to the parent.
DomNode AddElement(DomDocument& document, DomNode& parent, const char* pszName, const char* pszText)
{
    DomNode node = parent.AppendChild(document.CreateNode(ElementNode, pszName, ""));
    // A null text leaves the element without text, as the containers DIALOGS and the design
    // elements need.
    if (pszText)
        node.SetText(pszText);
    return node;
}

// ROOT with FILE, IMPORT_TYPE and (for a compiled file) COUNT; the DIALOGS
// element it ends with is returned.
DomNode StartDocument(DomDocument& document, const char* pszPath, const char* pszType, const char* pszCount)
{
    DomNode root = document.AppendChild(document.CreateNode(ElementNode, "ROOT", ""));
    AddElement(document, root, "FILE", pszPath);
    AddElement(document, root, "IMPORT_TYPE", pszType);
    if (pszCount)
        AddElement(document, root, "COUNT", pszCount);
    return AddElement(document, root, "DIALOGS", 0);
}

// One design's element with the settings the user may edit, and the extra
// element of its kind of source when there is one.
void AddDesign(DomDocument& document, DomNode& dialogs, const std::string& strName, const char* pszExtraName,
               const char* pszExtraText)
{
    // The name serves as the element's own name as well as the value of C_NAME, so callers must
    // have checked it with IsValidDesignName. The user may later edit C_NAME, while the element
    // keeps its name and can still be found by it.
    DomNode design = AddElement(document, dialogs, strName.c_str(), 0);
    AddElement(document, design, "C_NAME", strName.c_str());
    AddElement(document, design, "IMPLEMENTATION", (strName + ".cpp").c_str());
    AddElement(document, design, "DEFINITION", (strName + ".h").c_str());
    AddElement(document, design, "BASE", "VelkWindow");
    AddElement(document, design, "IMPORT", "1");
    if (pszExtraName)
        AddElement(document, design, pszExtraName, pszExtraText);
}

std::string Decimal(long nValue)
{
    // A 64-bit long needs at most 20 characters including the sign, so 24 bytes hold it with its
    // terminator.
    char szText[24];
    snprintf(szText, sizeof(szText), "%ld", nValue);
    return szText;
}

// The error of the XML component as message 27 shows it.
std::string DescriptionOf(const VelkCOMException& error)
{
    // Without a description the status code stands in for it: 0x80004005 becomes "XML error
    // 0x80004005".
    if (error.m_strDescription.length())
        return static_cast<const char*>(error.m_strDescription);
    char szCode[40];
    snprintf(szCode, sizeof(szCode), "XML error 0x%08lX", static_cast<unsigned long>(error.m_scError));
    return szCode;
}

} // namespace

// The extension of the chosen path picks the importer, not the filter selected in the dialog.
// Cancelling returns before anything is changed, so the document shown so far stays.
void ResImport_Window::OpenSource()
{
    char szFile[1024] = "";
    OPENFILENAMEA open;
    ZeroMemory(&open, sizeof(open));
    open.lStructSize = sizeof(open);
    open.hwndOwner = m_hWnd;
    // Embedded null characters separate labels from patterns. The list must end with two of them:
    // the one written last and the one the literal adds itself.
    open.lpstrFilter = "Resource files (*.res)\0*.res\0Resource scripts (*.rc)\0*.rc\0VB Forms (*.frm)\0*.frm\0"
                       "All files (*.*)\0*.*\0";
    open.nFilterIndex = 1;
    open.lpstrFile = szFile;
    open.nMaxFile = sizeof(szFile);
    open.lpstrTitle = "Select file...";
    open.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&open))
        return;
    // The path is upper-cased in place before it is used, so the importers, the messages and the
    // FILE element get the upper-case form.
    CharUpperA(szFile);
    const std::string strPath = szFile;
    if (EndsWith(strPath, ".RES"))
        ImportResFile(szFile);
    else if (EndsWith(strPath, ".RC"))
        ImportRcFile(szFile);
    else if (EndsWith(strPath, ".FRM"))
        ImportVbForm(szFile);
    else
        ShowTableMessage(IDS_UNKNOWN_FILE_TYPE, szFile);
}

// Tells the user about a bad name before returning FALSE, so callers just return and give up the
// whole import at the first such name.
BOOL ResImport_Window::CheckDesignName(const char* pszName)
{
    if (velkast::resimport::IsValidDesignName(pszName))
        return TRUE;
    ShowTableMessage(IDS_BAD_DESIGN_NAME, pszName);
    return FALSE;
}

// Without a summary pane the document goes nowhere and is dropped when the caller returns.
void ResImport_Window::ShowDocument(const DomDocument& document)
{
    if (m_pSummary)
        m_pSummary->SetDocument(document);
}

// Names are checked before the document is created, and the document reaches the pane only once it
// is complete. On a failure the pane therefore keeps what it showed before.
void ResImport_Window::ImportResFile(const char* pszPath)
{
    WindowsDialogPlatform platform;
    velkast::resimport::ResFileReader reader(platform);
    if (!reader.Load(pszPath)) {
        ShowTableMessage(IDS_CANNOT_OPEN_FILE, pszPath);
        return;
    }
    for (int i = 0; i < reader.GetCount(); ++i)
        if (!CheckDesignName(reader.GetName(i).c_str()))
            return;
    DomDocument document;
    if (!document.Create()) {
        ShowTableMessage(IDS_NO_XML_COMPONENT, 0);
        return;
    }
    try {
        // The string that Decimal returns lives until the end of the full statement, so its
        // c_str() stays valid during the call.
        DomNode dialogs = StartDocument(document, pszPath, "RES", Decimal(reader.GetCount()).c_str());
        for (int i = 0; i < reader.GetCount(); ++i)
            AddDesign(document, dialogs, reader.GetName(i), "OFFSET", Decimal(reader.GetOffset(i)).c_str());
    } catch (VelkCOMException* pError) {
        ShowTableMessage(IDS_IMPORT_ERROR, DescriptionOf(*pError).c_str());
        // The exception arrives as a pointer, so the handler has to delete it. That must come
        // after the message, which takes its text from the object.
        delete pError;
        return;
    }
    ShowDocument(document);
}

void ResImport_Window::ImportRcFile(const char* pszPath)
{
    RcScriptImporter importer;
    if (!importer.CompileAndParse(pszPath))
        return;
    // The names are copied into strings while the importer is walked, so building the document
    // does not depend on the pointers it returned. One bad name ends the import before a document
    // exists.
    std::vector<std::string> names;
    for (const char* pszName = importer.NextDialogName(); pszName; pszName = importer.NextDialogName()) {
        if (!CheckDesignName(pszName))
            return;
        names.push_back(pszName);
    }
    DomDocument document;
    if (!document.Create()) {
        ShowTableMessage(IDS_NO_XML_COMPONENT, 0);
        return;
    }
    try {
        DomNode dialogs = StartDocument(document, pszPath, "RC", 0);
        for (size_t i = 0; i < names.size(); ++i)
            AddDesign(document, dialogs, names[i], 0, 0);
    } catch (VelkCOMException* pError) {
        ShowTableMessage(IDS_IMPORT_ERROR, DescriptionOf(*pError).c_str());
        delete pError;
        return;
    }
    ShowDocument(document);
}

// Takes the design's name from the first line that starts with the keyword and has an equals sign
// after it, and builds a document with that single design.
void ResImport_Window::ImportVbForm(const char* pszPath)
{
    FILE* pFile = fopen(pszPath, "r");
    if (!pFile)
        return;
    static const char Keyword[] = "Attribute VB_Name";
    VelkString strName;
    int nProgramLine = 0;
    char szLine[1024];
    // Counting starts at 1, so PROGRAM_LINE holds 1 when the attribute stands on the first line.
    for (int nLine = 1; fgets(szLine, 1023, pFile); ++nLine) {
        VelkString strLine = szLine;
        strLine.Trim();
        if (strncmp(strLine, Keyword, sizeof(Keyword) - 1) != 0)
            continue;
        // For the line Attribute VB_Name = "Form1" the search starts at 17, the keyword's length,
        // and finds the sign at 18. Mid(19) and Trim leave "Form1" in its quotes, which the next
        // two steps remove.
        const int nEquals = strLine.Find("=", sizeof(Keyword) - 1);
        if (nEquals < 0)
            continue;
        strName = strLine.Mid(nEquals + 1);
        strName.Trim();
        if (strName.length() && strName[0] == '"')
            strName = strName.Mid(1);
        // The length is tested again because a lone quote has become an empty string by now, and
        // the index would be -1.
        if (strName.length() && strName[strName.length() - 1] == '"')
            strName = strName.Left(strName.length() - 1);
        nProgramLine = nLine;
        break;
    }
    // The file is closed before the name is judged, so the returns below leave no open handle.
    fclose(pFile);
    // A name the XML component cannot query stops the open as its own
    // failure would: silently.
    if (!strName.length() || !velkast::resimport::IsValidDesignName(static_cast<const char*>(strName)))
        return;
    DomDocument document;
    if (!document.Create()) {
        ShowTableMessage(IDS_NO_XML_COMPONENT, 0);
        return;
    }
    try {
        DomNode dialogs = StartDocument(document, pszPath, "FRM", 0);
        AddDesign(document, dialogs, static_cast<const char*>(strName), "PROGRAM_LINE", Decimal(nProgramLine).c_str());
    } catch (VelkCOMException* pError) {
        delete pError;
        return;
    }
    ShowDocument(document);
}
