// The form designer window's document side: loading, showing, saving, the
// dirty mark, activation and closing.
#include "frmDocForm.h"

#include "DirtyMark.h"
#include "FileBoxes.h"
#include "EventArguments.h"
#include "FormSettings.h"
#include "ProjectModel.h"
#include "WindowBackground.h"
#include "clsDocuments.h"
#include "clsForms.h"

#include "AddInEvents.h"
#include "FileHelpers.h"
#include "FormClassName.h"
#include "LateBound.h"
#include "VbNumbers.h"
#include "frmMain.h"
#include "frmPropertiesEx.h"
#include "mdlWindowMenu.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"
#include "Screen.h"

#include <olectl.h>

namespace velkast::documents {

namespace {

constexpr wchar_t kModule[] = L"frmDocForm.frm";
constexpr wchar_t kClassProperty[] = L"___CClass";
constexpr short kBusyLevel = 16;
// The first goes out when the window loads, the second after a successful save, and the third once
// LoadForm has read a file.
constexpr long kLoadedEvent = 20, kSavedEvent = 21, kFormLoadedEvent = 138;

// Gives null while there is no main window or it is not loaded, so each caller tests the result.
shell::frmMain* MainWindow()
{
    auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance());
    return main && main->Loaded() ? main : nullptr;
}

frmPropertiesEx* PropertyWindow()
{
    return frmPropertiesEx::Instance();
}

}

// Accepts null. A window has to carry the tag set in the constructor and also be of this class.
frmDocForm* FormWindowOf(forms::Form* form)
{
    return form && form->Tag == L"form" ? dynamic_cast<frmDocForm*>(form) : nullptr;
}

frmDocForm::frmDocForm()
    : Form(L"frmDocForm", forms::FormDesign{L"Form", 0, 0, 7000, 5000, forms::vbSizable, true, forms::vbPixels})
{
    Tag = L"form";
    KeyPreview = true;
    // The callbacks hold a bare pointer to this window, so they must not be called once it is
    // gone.
    fc.Events = [this](DISPID id, const DISPPARAMS& arguments) { fc_Event(id, arguments); };
    menuCtrl.MenuClick = [this](const std::wstring& MenuText, long MenuID) { menuCtrl_MenuClick(MenuText, MenuID); };
    SetUpToolbar();
    SetUpHandles();
}

frmDocForm::~frmDocForm() = default;

void frmDocForm::Form_Load()
{
    errors::Procedure proc(kModule, L"Form_Load");
    proc.Step(1, [this] {
        // The container's home lies under the toolbar, whose height the
        // system chose.
        pContainer.Move(kContainerMargin, ToolbarHeight() + kContainerMargin, pContainer.Width(), pContainer.Height());
        PlaceSurface();
        m_InMove = false;
    });
    proc.Step(2, [this] { BaseClass.Init(*this, false); });
    proc.Step(3, [this] {
        // A list set in fSinkObject takes precedence over the shared one. Form_Unload makes the
        // same choice, so the window reports to the list that gave it its settings.
        clsForms& list = fSinkObject ? *fSinkObject : FormWindows();
        DesignSurface surface = Surface();
        surface.Put(L"GridSizeX", com::Variant(list.m_gridX));
        surface.Put(L"GridSizeY", com::Variant(list.m_gridY));
        surface.Put(L"CreateBackup",
                    com::Variant(shell::ReadVbFlag(com::AnsiFromWide(list.GetSettings(L"AutoBackup")))));
        SetBackColor(BackColorFromSetting(com::AnsiFromWide(list.GetSettings(L"BackColor"))));
    });
    proc.Step(4, [this] { shell::DispatchAddInEvent(kLoadedEvent, com::Variant(fc.Dispatch())); });
    proc.Step(5, [this] {
        shell::AttachMessage(*this, hWnd(), WM_NCACTIVATE);
        // Set only after the message is attached, so that Form_QueryUnload detaches nothing that
        // was never attached.
        subclassed_ = true;
    });
}

// The surface lives in the container, in the designed window's own state:
// no edge, no scroll bars of its own, the mouse its to handle.
void frmDocForm::PlaceSurface()
{
    fc.CreateOrRaise(L"DESIGNPAD.DesignPadCtrl.1", pContainer.hWnd());
    DesignSurface surface = Surface();
    surface.Put(L"DrawEdge", com::Variant(false));
    surface.Put(L"AutoPane", com::Variant(false));
    surface.Put(L"ScrollBars", com::Variant(short{0}));
    surface.Put(L"MouseInactive", com::Variant(false));
}

