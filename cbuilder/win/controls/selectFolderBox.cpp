// The path box: its parts and their layout, the "..." button, the stored
// properties, and the text box's events passed on.
#include "selectFolderBox.h"

#include "BrowseFolder.h"
#include "mdlCommonDialog.h"

#include <commctrl.h>

namespace cbuilder::controls {

using velkast::com::ComPtr;
using velkast::forms::ControlLayout;

namespace {

// In twips: 25 pixels at 15 twips to the pixel.
constexpr double kButtonWidth = 375;
// The whole text, however long, is selected when the box gets the focus.
constexpr long kSelectAllLength = 16384;
// Together with the procedure this number identifies the subclass, so installing and removing it
// must use the same value.
constexpr UINT_PTR kClickWatch = 0x53464243;

// Click and DblClick of the text box, which the system's edit box does not
// report to its parent.
LRESULT CALLBACK TextBoxClicks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR box)
{
    // The reference data is the pointer AfterCreate passed in, so the control must stay alive for
    // as long as its text box has a window.
    auto& self = *reinterpret_cast<selectFolderBox*>(box);
    // The edit box handles the message first, so a handler sees the caret and selection as the
    // click left them. A double-click arrives as up, double-click, up, and so raises Click,
    // DblClick and Click again.
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_LBUTTONUP && self.Click)
        self.Click();
    else if (message == WM_LBUTTONDBLCLK && self.DblClick)
        self.DblClick();
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, TextBoxClicks, kClickWatch);
    return result;
}

}

selectFolderBox::selectFolderBox()
{
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    txt.GotFocus = [this] { txt_GotFocus(); };
    // Change is passed on for typing and also for text set by code, such as a path picked with the
    // button.
    txt.Change = [this] {
        if (Change)
            Change();
    };
    RelayInput(txt);
}

std::vector<ControlLayout> selectFolderBox::Parts()
{
    // The text box takes 4800 - 375 = 4425 twips, and the button starts where it ends.
    return {{&txt, L"txt", L"", 0, 0, 4800 - kButtonWidth, 3600},
            {&cmdSelect, L"cmdSelect", L"...", 4800 - kButtonWidth, 0, kButtonWidth, 3600}};
}

void selectFolderBox::AfterCreate()
{
    StoredControl::AfterCreate();
    font_ = AmbientFont();
    ApplyFont(txt, font_.Get());
    // Subclassing needs the window of the text box, so it is done here and not in the constructor.
    SetWindowSubclass(txt.hWnd(), TextBoxClicks, kClickWatch, reinterpret_cast<DWORD_PTR>(this));
}

void selectFolderBox::UserControl_Resize()
{
    const double width = ScaleWidth();
    const double height = ScaleHeight();
    // A control narrower than the button keeps its parts where they were.
    if (width < kButtonWidth)
        return;
    // The button keeps its width and the text box takes the rest: a width of 3000 gives 2625 for
    // the text. At exactly 375 the text box has no width left.
    PlacePart(txt, 0, 0, width - kButtonWidth, height);
    PlacePart(cmdSelect, width - kButtonWidth, 0, kButtonWidth, height);
}

// Colours the text box by answering its request with a brush from colors_. This happens only while
// it paints, which is why the colour setters end with a repaint.
LRESULT selectFolderBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A disabled edit box asks for the colours of a static one.
    if ((message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) &&
        reinterpret_cast<HWND>(lParam) == txt.hWnd())
        return colors_.Apply(reinterpret_cast<HDC>(wParam));
    return StoredControl::WindowProc(message, wParam, lParam);
}

void selectFolderBox::txt_GotFocus()
{
    txt.SetSelection(0, kSelectAllLength);
}

