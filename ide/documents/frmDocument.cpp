// The code window: loading, saving, closing, the focus timer, the editor's
// settings and the reload check.
#include "frmDocument.h"

#include "CFileInfo.h"
#include "DocumentKinds.h"
#include "DocumentWindowObject.h"
#include "FileBoxes.h"
#include "WindowBackground.h"
#include "clsDocuments.h"

#include "FileHelpers.h"
#include "LateBound.h"
#include "PathHelpers.h"
#include "VbNumbers.h"
#include "frmMain.h"

#include "Application.h"
#include "Bstr.h"
#include "Procedure.h"
#include "RuntimeError.h"
#include "Screen.h"

#include <commctrl.h>

namespace velkast::documents {

namespace {

constexpr wchar_t kModule[] = L"frmDocument.frm";
constexpr unsigned kFocusDelay = 50;
constexpr int kListTop = 4, kListLeft = 16, kListGap = 8, kEditorTop = 30;
constexpr COLORREF kWindowBackground = RGB(228, 228, 228);

// Null until the main window exists and is loaded, so each caller checks the result before using
// it.
shell::frmMain* MainWindow()
{
    auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance());
    return main && main->Loaded() ? main : nullptr;
}

// A folder of that name counts as no file.
bool FileExists(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring NameWithoutFolder(const std::wstring& path)
{
    return com::WideFromAnsi(shell::ExtractFilename(com::AnsiFromWide(path), false));
}

int ScreenPixelsPerInch()
{
    const HDC screen = GetDC(nullptr);
    const int perInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return perInch;
}

// A setting's numeric value is not 0 ("1", "True", "-1").
bool SettingOn(const wchar_t* name)
{
    try {
        // A value that raises a RuntimeError while being read counts as off.
        return shell::ReadVbFlag(com::AnsiFromWide(Documents().GetSettings(name)));
    } catch (const errors::RuntimeError&) {
        return false;
    }
}

}

// Accepts null and answers null for it. The constructor sets the Tag tested here, and the cast
// then confirms the type.
frmDocument* CodeWindowOf(forms::Form* form)
{
    return form && form->Tag == L"doc" ? dynamic_cast<frmDocument*>(form) : nullptr;
}

frmDocument::frmDocument() : Form(L"frmDocument", forms::FormDesign{L"", 0, 0, 7000, 5000, forms::vbSizable, true})
{
    Tag = L"doc";
    KeyPreview = true;
    for (forms::ComboBox* list : {&cmbClass, &cmbMember}) {
        list->Style = forms::vbComboDropdownList;
        list->Sorted = true;
    }
    cmbClass.Click = [this] { cmbClass_Click(); };
    cmbMember.Click = [this] { cmbMember_Click(); };
    lstQHelp.Sorted = true;
    lstQHelp.SetVisible(false);
    pctIHelp.SetVisible(false);
    cmdCancel.Cancel = true;
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    // The timer starts switched off; SetFocus_Later arms it when there is work to postpone.
    cmdFocus.SetEnabled(false);
    cmdFocus.SetInterval(kFocusDelay);
    cmdFocus.Elapsed = [this] { cmdFocus_Timer(); };
    tBox.Events = [this](DISPID id, const DISPPARAMS& arguments) { tBox_Event(id, arguments); };
}

frmDocument::~frmDocument()
{
    // Others may still hold a reference to the automation object after the window is gone, so it
    // is cut off from the window first.
    if (automation_)
        automation_->Disconnect();
    if (icon_)
        DestroyIcon(icon_);
    if (listFont_)
        DeleteObject(listFont_);
}

std::vector<forms::ControlLayout> frmDocument::Layout()
{
    // The Cancel button lies outside the visible area: it only serves Esc.
    return {{&cmbClass, L"cmbClass", L"", 240, 60, 3000, 3000},
            {&cmbMember, L"cmbMember", L"", 3360, 60, 3000, 3000},
            {&lstQHelp, L"lstQHelp", L"", 0, 450, 3600, 1800},
            {&pctIHelp, L"pctIHelp", L"", 0, 450, 3600, 360},
            {&cmdCancel, L"cmdCancel", L"Cancel Quick Help", -3000, -3000, 1200, 360},
            {&cmdFocus, L"cmdFocus", L"", 0, 0, 0, 0}};
}

IDispatch* frmDocument::AutomationObject()
{
    // Created on the first request and kept, so later callers get the same object.
    if (!automation_)
        automation_ = com::ComPtr<DocumentWindowObject>(new DocumentWindowObject(*this));
    return automation_.Get();
}

// The editor control comes first because ApplyDefault writes the settings into it. Activation
// messages are hooked last, so the reload check can't run on a half-built window.
void frmDocument::Form_Load()
{
    errors::Procedure proc(kModule, L"Form_Load");
    proc.Step(1, [this] { tBox.CreateOrRaise(L"HILITOR.HilitorCtrl.1", hWnd()); });
    proc.Step(2, [this] { BaseClass.Init(*this, false); });
    proc.Step(3, [this] {
        // 825 over 7200 is 8.25 points in 72nds of an inch: at 96 pixels per inch it gives 11. The
        // minus sign asks for the character height rather than the cell height. The destructor
        // deletes the font.
        listFont_ = CreateFontW(-MulDiv(825, ScreenPixelsPerInch(), 7200), 0, 0, 0, FW_BOLD,
                                FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
        for (forms::ComboBox* list : {&cmbClass, &cmbMember})
            SendMessageW(list->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), TRUE);
        ApplyDefault();
    });
    proc.Step(4, [this] {
        Form_Resize();
        // Without a horizontal extent a list box offers no sideways scrolling for long lines.
        SendMessageW(lstQHelp.hWnd(), LB_SETHORIZONTALEXTENT, 1024, 0);
        FileSynchronized = true;
        HookActivation(true);
    });
}

// Routes both messages to the WindowProc overload that takes an HWND. Form_Load attaches them and
// Form_QueryUnload detaches them, and both calls must cover the same pair.
void frmDocument::HookActivation(bool attach)
{
    for (UINT message : {static_cast<UINT>(WM_NCACTIVATE), static_cast<UINT>(WM_MDIACTIVATE)}) {
        if (attach)
            shell::AttachMessage(*this, hWnd(), message);
        else
            shell::DetachMessage(*this, hWnd(), message);
    }
}

void frmDocument::Form_Resize()
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    // The 32 pixels are the left margin of 16, the gap of 8 and 8 left over on the right. A client
    // width of 832 gives lists of 400, the second starting at 424 and ending at 824.
    const int listWidth = (inner.right - 32) / 2;
    const auto move = [this](forms::Control& control, int left, int top, int width, int height) {
        control.Move(PixelsToScaleX(left), PixelsToScaleY(top), PixelsToScaleX(width), PixelsToScaleY(height));
    };
    try {
        // A drop-down list's height includes its opened list.
        const int listHeight = 200;
        move(cmbClass, kListLeft, kListTop, listWidth, listHeight);
        move(cmbMember, kListLeft + listWidth + kListGap, kListTop, listWidth, listHeight);
        // The rectangle holds edges, not extents. The lower bound keeps the bottom from rising
        // above the top: a client height of 20 gives an editor of height 0.
        tBox.Move({0, kEditorTop, inner.right, std::max<LONG>(kEditorTop, inner.bottom)});
    } catch (...) {
        // The layout ignores errors: a window too small simply shows less.
    }
}