// Gives true only when the surface has read the file. The old menu is removed before that, so a
// failed load leaves the window without one.
bool frmDocForm::LoadForm(const std::wstring& szFileName)
{
    errors::Procedure proc(kModule, L"LoadForm", szFileName);
    bool loaded = false;
    proc.Step(1, [this] {
        menuCtrl.menuID.clear();
        menuCtrl.RemoveMenu();
    });
    // The next Form_Activate then treats the form as newly loaded.
    proc.Step(2, [this] { m_Ready = false; });
    proc.Step(3, [&] { loaded = shell::FlagOf(Surface().Call(L"Load", {com::Variant(szFileName)})); });
    if (loaded) {
        PropertySet form = Surface().Properties();
        // The path changes only after a successful load, and the read-only check below already
        // needs the new one.
        proc.Step(4, [&] { FileName = szFileName; });
        proc.Step(5, [&] {
            // A form with the caption Login and the name frmLogin gives "Login (frmLogin)".
            SetCaption(form.GetPropertyValue(L"Caption") + L" (" + form.GetPropertyValue(L"(Name)") + L")");
        });
        proc.Step(6, [&] {
            if (frmPropertiesEx* properties = PropertyWindow())
                properties->ReloadAllControls(fc.Dispatch());
        });
        proc.Step(7, [&] {
            shell::DispatchAddInEvent(kFormLoadedEvent, ObjectArray({fc.Dispatch(), menuCtrl.AutomationObject()}));
        });
        proc.Step(8, [&] {
            // The container keeps its place and takes only its size from the form. The casts cut
            // off any fraction.
            const Box container = ContainerBox();
            MoveContainer(container.left, container.top, static_cast<long>(form.NumericValue(L"(Width)")),
                          static_cast<long>(form.NumericValue(L"(Height)")));
        });
        proc.Step(9, [&] {
            if (shell::IsFileReadOnly(FileName))
                ShowReadOnlyBox(FileName);
        });
        // This has to stay behind the steps above: resizing the container or an add-in's answer to
        // the event may touch the form, and that should not count as the user's change.
        proc.Step(10, [&] { Surface().Put(L"Dirty", com::Variant(false)); });
    }
    proc.Step(11, [&] { Surface().Properties().SetPropertyVisible(kClassProperty, true); });
    return loaded;
}

void frmDocForm::ShowForm()
{
    BaseClass.ShowWindow(true);
    SetFocus(hWnd());
    // The form's own properties are selected here, not those of a control on it.
    if (frmPropertiesEx* properties = PropertyWindow())
        properties->SelectControl(Surface().Properties().Object(), fc.Dispatch());
}

// Returns no result. Whether the form was written shows in the surface's Dirty flag, which
// SaveDocument and AskToSave read afterwards.
void frmDocForm::Save()
{
    errors::Procedure proc(kModule, L"Save");
    if (shell::IsFileReadOnly(FileName)) {
        ShowReadOnlyBox(FileName);
        return;
    }
    forms::Screen::SetMousePointer(forms::vbHourglass);
    Documents().SetStatusText(L"Saving form....", kBusyLevel);
    // Lets the status text and the pointer show before the save holds up the thread. Other events
    // can run here too.
    forms::DoEvents();
    std::wstring className;
    bool saved = false;
    proc.Step(1, [&] { className = shell::GetFormClassName(fc.Dispatch()); });
    proc.Step(2, [&] { saved = shell::FlagOf(Surface().Call(L"Save", {com::Variant(L"")})); });
    proc.Step(3, [&] {
        // A form that could not be written keeps its changes and its mark,
        // and the builder is not told to generate code for it.
        if (!saved) {
            // The pointer is reset first so that the message box does not appear under an
            // hourglass. The return leaves only this step: the dirty mark and the status text
            // below are still updated.
            forms::Screen::SetMousePointer(forms::vbDefault);
            ShowSaveFailedBox(FileName);
            return;
        }
        if (className.empty())
            return;
        // The event goes out only when the project has an implementation class for the form, since
        // the class is its first argument.
        if (const com::ComPtr<IDispatch> found = FindProjectClass(className, kImplementationFiles))
            shell::DispatchAddInEvent(kSavedEvent, com::Variant(found.Get()), com::Variant(fc.Dispatch()));
    });
    forms::Screen::SetMousePointer(forms::vbDefault);
    proc.Step(4, [&] { UpdateDirtyMark(); });
    Documents().SetStatusText(L"Ready");
}