// Lets the user pick a file or a folder and writes the result to the text box. An empty path means
// nothing was chosen: the text stays and no event is raised. Otherwise the matching Before event
// runs while the old text is still in the box.
void selectFolderBox::cmdSelect_Click()
{
    std::wstring path;
    if (selectFile_) {
        // The library's dialog owner while the builder is connected; the
        // window the user works in (the dialog hosting this box) otherwise.
        const HWND owner = velkast::shell::FileDialogOwner(GetActiveWindow());
        // saveDialog_ matters only in this branch; the folder dialog has no such choice.
        path = saveDialog_ ? SaveDialog__(owner, filter_, caption_, L"") : OpenDialog__(owner, filter_, caption_, L"");
        if (path.empty())
            return;
        if (BeforeSetFile)
            BeforeSetFile(path);
    } else {
        // The folder dialog is given the present text as its starting folder.
        path = GetFolder__(caption_, Text());
        if (path.empty())
            return;
        if (BeforeSetFolder)
            BeforeSetFolder(path);
    }
    WritePath(path);
}

void selectFolderBox::WritePath(const std::wstring& path)
{
    // When adding, the new path follows a comma: "C:\a" and then "C:\b" give "C:\a,C:\b".
    // Otherwise the path replaces the text. This writes to txt directly, so NotifyChanged is not
    // called here.
    txt.SetText(addToText_ ? Text() + L"," + path : path);
}

std::wstring selectFolderBox::GetFolder__(const std::wstring& szCaption, const std::wstring& szInitFolder)
{
    return velkast::shell::BrowseFolder().GetFolder(szCaption, szInitFolder);
}

std::wstring selectFolderBox::Text() const { return txt.Text(); }

void selectFolderBox::SetText(const std::wstring& value)
{
    // The system's edit box reports a change also when the text stays.
    if (value != txt.Text())
        txt.SetText(value);
    // The property change is reported even for an equal text, although the box was not written and
    // Change was not raised.
    NotifyChanged(L"Text");
}

long selectFolderBox::SelStart() const { return txt.SelStart(); }

void selectFolderBox::SetSelStart(long value)
{
    // Moving the start drops the selection to a bare caret, so a caller that sets both must set
    // SelStart before SelLength.
    txt.SetSelection(value, 0);
    NotifyChanged(L"SelStart");
}

long selectFolderBox::SelLength() const { return txt.SelLength(); }

void selectFolderBox::SetSelLength(long value)
{
    // The start stays where it is and only the extent changes.
    txt.SetSelection(txt.SelStart(), value);
    NotifyChanged(L"SelLength");
}

std::wstring selectFolderBox::SelText() const
{
    // Start and length count characters of the full text: in "C:\temp", start 3 and length 4 give
    // "temp". With nothing selected the result is empty.
    return txt.Text().substr(static_cast<size_t>(txt.SelStart()), static_cast<size_t>(txt.SelLength()));
}