LRESULT frmDocument::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        FillBackground(hWnd(), reinterpret_cast<HDC>(wParam), kWindowBackground);
        return TRUE;
    }
    return Form::WindowProc(message, wParam, lParam);
}

void frmDocument::Init(long Lang)
{
    EditorControl editor = Editor();
    editor.Put(L"ChangeWords", com::Variant(Lang == 2));
    editor.Init(TranslateLanguage(Lang));
}

void frmDocument::SetIcon(const std::wstring& key)
{
    shell::frmMain* main = MainWindow();
    // IndexOf counts from 1 and answers 0 for an unknown key, while ImageList_GetIcon counts from
    // 0.
    const long index = main ? main->imgMenu.IndexOf(key) : 0;
    if (index == 0)
        return;
    const HICON icon = ImageList_GetIcon(main->imgMenu.Handle(), static_cast<int>(index - 1), ILD_TRANSPARENT);
    SendMessageW(hWnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    // The window already shows the new icon here, so the old handle can be destroyed without
    // leaving the title bar pointing at it. ImageList_GetIcon makes a fresh icon each time, and
    // this class owns it.
    if (icon_)
        DestroyIcon(icon_);
    icon_ = icon;
}

long frmDocument::LineNum() const
{
    return tBox.Dispatch() ? Editor().LineNum() : 0;
}

// True only when the whole step ran: a failed load, a declined new file or an error gives false.
// For a missing file that the user accepts, nothing is written to disk yet; the window just takes
// the name, and the first save creates the file.
bool frmDocument::LoadFile(const std::wstring& FileName)
{
    errors::Procedure proc(kModule, L"LoadFile", FileName);
    bool loaded = false;
    proc.Step(1, [&] {
        if (FileExists(FileName)) {
            // On failure the caption, the file name and the stored time keep their earlier values.
            if (!Editor().Load(FileName)) {
                forms::Screen::SetMousePointer(forms::vbDefault);
                forms::MsgBox(L"Can not load " + FileName + L"\r\nSomebody else is using it?", forms::vbCritical);
                return;
            }
        } else {
            const int answer = forms::MsgBox(
                L"File '" + FileName + L"' does not exist. Do you want to create new file?",
                forms::vbYesNo | forms::vbQuestion, forms::App().Title + L" - File Doesn't Exist");
            if (answer != forms::vbYes)
                return;
        }
        // This time is the baseline that NewerDocumentExist compares with the file on disk.
        CFileInfo facts;
        facts.SetFullPathName(FileName);
        modifyTime_ = facts.ModifyTime();
        SetCaption(NameWithoutFolder(FileName));
        m_FileName = FileName;
        if (shell::IsFileReadOnly(FileName))
            ShowReadOnlyBox(m_FileName);
        ReloadCombosAtTop(FileName);
        loaded = true;
    });
    return loaded;
}

// Unchanged text counts as saved without touching the file. Because saved starts as true, the
// result also depends on proc.Left().
bool frmDocument::SaveFile()
{
    errors::Procedure proc(kModule, L"SaveFile");
    bool saved = true;
    proc.Step(1, [&] {
        if (!Editor().Dirty())
            return;
        if (shell::IsFileReadOnly(m_FileName)) {
            ShowReadOnlyBox(m_FileName);
            saved = false;
            return;
        }
        if (SettingOn(L"FORCE_UNIX_MODE"))
            Editor().Put(L"UnixTextFormat", com::Variant(true));
        // The window names its file to the editor: a file made new here is
        // unknown to the editor, and a failed Save As left it another name.
        saved = SaveThroughEditor(m_FileName, true);
        if (!saved)
            ShowSaveFailedBox(m_FileName);
        ReloadCombosAtTop(m_FileName);
    });
    return saved && !proc.Left();
}

bool frmDocument::SaveDocumentAs(const std::wstring& FileName)
{
    return SaveThroughEditor(FileName, true);
}

bool frmDocument::SaveThroughEditor(const std::wstring& FileName, bool saveAs)
{
    saving_ = true;
    // Cleared before the call and read after it, so it speaks only of a report made during this
    // save. A name reported then takes precedence over the one passed in.
    savedReported_ = false;
    bool saved = false;
    try {
        saved = saveAs ? Editor().SaveAs(FileName) : Editor().Save();
    } catch (...) {
        // The flag must not stay set after a failure, or the window would seem to be saving from
        // then on.
        saving_ = false;
        throw;
    }
    saving_ = false;
    if (saved)
        AfterSave(savedReported_ ? savedName_ : FileName);
    return saved;
}

// True means the window must stay open. Cancel gives true, No gives false and drops the changes,
// and a hidden window is not asked about at all.
bool frmDocument::AskToSave()
{
    if (!tBox.Dispatch() || !Editor().Dirty() || !Visible())
        return false;
    switch (forms::MsgBox(L"Save changes to " + m_FileName + L" ?", forms::vbYesNoCancel | forms::vbQuestion)) {
    case forms::vbCancel:
        return true;
    case forms::vbYes:
        // The window saves itself, whichever window is active; a text that
        // is still changed afterwards could not be saved and keeps the window.
        SaveFile();
        return Editor().Dirty();
    default:
        return false;
    }
}

void frmDocument::GotoLine(long nLine)
{
    // The jump itself waits for the timer. A value of 0 or less means that no line is pending.
    nLine_ = nLine;
    SetFocus_Later();
}

void frmDocument::SetFocus_Later()
{
    // Switching off and on restarts the delay, so several requests in quick succession end in one
    // tick after the last.
    cmdFocus.SetEnabled(false);
    cmdFocus.SetEnabled(true);
}

void frmDocument::SetLastFind(const std::wstring& szString)
{
    lastFind_ = szString;
}

void frmDocument::cmdFocus_Timer()
{
    // Disarming first makes the timer fire once per request. If the editor is not visible yet,
    // nLine_ is kept for the next request.
    cmdFocus.SetEnabled(false);
    const HWND editorWindow = tBox.Window();
    if (!editorWindow || !IsWindowVisible(editorWindow))
        return;
    EditorControl editor = Editor();
    // Lifting the freeze doesn't bring back what was left undrawn, so the whole window is
    // invalidated and painted at once.
    if (editor.FreezeUpdate() && Visible()) {
        editor.SetFreezeUpdate(false);
        InvalidateRect(hWnd(), nullptr, TRUE);
        UpdateWindow(hWnd());
    }
    if (nLine_ > 0) {
        if (editor.LineNum() != nLine_)
            editor.GotoLine(nLine_);
        else
            tBox_SetFocus();
        editor.Refresh();
    }
    nLine_ = 0;
}

void frmDocument::tBox_SetFocus()
{
    if (const HWND editorWindow = tBox.Window())
        ::SetFocus(editorWindow);
}

// Each group of settings has its own step. The font is changed through the editor's font object,
// and the last step fetches it again so that the help list and the hint box get the finished font.
void frmDocument::ApplyDefault()
{
    errors::Procedure proc(kModule, L"ApplyDefault");
    clsDocuments& documents = Documents();
    // The settings' texts go to the editor unchanged; it reads them in the
    // types of its properties.
    const auto setting = [&](const wchar_t* name) { return com::Variant(documents.GetSettings(name)); };
    proc.Step(1, [&] {
        EditorControl editor = Editor();
        editor.Put(L"BackColor", setting(L"Background color"));
        editor.Put(L"ForeColor", setting(L"Normal text"));
        editor.Put(L"SelectionForeColor", setting(L"Selection Foreground"));
        editor.Put(L"SelectionBackColor", setting(L"Selection Background"));
        editor.Put(L"StringColor", setting(L"Strings"));
        editor.Put(L"ReservedWordColor", setting(L"Keywords"));
        editor.Put(L"CommentColor", setting(L"Comment"));
    });
    proc.Step(2, [&] {
        const auto font = shell::ObjectRef(Editor().Get(L"Font"));
        shell::PutMember(font.Get(), L"Name", setting(L"FontName"));
        shell::PutMember(font.Get(), L"Size", setting(L"FontSize"));
        shell::PutMember(font.Get(), L"Bold", setting(L"FontBold"));
        shell::PutMember(font.Get(), L"Underline", setting(L"FontUnderline"));
        shell::PutMember(font.Get(), L"Italic", setting(L"FontItalic"));
    });
    proc.Step(3, [&] {
        Editor().Put(L"CreateBackup", com::Variant(SettingOn(L"AutoBackup")));
        Editor().Put(L"UnixTextFormat", com::Variant(SettingOn(L"FORCE_UNIX_MODE")));
        listMembers_ = SettingOn(L"ListMembers");
        autoParams_ = SettingOn(L"AutoParams");
    });
    proc.Step(4, [&] {
        com::ComPtr<IFont> font;
        const auto fontObject = shell::ObjectRef(Editor().Get(L"Font"));
        if (fontObject && SUCCEEDED(fontObject.As(font))) {
            HFONT handle = nullptr;
            // The handle belongs to the font object, so it is not deleted here.
            if (SUCCEEDED(font->get_hFont(&handle))) {
                SendMessageW(lstQHelp.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
                SendMessageW(pctIHelp.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
            }
        }
        HideCodeAssistance();
    });
}

void frmDocument::HideCodeAssistance()
{
    lstQHelp.SetVisible(false);
    pctIHelp.SetVisible(false);
}

void frmDocument::NewerDocumentExist()
{
    // The question below can itself change the activation and lead back here; checkingReload_
    // stops a second question from opening on top of it.
    if (checkingReload_ || m_FileName.empty())
        return;
    const std::optional<double> autoReload =
        shell::ReadVbNumber(com::AnsiFromWide(Documents().GetSettings(L"AutoReload")));
    // Only a readable 0 turns the check off; a setting that can't be read as a number leaves it
    // on.
    if (autoReload && *autoReload == 0)
        return;
    CFileInfo facts;
    facts.SetFullPathName(m_FileName);
    // The formatted texts are compared, so a difference too small to show in the format does not
    // count as a change.
    const std::wstring stored = CFileInfo::FormatFileDate(modifyTime_);
    const std::wstring current = CFileInfo::FormatFileDate(facts.ModifyTime());
    if (stored == current)
        return;
    checkingReload_ = true;
    const int answer = forms::MsgBox(m_FileName + L"\r\n\r\nFile was modified outside the editor. Reload it? (saved=" +
                                         stored + L" now=" + current,
                                     forms::vbYesNo | forms::vbQuestion);
    if (answer == forms::vbYes) {
        LoadFile(m_FileName);
        WhereTheCursorIs();
    }
    // The new time is stored after No as well, so the same change is not asked about on every
    // activation.
    modifyTime_ = facts.ModifyTime();
    checkingReload_ = false;
}

LRESULT frmDocument::WindowProc(HWND, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    // WM_NCACTIVATE carries the new state in wParam, whereas WM_MDIACTIVATE names the window being
    // activated in lParam.
    isActive_ = iMsg == WM_NCACTIVATE ? wParam != 0 : reinterpret_cast<HWND>(lParam) == hWnd();
    // Posted rather than sent, so the main window reacts after this activation message has been
    // handled.
    if (shell::frmMain* main = MainWindow())
        PostMessageW(main->hWnd(), shell::kChildActivationMessage, reinterpret_cast<WPARAM>(hWnd()),
                     isActive_ ? -1 : 0);
    if (isActive_)
        NewerDocumentExist();
    return 0;
}

void frmDocument::Form_QueryUnload(int& Cancel, int)
{
    // The hooks go only once the window is sure to close; a cancelled close keeps them, and the
    // reload check goes on working.
    Cancel = AskToSave() ? 1 : 0;
    if (Cancel)
        return;
    HookActivation(false);
    projectFile_.Reset();
}

void frmDocument::Form_Unload(int&)
{
    // The order matters: the timer stops before the editor it uses is closed, and the document
    // list is told while the window and its editor still exist. Automation is cut off before the
    // control goes.
    cmdFocus.SetEnabled(false);
    Documents().When_FormUnload(m_FileName, *this);
    projectFile_.Reset();
    if (automation_)
        automation_->Disconnect();
    tBox.Close();
    Documents().SetStatusText(L"Ready");
    if (shell::frmMain* main = MainWindow())
        main->SetActiveForm(nullptr);
}

}