bool frmDocForm::SaveDocument()
{
    Save();
    // A window without a surface counts as not saved.
    return fc.Dispatch() && !Surface().Dirty();
}

bool frmDocForm::SaveDocumentAs(const std::wstring& newFile)
{
    // A failed write leaves FileName as it was, so the window still belongs to its old file.
    if (!shell::FlagOf(Surface().Call(L"Save", {com::Variant(newFile)})))
        return false;
    FileName = newFile;
    return true;
}

void frmDocForm::UpdateDirtyMark()
{
    const std::wstring title = TitleWithDirtyMark(Caption(), Surface().Dirty());
    // The window menu is rebuilt only when the title really changes, not on each call.
    if (title != Caption() && Visible())
        shell::CreateWindowMenu(false);
    SetCaption(title);
}

void frmDocForm::SetBackColor(long color)
{
    backColor_ = color;
    // The outline handles stand on the window's background.
    for (forms::PixelPictureBox& handle : anchor)
        handle.SetBackColor(color);
    // Before the window is loaded the colour is only stored.
    if (Loaded())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

void frmDocForm::Form_Activate()
{
    // Only the first activation after a load goes on. Clearing Dirty on a later one would lose the
    // mark of unsaved changes.
    if (m_Ready)
        return;
    m_Ready = true;
    Surface().Put(L"Dirty", com::Variant(false));
    if (frmPropertiesEx* properties = PropertyWindow())
        properties->DontSelectControl();
}

LRESULT frmDocForm::WindowProc(HWND, UINT, WPARAM wParam, LPARAM)
{
    // Receives the WM_NCACTIVATE attached in Form_Load, whose wParam is nonzero when the window
    // becomes active. The notice is posted and not sent, so the main window handles it after this
    // message has been dealt with.
    if (shell::frmMain* main = MainWindow())
        PostMessageW(main->hWnd(), shell::kChildActivationMessage, reinterpret_cast<WPARAM>(hWnd()),
                     wParam ? -1 : 0);
    return 0;
}

// Gives true when the window must stay open: the user cancelled, or chose to save and the form is
// still changed. The answer No gives false and drops the changes.
bool frmDocForm::AskToSave()
{
    if (!fc.Dispatch() || !Surface().Dirty())
        return false;
    const int answer = forms::MsgBox(L"Do you want to save changes to " + FileName + L"?", forms::vbYesNoCancel,
                                     forms::App().Title);
    if (answer == forms::vbCancel)
        return true;
    bool cancel = false;
    if (answer == forms::vbYes) {
        // The position is stored while the window is still shown, before it is hidden for the
        // save.
        BaseClass.SaveFormPosition();
        BaseClass.ShowWindow(false);
        forms::DoEvents();
        Save();
        // A form still changed could not be saved: it stays, shown again.
        if (Surface().Dirty()) {
            BaseClass.ShowWindow(true);
            cancel = true;
        }
    }
    // Reached after Yes and after No, but not after Cancel, which has returned above.
    if (frmPropertiesEx* properties = PropertyWindow())
        properties->StopAllUpdate();
    return cancel;
}

void frmDocForm::Form_QueryUnload(int& Cancel, int)
{
    Cancel = AskToSave() ? 1 : 0;
    // A cancelled close keeps the message attached because the window lives on. Clearing the flag
    // below keeps a second query from detaching twice.
    if (Cancel || !subclassed_)
        return;
    shell::DetachMessage(*this, hWnd(), WM_NCACTIVATE);
    subclassed_ = false;
}

void frmDocForm::Form_Unload(int&)
{
    errors::Procedure proc(kModule, L"Form_Unload");
    proc.Step(1, [this] { (fSinkObject ? *fSinkObject : FormWindows()).When_Unload(FileName); });
    proc.Step(2, [this] {
        // The property window and the main window let go of this form before the surface is closed
        // at the end, so neither is left pointing at a closed one.
        if (frmPropertiesEx* properties = PropertyWindow())
            properties->SelectControl(nullptr, nullptr);
        if (shell::frmMain* main = MainWindow())
            main->SetActiveForm(nullptr);
        Documents().SetStatusText(L"");
    });
    menuCtrl.RemoveMenu();
    fc.Close();
}

}
