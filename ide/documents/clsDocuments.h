// The document manager: it finds, opens, saves, releases and closes the code
// windows, and through the designer window list the form designer windows.
// It keeps no list of documents: the open documents are the main window's
// MDI children, found by their tags. It is also the root of the object model
// that every add-in receives (the dispatch interface clsDocuments of the
// type library Velkast): add-ins reach the output window, the status bar,
// the settings and the open files and their editors only through it.
#pragma once

#include "VelkastTwins.h"

#include "DualObject.h"

#include <memory>
#include <string>
#include <vector>

namespace velkast::forms {
class Form;
}

namespace velkast::documents {

class frmDocument;

class clsDocuments final : public com::DualObject<IclsDocumentsTwin> {
public:
    clsDocuments();

    // The open code window of a file, or null.
    frmDocument* FindDocument(const std::wstring& sFile);
    // Finds or creates the code window of a file, set up from what the
    // project knows of it (shown when bVisible); null when the file is
    // neither known nor can be loaded.
    frmDocument* GetDoc(const std::wstring& FileName, bool bVisible);
    // Opens any file, asking for it when the name is empty; a project file
    // opens as the project.
    void OpenExternalFile(const std::wstring& FileName);
    // Closes every code window; each asks to save on its own.
    bool UnloadAll();
    // Applies the editor settings to every code window.
    void ApplyDefaults();
    // One of the IDE's named settings or its default; error 8001 for a name
    // outside the table.
    std::wstring GetSettings(const std::wstring& SettingName) const;
    void PutSettings(const std::wstring& SettingName, const std::wstring& Setting);
    void SetFocusOnForm(forms::Form& frm);
    // Asks every visible code window to compare its file with the disk.
    void CheckToReloadFiles();
    // A code window closes; nothing changes.
    void When_FormUnload(const std::wstring& FileName, frmDocument& frDoc);
    // The first panel of the main window's status bar: level 16 shows the
    // busy picture, level 0 none; any other level only repaints.
    void SetStatusText(const std::wstring& StatusText, short Level = 0);

    // The algorithms behind the dispatch members that answer objects.
    com::ComPtr<IDispatch> EditorOfFile(const std::wstring& sFile);
    com::ComPtr<IDispatch> SavedEditorOfFile(const std::wstring& sFile);
    com::ComPtr<IDispatch> CurrentFormSurface();
    com::ComPtr<IDispatch> TopFileObject();
    void PresentFile(const std::wstring& FileName, long Line);
    void ReleaseFile(const std::wstring& FileName);

    // clsDocuments, as add-ins call it.
    STDMETHODIMP get_AddInCount(long* result) override;
    STDMETHODIMP get_AddIn(long Index, IDispatch** result) override;
    STDMETHODIMP GetCurrentForm(IDispatch** result) override;
    STDMETHODIMP ToggleOutputWindow() override;
    STDMETHODIMP ShowOutputWindow() override;
    STDMETHODIMP HideOutputWindow() override;
    STDMETHODIMP ClearOutputWindow() override;
    STDMETHODIMP PrintOutput(BSTR szString) override;
    STDMETHODIMP GetActiveXList(IDispatch** result) override;
    STDMETHODIMP GetMenuHandler(IDispatch** result) override;
    STDMETHODIMP GetMainWindow(long* result) override;
    STDMETHODIMP SetStatusText(BSTR StatusText, VARIANT Level) override;
    STDMETHODIMP GetSettings(BSTR SettingName, BSTR* result) override;
    STDMETHODIMP OpenFile(IDispatch* file, IDispatch** result) override;
    STDMETHODIMP GetOpenFile(BSTR sFile, IDispatch** result) override;
    STDMETHODIMP GetTopFile(IDispatch** result) override;
    STDMETHODIMP GetFile(BSTR sFile, IDispatch** result) override;
    STDMETHODIMP GetFile_Saved(BSTR sFile, IDispatch** result) override;
    STDMETHODIMP PresentToUser(BSTR FileName, long Line) override;
    STDMETHODIMP SaveAllFiles() override;
    STDMETHODIMP ReleaseForm(BSTR FileName) override;
    STDMETHODIMP UnloadInvisibleDocs() override;
    STDMETHODIMP PresentHelpFile(long nContent, BSTR sContent) override;
    STDMETHODIMP GetToolbox(IDispatch** result) override;

protected:
    const wchar_t* SourceName() const override { return L"Velkast.clsDocuments"; }

private:
    // A new code window made and owned here, loaded, tag "doc".
    frmDocument& NewCodeWindow();
    // The window's language, icon and colouring for a file of the project.
    void SetUpProjectKind(frmDocument& w, IDispatch* projectFile);
    // Runs a member for an add-in: a run-time error becomes its exception.
    template <class Action>
    HRESULT Guarded(Action action);

    std::vector<std::unique_ptr<frmDocument>> windows_;
};

// The IDE's one document manager, made on first use.
clsDocuments& Documents();

// Registers the type library of the object model (for marshalling to
// add-ins in other processes) unless the registry names this program for it
// already; false when it could not be registered.
bool RegisterObjectModel();

}
