// The dispatch members of the document manager, as add-ins call them.
#include "clsDocuments.h"

#include "clsEnumActiveX.h"
#include "clsToolbox.h"

#include "OpenWindows.h"
#include "clsForms.h"
#include "frmDocument.h"

#include "LateBound.h"
#include "StartUp.h"
#include "WindowHelpers.h"
#include "clsAddIns.h"
#include "clsIHelp.h"
#include "clsMenus.h"
#include "frmMain.h"
#include "frmOutput.h"

#include "Bstr.h"
#include "Retval.h"
#include "RuntimeError.h"

namespace velkast::documents {

namespace {

// Answers the calls add-ins make on the document manager through its dispatch interface. The
// members turn BSTR and VARIANT arguments into C++ values, then pass the work to the manager's own
// methods or to the output window, menus, add-in list, help and control palette. Objects go back
// through Hand, which gives the caller a reference of its own. Members whose work may raise a
// run-time error run it inside Guarded, which turns the exception into a failing HRESULT. An
// absent window or document is no error: the call does nothing or answers null, with S_OK.
shell::frmOutput* OutputWindow()
{
    return shell::frmOutput::Instance();
}

// The copy's reference is detached into *result, so the caller must release it while the object
// passed in keeps its own. A null object is handed over as null and still counts as success.
HRESULT Hand(const com::ComPtr<IDispatch>& object, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = com::ComPtr<IDispatch>(object).Detach();
    return S_OK;
}

// A run-time error's number as the HRESULT a dispatch caller receives.
HRESULT ResultOfError(long number)
{
    // Numbers from 1 to 0xFFFF are packed into the control facility: 8001 (0x1F41) becomes
    // 0x800A1F41. Anything else, such as a negative number that already is an HRESULT, passes
    // unchanged.
    return number > 0 && number <= 0xFFFF ? MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number)
                                          : static_cast<HRESULT>(number);
}

}

// The template's body stands in this file, so only members defined here can use it. A RuntimeError
// keeps its number in the HRESULT; another std::exception passes on only its text.
template <class Action>
HRESULT clsDocuments::Guarded(Action action)
{
    try {
        return action();
    } catch (const errors::RuntimeError& error) {
        return Fail(com::WideFromAnsi(error.Description()).c_str(), ResultOfError(error.Number()));
    } catch (const std::exception& error) {
        return Fail(com::WideFromAnsi(error.what()).c_str());
    }
}

STDMETHODIMP clsDocuments::get_AddInCount(long* result)
{
    return com::Retval(result, [] { return static_cast<long>(shell::AddIns().count()); });
}

STDMETHODIMP clsDocuments::get_AddIn(long Index, IDispatch** result)
{
    return Hand(com::ComPtr<IDispatch>(shell::AddIns().GetAddinByIndex(Index)), result);
}

STDMETHODIMP clsDocuments::GetCurrentForm(IDispatch** result)
{
    return Guarded([&] { return Hand(CurrentFormSurface(), result); });
}

STDMETHODIMP clsDocuments::ToggleOutputWindow()
{
    if (shell::frmOutput* output = OutputWindow()) {
        if (output->Visible())
            output->HideForm();
        else
            output->ShowForm();
    }
    return S_OK;
}

STDMETHODIMP clsDocuments::ShowOutputWindow()
{
    if (shell::frmOutput* output = OutputWindow())
        output->ShowForm();
    return S_OK;
}

STDMETHODIMP clsDocuments::HideOutputWindow()
{
    if (shell::frmOutput* output = OutputWindow())
        output->HideForm();
    return S_OK;
}

STDMETHODIMP clsDocuments::ClearOutputWindow()
{
    if (shell::frmOutput* output = OutputWindow()) {
        output->Clear();
        output->SelectBuildPane();
    }
    return S_OK;
}

STDMETHODIMP clsDocuments::PrintOutput(BSTR szString)
{
    if (shell::frmOutput* output = OutputWindow())
        output->Output(com::WideFromBstr(szString));
    return S_OK;
}

STDMETHODIMP clsDocuments::GetActiveXList(IDispatch** result)
{
    return Hand(com::ComPtr<IDispatch>(static_cast<IDispatch*>(&ActiveXCatalogue())), result);
}

STDMETHODIMP clsDocuments::GetMenuHandler(IDispatch** result)
{
    return Hand(com::ComPtr<IDispatch>(static_cast<IDispatch*>(&shell::Menus())), result);
}

STDMETHODIMP clsDocuments::GetMainWindow(long* result)
{
    return com::Retval(result, [] {
        // Answers 0 until the main window is loaded. Window handles carry only 32 significant
        // bits, so the cast to long loses nothing.
        forms::MDIForm* main = forms::MDIForm::Instance();
        return main && main->Loaded() ? static_cast<long>(reinterpret_cast<LONG_PTR>(main->hWnd())) : 0L;
    });
}

