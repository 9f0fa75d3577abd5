// The "ActiveX Components" dialog.
#include "frmSelectOCX.h"

#include "clsEnumActiveX.h"

#include "clsIHelp.h"

#include "Bstr.h"
#include "Procedure.h"
#include "RuntimeError.h"

#include <commctrl.h>

namespace velkast::documents {

namespace {

constexpr wchar_t kModule[] = L"frmSelectOCX.frm";
constexpr long kHelpContext = 6142;

forms::FormDesign WindowDesign()
{
    forms::FormDesign design{L"ActiveX Components", 4350, 3000, 6105, 4605, forms::vbFixedDialog};
    design.showInTaskbar = false;
    return design;
}

// 825 is the size in hundredths of a point, and 7200 is 72 points to the inch times 100. At 96
// dots per inch that gives 825 * 96 / 7200 = 11, so the height is -11. The minus sign asks for the
// height of the characters rather than of the whole cell. The caller owns the font.
HFONT MakeTahoma()
{
    const HDC screen = GetDC(nullptr);
    const int height = -MulDiv(825, GetDeviceCaps(screen, LOGPIXELSY), 7200);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
}

}

frmSelectOCX::frmSelectOCX() : Form(L"frmSelectOCX", WindowDesign())
{
    HelpContextID = kHelpContext;
    // A sorted list puts rows in its own order, so a row number says nothing about the place in
    // the catalogue; FillList stores that place with the row.
    lstOCX.Sorted = true;
    txtPath.MultiLine = true;
    txtPath.Locked = true;
    // Enter acts as OK and Escape as Cancel.
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    lstOCX.Click = [this] { lstOCX_Click(); };
    cbSelectedOnly.Click = [this] { cbSelectedOnly_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<forms::ControlLayout> frmSelectOCX::Layout()
{
    return {{&lblSelect, L"lblSelect", L"Select &control", 180, 60, 975, 195},
            {&lstOCX, L"lstOCX", L"", 180, 360, 4335, 3660},
            {&cbSelectedOnly, L"cbSelectedOnly", L"&Selected items only", 2760, 60, 1755, 255},
            {&cmdOK, L"cmdOK", L"OK", 4800, 60, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4800, 600, 1155, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 4800, 1140, 1155, 375},
            {&txtPath, L"txtPath", L"", 240, 4080, 5775, 495}};
}

void frmSelectOCX::Form_Load()
{
    // WM_SETFONT does not hand over ownership: font_ keeps the font, which has to live as long as
    // the controls drawing with it.
    font_.reset(MakeTahoma());
    for (forms::Control* control : std::vector<forms::Control*>{&lblSelect, &lstOCX, &cbSelectedOnly, &txtPath})
        SendMessageW(control->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // The path line reads as part of the dialog: no border.
    SetWindowLongPtrW(txtPath.hWnd(), GWL_EXSTYLE, GetWindowLongPtrW(txtPath.hWnd(), GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
    // A changed window style takes effect on the frame only when the frame is worked out again,
    // which SWP_FRAMECHANGED asks for. The other flags leave place, size and order alone.
    SetWindowPos(txtPath.hWnd(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    tips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, hWnd(), nullptr, nullptr, nullptr);
    TTTOOLINFOW tool{sizeof tool};
    // TTF_IDISHWND says that uId is a window handle, here the path box. TTF_SUBCLASS lets the
    // tooltip follow that window's mouse messages itself, so none have to be passed on.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hWnd();
    tool.uId = reinterpret_cast<UINT_PTR>(txtPath.hWnd());
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Replaces the text of the tip registered in Form_Load. The tooltip finds the tool by hwnd and
// uId, so both must be the same as there.
void frmSelectOCX::SetPathTip(const std::wstring& text)
{
    // Kept in a member so that the pointer passed below refers to text that outlives this call.
    pathTip_ = text;
    TTTOOLINFOW tool{sizeof tool};
    tool.hwnd = hWnd();
    tool.uId = reinterpret_cast<UINT_PTR>(txtPath.hWnd());
    tool.lpszText = const_cast<wchar_t*>(pathTip_.c_str());
    SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The first index picks the field from 0 to 3: the list's text, the ProgID, an empty text and the
// bitmap, as cmdOK_Click stores them. The second counts the ticked items from 1, so (1, 2) gives
// the ProgID of the second item. Outside these ranges error 9 is thrown.
std::wstring& frmSelectOCX::SelectedItems(int nFirstIndex, int nSecondIndex)
{
    if (nFirstIndex < 0 || nFirstIndex > 3 || nSecondIndex < 1 || nSecondIndex > static_cast<int>(selected_.size()))
        throw errors::RuntimeError(9, "Subscript out of range");
    return selected_[static_cast<size_t>(nSecondIndex - 1)][static_cast<size_t>(nFirstIndex)];
}

// Adds the whole catalogue to what the list already holds, so callers clear the list first.
void frmSelectOCX::FillList()
{
    const clsEnumActiveX& catalogue = ActiveXCatalogue();
    for (long index = 1; index <= catalogue.count(); ++index) {
        const long row = lstOCX.AddItem(com::WideFromAnsi(catalogue.Entry(index)->Name));
        // AddItem returns the row where sorting put the entry. The catalogue index stored there is
        // how EntryOfRow gets back to the entry.
        lstOCX.SetItemData(row, index);
    }
}

const ActiveXEntry* frmSelectOCX::EntryOfRow(long row) const
{
    return ActiveXCatalogue().Entry(static_cast<long>(lstOCX.ItemData(row)));
}

// Prepares the dialog for a new use, with no ticks and no result. MarkOCX belongs after it,
// because refilling the list drops earlier ticks.
void frmSelectOCX::InitDialog()
{
    errors::Procedure proc(kModule, L"InitDialog");
    proc.Step(1, [&] {
        Load();
        result = false;
        selected_.clear();
        m_nSelectedItems = 0;
        lstOCX.Clear();
        FillList();
    });
}

void frmSelectOCX::MarkOCX(const std::wstring& szProgId)
{
    errors::Procedure proc(kModule, L"MarkOCX", szProgId);
    proc.Step(1, [&] {
        // The catalogue holds its texts as ANSI, so the name is converted once, before the loop.
        const std::string progId = com::AnsiFromWide(szProgId);
        for (long row = 0; row < lstOCX.ListCount(); ++row) {
            const ActiveXEntry* entry = EntryOfRow(row);
            // The match is exact, including upper and lower case. A ProgID that is not in the list
            // is passed over without a message.
            if (entry && entry->ProgID == progId) {
                lstOCX.SetChecked(row, true);
                return;
            }
        }
    });
}

void frmSelectOCX::Form_Activate()
{
    if (lstOCX.ListCount() > 0) {
        lstOCX.SetListIndex(0);
        // Fills in the path and the tip for the first entry, so both are there before the user
        // clicks anything.
        lstOCX_Click();
    }
}

void frmSelectOCX::lstOCX_Click()
{
    const long row = lstOCX.ListIndex();
    const ActiveXEntry* entry = row >= 0 ? EntryOfRow(row) : nullptr;
    if (!entry)
        return;
    const std::wstring path = com::WideFromAnsi(entry->ServerPath);
    // An entry without a server path still shows something in the path line, and its tip gives the
    // ProgID as usual.
    txtPath.SetText(path.empty() ? L"??? not correctly registered ???" : path);
    SetPathTip(L"PROGID: " + com::WideFromAnsi(entry->ProgID));
}

void frmSelectOCX::cbSelectedOnly_Click()
{
    errors::Procedure proc(kModule, L"cbSelectedOnly_Click");
    proc.Step(1, [&] { Present(cbSelectedOnly.Value() == forms::vbChecked); });
}

void frmSelectOCX::Present(bool selectedOnly)
{
    if (lstOCX.ListCount() > 0)
        lstOCX.SetListIndex(0);
    if (selectedOnly) {
        // Runs from the last row to the first, because removing a row moves the later ones up.
        // Going forward, once row 2 was removed the old row 3 would take its place and be skipped.
        for (long row = lstOCX.ListCount() - 1; row >= 0; --row)
            if (!lstOCX.Checked(row))
                lstOCX.RemoveItem(row);
        return;
    }
    // The ticks exist only in the list and would be lost when it is cleared. They are noted as
    // ProgIDs, which stay valid when the row numbers change, and MarkOCX sets them again after the
    // refill.
    std::vector<std::wstring> ticked;
    for (long row = 0; row < lstOCX.ListCount(); ++row)
        if (lstOCX.Checked(row))
            if (const ActiveXEntry* entry = EntryOfRow(row))
                ticked.push_back(com::WideFromAnsi(entry->ProgID));
    lstOCX.Clear();
    FillList();
    for (const std::wstring& progId : ticked)
        MarkOCX(progId);
}

void frmSelectOCX::cmdOK_Click()
{
    errors::Procedure proc(kModule, L"cmdOK_Click");
    proc.Step(1, [&] {
        // Starts from nothing, so a second OK replaces the earlier choice instead of adding to it.
        selected_.clear();
        for (long row = 0; row < lstOCX.ListCount(); ++row) {
            const ActiveXEntry* entry = lstOCX.Checked(row) ? EntryOfRow(row) : nullptr;
            // The order of the four fields is what SelectedItems relies on for its first index.
            if (entry)
                selected_.push_back({lstOCX.List(row), com::WideFromAnsi(entry->ProgID), L"",
                                     com::WideFromAnsi(entry->Bitmap)});
        }
        m_nSelectedItems = static_cast<short>(selected_.size());
        // Set before the dialog is hidden, so the answer is ready when the caller goes on.
        result = true;
        Hide();
    });
}

// Leaves selected_ as it is, so a caller has to look at result before using the items.
void frmSelectOCX::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmSelectOCX::cmdHelp_Click()
{
    workspace::IHelp().CallHelp(this, L"");
}

void frmSelectOCX::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Closing from the window menu only hides the dialog, as Cancel does.
    if (UnloadMode == forms::vbFormControlMenu) {
        // A value other than zero stops the unloading, so the window and its content remain for
        // the caller.
        Cancel = 1;
        cmdCancel_Click();
    }
}

void frmSelectOCX::Form_Unload(int&)
{
    selected_.clear();
    m_nSelectedItems = 0;
    if (tips_)
        DestroyWindow(tips_);
    // Set to null so that a second unload does not destroy the same window again; Form_Load
    // creates a new one.
    tips_ = nullptr;
}

}