void selectFolderBox::SetSelText(const std::wstring& value)
{
    // With no selection the text is inserted at the caret. FALSE means the replacement cannot be
    // undone by the user. Before the window exists nothing is written.
    if (txt.hWnd())
        SendMessageW(txt.hWnd(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(value.c_str()));
    NotifyChanged(L"SelText");
}

std::wstring selectFolderBox::ToolTipText() const { return txt.ToolTipText(); }

void selectFolderBox::SetToolTipText(const std::wstring& value)
{
    txt.SetToolTipText(value);
    NotifyChanged(L"ToolTipText");
}

bool selectFolderBox::Enabled() const { return txt.Enabled(); }

void selectFolderBox::SetEnabled(bool value)
{
    // Only the text box is switched; the button keeps its own state.
    txt.SetEnabled(value);
    NotifyChanged(L"Enabled");
}

ComPtr<IFont> selectFolderBox::Font() const { return font_; }

void selectFolderBox::SetFont(IFont* value)
{
    // A null font leaves the current one in place, but the change is still reported.
    if (value) {
        font_ = ComPtr<IFont>(value);
        ApplyFont(txt, font_.Get());
    }
    NotifyChanged(L"Font");
}

OLE_COLOR selectFolderBox::ForeColor() const { return colors_.Fore(); }

void selectFolderBox::SetForeColor(OLE_COLOR value)
{
    colors_.SetFore(value);
    Refresh();
    NotifyChanged(L"ForeColor");
}

OLE_COLOR selectFolderBox::BackColor() const { return colors_.Back(); }

void selectFolderBox::SetBackColor(OLE_COLOR value)
{
    colors_.SetBack(value);
    Refresh();
    NotifyChanged(L"BackColor");
}

// Like the filter, caption and other dialog settings, this is read when the button is next
// clicked, so nothing on screen has to be updated.
void selectFolderBox::SetSelectFile(bool value)
{
    selectFile_ = value;
    NotifyChanged(L"SelectFile");
}

void selectFolderBox::SetFilter(const std::wstring& value)
{
    filter_ = value;
    NotifyChanged(L"Filter");
}

void selectFolderBox::SetAddToText(bool value)
{
    addToText_ = value;
    NotifyChanged(L"AddToText");
}

void selectFolderBox::SetSaveDialog(bool value)
{
    saveDialog_ = value;
    NotifyChanged(L"SaveDialog");
}

void selectFolderBox::SetCaption(const std::wstring& value)
{
    caption_ = value;
    NotifyChanged(L"Caption");
}

void selectFolderBox::Refresh()
{
    // Without a window there is nothing to repaint; the colours are then used when it first
    // paints.
    if (txt.hWnd())
        InvalidateRect(txt.hWnd(), nullptr, TRUE);
}

// Serves both loading and saving. The locals hold the current state for saving; when loading they
// receive the stored values, which are then applied to the text box.
void selectFolderBox::ExchangeProperties(velkast::activex::PropertyExchange& exchange)
{
    const bool loading = exchange.IsLoading();
    OLE_COLOR back = colors_.Back(), fore = colors_.Fore();
    bool enabled = Enabled();
    ComPtr<IFont> font = font_;
    long selLength = SelLength(), selStart = SelStart();
    std::wstring selText = SelText(), text = Text(), toolTip = ToolTipText();
    const ComPtr<IFont> ambient = AmbientFont();

    // The text box's properties go to it as they are read.
    exchange.Color(L"BackColor", back, 0x80000005);
    exchange.Color(L"ForeColor", fore, 0x80000008);
    exchange.Bool(L"Enabled", enabled, true);
    exchange.Font(L"Font", font, ambient.Get());
    if (loading) {
        colors_.SetBack(back);
        colors_.SetFore(fore);
        txt.SetEnabled(enabled);
        font_ = font;
        ApplyFont(txt, font_.Get());
    }
    exchange.Long(L"SelLength", selLength, 0);
    exchange.Long(L"SelStart", selStart, 0);
    exchange.Text(L"SelText", selText, L"");
    exchange.Text(L"Text", text, L"");
    exchange.Text(L"ToolTipText", toolTip, L"");
    if (loading) {
        // The order matters: the selection is set, the selected text replaces it, and the full
        // text comes last and so decides what the box holds. In an empty box a stored SelText of
        // "temp" is first inserted and then replaced by a Text of "C:\temp".
        txt.SetSelection(selStart, selLength);
        if (!selText.empty() && txt.hWnd())
            SendMessageW(txt.hWnd(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(selText.c_str()));
        // An equal text is not written again, which avoids one more Change event.
        if (text != txt.Text())
            txt.SetText(text);
        txt.SetToolTipText(toolTip);
        Refresh();
    }
    // These are exchanged directly in their members, since no part's window shows them.
    exchange.Bool(L"SelectFile", selectFile_, true);
    exchange.Text(L"Filter", filter_, L"All files (*.*)|*.*");
    exchange.Bool(L"AddToText", addToText_, false);
    exchange.Bool(L"SaveDialog", saveDialog_, false);
    exchange.Text(L"Caption", caption_, L"Select...");
}

}