STDMETHODIMP clsDocuments::SetStatusText(BSTR StatusText, VARIANT Level)
{
    return Guarded([&] {
        short level = 0;
        VARIANT number;
        VariantInit(&number);
        // An optional argument that the caller left out arrives as VT_ERROR; it and an empty one
        // mean level 0.
        const bool missing = V_VT(&Level) == VT_ERROR || V_VT(&Level) == VT_EMPTY;
        // A value that does not convert to a 16-bit number also leaves level 0: the text "16"
        // gives 16, while 40000 overflows. A VT_I2 result owns no memory, so number needs no
        // VariantClear.
        if (!missing && SUCCEEDED(VariantChangeType(&number, &Level, 0, VT_I2)))
            level = V_I2(&number);
        SetStatusText(com::WideFromBstr(StatusText), level);
        return S_OK;
    });
}

STDMETHODIMP clsDocuments::GetSettings(BSTR SettingName, BSTR* result)
{
    // The result is emptied before the lookup, so a setting name that raises an error leaves the
    // caller a null string and not an undefined pointer.
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return Guarded([&] {
        *result = com::Bstr(GetSettings(com::WideFromBstr(SettingName))).Detach();
        return S_OK;
    });
}

STDMETHODIMP clsDocuments::OpenFile(IDispatch* file, IDispatch** result)
{
    return Guarded([&] {
        // The file argument is any object with a FileName member, read late-bound. The window is
        // shown, and the caller gets its editor control, or null when GetDoc finds no document.
        frmDocument* w = GetDoc(shell::TextOf(shell::GetMember(file, L"FileName")), true);
        return Hand(com::ComPtr<IDispatch>(w ? w->tBox.Dispatch() : nullptr), result);
    });
}

STDMETHODIMP clsDocuments::GetOpenFile(BSTR sFile, IDispatch** result)
{
    return Guarded([&] {
        // Looks only among the windows already open and never loads a file. It answers the
        // window's automation object, not the editor control that OpenFile returns.
        frmDocument* w = FindDocument(com::WideFromBstr(sFile));
        return Hand(com::ComPtr<IDispatch>(w ? w->AutomationObject() : nullptr), result);
    });
}

STDMETHODIMP clsDocuments::GetTopFile(IDispatch** result)
{
    return Guarded([&] { return Hand(TopFileObject(), result); });
}

STDMETHODIMP clsDocuments::GetFile(BSTR sFile, IDispatch** result)
{
    return Guarded([&] { return Hand(EditorOfFile(com::WideFromBstr(sFile)), result); });
}

STDMETHODIMP clsDocuments::GetFile_Saved(BSTR sFile, IDispatch** result)
{
    return Guarded([&] { return Hand(SavedEditorOfFile(com::WideFromBstr(sFile)), result); });
}

STDMETHODIMP clsDocuments::PresentToUser(BSTR FileName, long Line)
{
    return Guarded([&] {
        PresentFile(com::WideFromBstr(FileName), Line);
        return S_OK;
    });
}

STDMETHODIMP clsDocuments::SaveAllFiles()
{
    // Designer windows are saved before code windows. A window that fails to save does not stop
    // the others, and the result is S_OK even then.
    FormWindows().SaveAllFiles();
    for (frmDocument* w : LoadedWindows(CodeWindowOf)) {
        try {
            if (w->Editor().Dirty())
                w->SaveFile();
        } catch (...) {
            // Errors are ignored window by window.
        }
    }
    return S_OK;
}

STDMETHODIMP clsDocuments::ReleaseForm(BSTR FileName)
{
    return Guarded([&] {
        ReleaseFile(com::WideFromBstr(FileName));
        return S_OK;
    });
}

STDMETHODIMP clsDocuments::UnloadInvisibleDocs()
{
    // The tag "doc" limits this to code windows; designer windows carry the tag "form".
    shell::UnloadInvisibleCollection(L"doc");
    return S_OK;
}

STDMETHODIMP clsDocuments::PresentHelpFile(long nContent, BSTR sContent)
{
    workspace::IHelp().CallHelpByID(nContent, com::WideFromBstr(sContent));
    return S_OK;
}

STDMETHODIMP clsDocuments::GetToolbox(IDispatch** result)
{
    // The palette may not exist, and the caller then receives null with S_OK.
    clsToolbox* palette = shell::Toolbox();
    return Hand(com::ComPtr<IDispatch>(palette ? palette->Dispatch() : nullptr), result);
}

}
