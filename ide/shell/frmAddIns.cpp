// The add-in manager dialog.
#include "frmAddIns.h"
#include "FormPlacement.h"

#include "AddInEvents.h"
#include "AddInList.h"
#include "AddInServerProbe.h"
#include "LateBound.h"
#include "StartUp.h"
#include "clsAddIns.h"
#include "clsCodeToolbox.h"
#include "clsDocuments.h"
#include "clsIHelp.h"
#include "frmProjectEx.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"
#include "MDIForm.h"
#include "Screen.h"

namespace velkast::shell {

namespace {

// The event number sent to the add-ins after a reload when a project is already open.
constexpr long kProjectOpened = 22;

forms::Form* MainWindow()
{
    // May be null, so callers must test it before use.
    return forms::MDIForm::Instance();
}

}

frmAddIns::frmAddIns()
    : Form(L"frmAddIns", forms::FormDesign{L"Manage Add Ins", 0, 0, 5880, 3600, forms::vbFixedDialog})
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdInstall.Click = [this] { cmdInstall_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<forms::ControlLayout> frmAddIns::Layout()
{
    return {{&Label1, L"Label1", L"&Installed add ins:", 120, 120, 3900, 255},
            {&lstAddIn, L"lstAddIn", L"", 120, 420, 3900, 2595},
            {&cmdInstall, L"cmdInstall", L"&Install Add-in", 4200, 420, 1515, 375},
            {&cmdOK, L"cmdOK", L"OK", 4200, 1740, 1515, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4200, 2190, 1515, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 4200, 2640, 1515, 375}};
}

void frmAddIns::Form_Load()
{
    // Tahoma 8.25 points.
    const HDC screen = GetDC(nullptr);
    // The size is in hundredths of a point, and 7200 is an inch in the same unit. At 96 dots per
    // inch, 825 * 96 / 7200 is 11, and the minus sign makes that the character height.
    const int height = -MulDiv(825, GetDeviceCaps(screen, LOGPIXELSY), 7200);
    ReleaseDC(nullptr, screen);
    // WM_SETFONT only lends the font to the controls, so font_ has to keep it while they show it.
    font_.reset(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma"));
    for (forms::Control* control : std::vector<forms::Control*>{&Label1, &lstAddIn, &cmdInstall, &cmdOK, &cmdCancel,
                                                                &cmdHelp})
        SendMessageW(control->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

void frmAddIns::InitDialog()
{
    // Loading comes first, so Form_Load has set the fonts before the list is filled.
    Load();
    forms::CentreOnScreen(*this);
    // The host counts its add-ins from 1.
    for (long index = 1; index <= AddIns().count(); ++index) {
        IDispatch* addIn = AddIns().GetAddinByIndex(index);
        com::Variant name;
        // An empty place, or an add-in that does not answer GetLongName, gets no entry. From there
        // on an entry's row and its number in the host's list differ by more than one, which is
        // why the number is stored with the entry.
        if (!addIn || FAILED(com::DispatchDriver(addIn).Call(L"GetLongName", {}, &name)))
            continue;
        const long entry = lstAddIn.AddItem(com::WideFromAnsi(
            AddInEntryText(com::AnsiFromWide(TextOf(name)), com::AnsiFromWide(AddIns().GetAddinProgID(index)))));
        lstAddIn.SetChecked(entry, true);
        lstAddIn.SetItemData(entry, index);
    }
}

void frmAddIns::cmdInstall_Click()
{
    std::wstring filter = L"ActiveX servers (*.dll; *.exe)|*.dll;*.exe";
    const std::wstring file = OpenDialog(this, filter, L"Select add-in", L"", L"", true);
    // No file was chosen, so the list stays as it is.
    if (file.empty())
        return;
    // Two failures are kept apart: a file without a type library ends here, and a server none of
    // whose classes passes the probe gets the message at the end.
    const ServerClasses classes = ReadServerClasses(file);
    if (!classes.hasTypeLibrary) {
        forms::MsgBox(L"This doesn't appear to be ActiveX server\r\nCan't load type library of the ActiveX server",
                      forms::vbCritical);
        return;
    }
    for (const std::wstring& progId : classes.progIds) {
        // The first class that answers the probe is taken and the rest are not tried, so one
        // installation checks at most one entry.
        if (const std::optional<std::wstring> name = ProbeAddIn(progId)) {
            // The text is built as in InitDialog, so an add-in already listed is found again and
            // not added twice. Nothing reaches the list file until OK.
            CheckEntry(com::WideFromAnsi(AddInEntryText(com::AnsiFromWide(*name), com::AnsiFromWide(progId))));
            return;
        }
    }
    forms::MsgBox(L"This ActiveX server is not a regular Velkast add-in", forms::vbCritical);
}

void frmAddIns::CheckEntry(const std::wstring& text)
{
    // -1 means not found and also keeps the loop going, so the first equal entry wins.
    long entry = -1;
    for (long index = 0; index < lstAddIn.ListCount() && entry == -1; ++index) {
        if (lstAddIn.List(index) == text)
            entry = index;
    }
    if (entry == -1) {
        entry = lstAddIn.AddItem(text);
        lstAddIn.SetItemData(entry, -1);
    }
    lstAddIn.SetChecked(entry, true);
    lstAddIn.SetListIndex(entry);
}

void frmAddIns::cmdOK_Click()
{
    // The list file is made from the checked entries alone: unchecking an add-in and pressing OK
    // removes it from the list. The ProgID is taken back out of the entry's text, so that text
    // must keep the form AddInEntryText gives it.
    std::vector<std::string> progIds;
    for (long index = 0; index < lstAddIn.ListCount(); ++index) {
        if (lstAddIn.Checked(index))
            progIds.push_back(ProgIdOfEntry(com::AnsiFromWide(lstAddIn.List(index))));
    }
    const std::string listFile = com::AnsiFromWide(clsAddIns::ListFileName());
    for (const auto& [key, value] : AddInListValues(progIds))
        WritePrivateProfileStringA(kAddInListSection, key.c_str(), value.c_str(), listFile.c_str());
    // The dialog also works without a workspace window; the add-ins then load with no tree and
    // with project number 0.
    frmProjectEx* workspace = frmProjectEx::Instance();
    if (workspace)
        workspace->liHelp.Clear();
    // The call receives no ProgIDs, so the list file has to be written before it.
    AddIns().LoadAddIns(static_cast<IDispatch*>(&documents::Documents()),
                        workspace ? workspace->tView.Dispatch() : nullptr);
    AddIns().SetCurrentAddIn(workspace ? workspace->ProjectId() : 0);
    // The project was opened before these add-ins were loaded, so they are told of it now. The
    // code toolbox may be missing even then and is filled only if it exists.
    if (workspace && !workspace->ProjectFileName().empty()) {
        DispatchAddInEvent(kProjectOpened, com::Variant(workspace->ProjectFileName()));
        if (documents::clsCodeToolbox* snippets = CodeToolbox())
            snippets->FillCodeBox();
    }
    Unload();
}

void frmAddIns::cmdCancel_Click()
{
    Unload();
}

void frmAddIns::cmdHelp_Click()
{
    workspace::IHelp().CallHelp(this, L"");
}

void frmAddIns::Form_Unload(int&)
{
    // Runs after OK and Cancel alike. The main window must be enabled before it gets the focus,
    // because a disabled window cannot take it.
    if (forms::Form* main = MainWindow(); main && main->Loaded()) {
        main->SetEnabled(true);
        SetForegroundWindow(main->hWnd());
        SetFocus(main->hWnd());
    }
}

}
