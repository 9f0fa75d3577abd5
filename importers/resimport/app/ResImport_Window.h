// ResImport_Window: the import tool's main window. The blue bar on the left
// holds the "Open" and "Save" links, the top the explanation and the output
// folder; below them the summary pane lists the designs of the opened file
// and the properties pane edits the selected one, with a splitter between
// them. Opening a file builds the import document; the export writes each
// design's form and C++ files into the output folder.
#ifndef RESIMPORT_WINDOW_H
#define RESIMPORT_WINDOW_H

#include <velkast.h>

#include "BuilderWrapper.h"
#include "DomDocument.h"
#include "ExportSink.h"
#include "ProjectWrapper.h"
#include "SplitterWindow.h"

class ResImport_Summary;
class ResImport_Properties;

class ResImport_Window : public VelkWindow, public ExportSink
{
public:
    VelkLabel lblLeftText;
    VelkLabel lblRightText;
    VelkLabel lblDefDir;
    VelkButton cmdSelDefDir;
    VelkLabel lblDefDirName;
    VelkLabel lblOpen;
    VelkLabel Label1;
    VelkLabel lblExport;
    VelkLabel Label2;
    VelkLabel Label;
    VelkLabel lblTop;
    VelkLabel lblTop1;

    ResImport_Window();
    virtual ~ResImport_Window();

    // Filled by UImport's Show; empty for a start by hand.
    ProjectWrapper m_project;
    BuilderWrapper m_builder;

    // The commands of the menu and the links.
    void OpenSource();
    void ExportDesigns();
    // Each builds a new import document and shows it, or keeps the one
    // shown.
    void ImportResFile(const char* pszPath);
    void ImportRcFile(const char* pszPath);
    void ImportVbForm(const char* pszPath);

    // The message of the string table, formatted with its argument unless
    // that is 0, in the tool's box.
    void ShowTableMessage(UINT nStringID, const char* pszArgument);
    void ShowTableMessage(UINT nStringID, int nArgument);
    // ExportSink: the style-sheet step's messages and files.
    virtual void ShowMessage(UINT messageId, const char* pszArgument);
    virtual void AddFileToProject(const char* pszPath, int nKind);

    ResImport_Summary* GetSummary() const { return m_pSummary; }
    ResImport_Properties* GetProperties() const { return m_pProperties; }
    SplitterWindow& GetSplitter() { return m_splitter; }
    HCURSOR GetHandCursor() const { return m_hHandCursor; }

    void __cdecl When_cmdSelDefDirClick();
    void __cdecl When_lblOpenMouseDown();
    void __cdecl When_lblExportMouseDown();
    void __cdecl When_lblActiveMouseMove();
    void __cdecl When_lblActiveMouseOut();

protected:
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    virtual void LoadWindow();
    virtual BOOL OnClose();
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
    virtual void OnSize(int nFlags, SIZE size);
    virtual void OnCommand(int wNotifyCode, int wID, HWND hWndControl);

private:
    void PlaceOutputFolder();
    // The link effects of the label under the mouse.
    void UnderlineLink(VelkBaseCtrl* pLabel, BOOL bUnderline);
    void ShowDocument(const DomDocument& document);
    // Whether the design names may stand as element names; message 36
    // for the first that may not.
    BOOL CheckDesignName(const char* pszName);

    ResImport_Summary* m_pSummary;
    ResImport_Properties* m_pProperties;
    SplitterWindow m_splitter;
    HCURSOR m_hHandCursor;
    // rctBlue and the end of the table.
    VelkShape m_shapeTable[2];
};

#endif
