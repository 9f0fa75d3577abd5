#include "fMainForm.h"

#include "DebugEvents.h"
#include "DebugeeDialog.h"
#include "OutputLines.h"
#include "SettingValues.h"
#include "WindowLayout.h"
#include "mdlDebug.h"
#include "mdlMain.h"

#include "Application.h"
#include "Clipboard.h"
#include "Procedure.h"
#include "Settings.h"

#include <cmath>
#include <filesystem>
#include <utility>

namespace tracewin {

namespace forms = velkast::forms;
using velkast::errors::OnError;
using velkast::errors::Procedure;

namespace {

constexpr wchar_t kModule[] = L"fMainForm.frm";
constexpr double kTitlesHeight = 300;
constexpr double kSplitterWidth = 150;

std::wstring ReadSetting(const wchar_t* section, const wchar_t* key, const std::wstring& missing)
{
    return forms::GetSetting(kSettingsApplication, section, key, missing);
}

void SaveNumber(const wchar_t* section, const wchar_t* key, double value)
{
    forms::SaveSetting(kSettingsApplication, section, key, std::to_wstring(std::lround(value)));
}

std::wstring NumberText(double value)
{
    return std::to_wstring(std::lround(value));
}

bool FileExists(const std::wstring& path)
{
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

} // namespace

fMainForm::fMainForm()
    : Form(L"fMainForm", {kIdleCaption, 0, 570, 7230, 3195}),
      splitterDrag_(imgSplitter, picSplitter,
                    [this](double handleLeft, double x) { return DragBarLeft(handleLeft, x, Width()); },
                    [this](double left) { SizeControls(left); })
{
    lblTitle[0].Border = true;
    lblTitle[1].Border = true;
    txtOutput.MultiLine = true;
    txtOutput.HorizontalScrollBar = true;
    txtOutputDebug.MultiLine = true;
    txtOutputDebug.HorizontalScrollBar = true;
    tmrImage.SetInterval(500);
    tmrImage.Elapsed = [this] { tmrImage_Timer(); };

    mnuFile.Click = [this] { mnuFile_Click(); };
    mnuFileOpen.Click = [this] { mnuFileOpen_Click(); };
    mnuRestart.Click = [this] { mnuRestart_Click(); };
    mnuFont.Click = [this] { mnuFont_Click(); };
    mnuFontLarge.Click = [this] { ChooseFont(kLarge); };
    mnuFontNormal.Click = [this] { ChooseFont(kNormal); };
    mnuFontSmall.Click = [this] { ChooseFont(kSmall); };
    mnuFileOptions.Click = [this] { mnuFileOptions_Click(); };
    mnuFileExit.Click = [this] { mnuFileExit_Click(); };
    mnuCopyEvents.Click = [this] { mnuCopyEvents_Click(); };
    mnuCopyMsgs.Click = [this] { mnuCopyMsgs_Click(); };

    const HINSTANCE program = GetModuleHandleW(nullptr);
    imgNormal = static_cast<HICON>(LoadImageW(program, L"IMGNORMAL", IMAGE_ICON, 32, 32, LR_SHARED));
    imgBusy = static_cast<HICON>(LoadImageW(program, L"IMGBUSY", IMAGE_ICON, 32, 32, LR_SHARED));
}

fMainForm::~fMainForm()
{
    UnloadDebugModule();
}

std::vector<forms::ControlLayout> fMainForm::Layout()
{
    return {
        {&picTitles, L"picTitles", nullptr, 0, 0, 7230, kTitlesHeight},
        {&lblTitle[0], L"lblTitle(0)", L" Events:", 0, 30, 3000, 240, &picTitles},
        {&lblTitle[1], L"lblTitle(1)", L" Messages:", 3150, 30, 3960, 240, &picTitles},
        {&txtOutput, L"txtOutput", L"", 0, kTitlesHeight, 3000, 2400},
        {&imgSplitter, L"imgSplitter", nullptr, 3000, kTitlesHeight, kSplitterWidth, 2400},
        {&txtOutputDebug, L"txtOutputDebug", L"", 3150, kTitlesHeight, 3960, 2400},
        {&picSplitter, L"picSplitter", nullptr, 3000, kTitlesHeight, kSplitterWidth / 2, 2380},
        {&tmrImage, L"tmrImage", nullptr, 0, 0, 0, 0},
    };
}

std::vector<forms::MenuLayout> fMainForm::Menus()
{
    return {
        {&mnuFile, L"mnuFile", L"&File"},
        {&mnuFileOpen, L"mnuFileOpen", L"&Start debugee", L"mnuFile", L"Ctrl+O"},
        {&mnuRestart, L"mnuRestart", L"&Restart debugee", L"mnuFile", L"Ctrl+R"},
        {&mnuFileSep1, L"mnuFileSep1", L"-", L"mnuFile"},
        {&mnuFont, L"mnuFont", L"&Font", L"mnuFile"},
        {&mnuFontLarge, L"mnuFontLarge", L"&Large", L"mnuFont"},
        {&mnuFontNormal, L"mnuFontNormal", L"&Normal", L"mnuFont"},
        {&mnuFontSmall, L"mnuFontSmall", L"&Small", L"mnuFont"},
        {&mnuFileOptions, L"mnuFileOptions", L"O&ptions", L"mnuFile"},
        {&mnuFileSep2, L"mnuFileSep2", L"-", L"mnuFile"},
        {&mnuFileExit, L"mnuFileExit", L"E&xit", L"mnuFile"},
        {&mnuMessages, L"mnuMessages", L"&Clipboard"},
        {&mnuCopyEvents, L"mnuCopyEvents", L"&Copy events", L"mnuMessages", L"Ctrl+E"},
        {&mnuCopyMsgs, L"mnuCopyMsgs", L"C&opy messages", L"mnuMessages", L"Ctrl+C"},
    };
}

void fMainForm::Form_Load()
{
    Procedure proc(kModule, L"Form_Load");
    proc.Step(1, [&] {
        // The panes take as much text as a run gives them between two cuts.
        SendMessageW(txtOutput.hWnd(), EM_SETLIMITTEXT, 0, 0);
        SendMessageW(txtOutputDebug.hWnd(), EM_SETLIMITTEXT, 0, 0);
        SetIcon(imgNormal);
    });
    proc.Step(2, [&] {
        const long left = WholeNumber(ReadSetting(L"FormPos", L"Left", NumberText(Left())));
        const long top = WholeNumber(ReadSetting(L"FormPos", L"Top", NumberText(Top())));
        const long width = WholeNumber(ReadSetting(L"FormPos", L"Width", NumberText(Width())));
        const long height = WholeNumber(ReadSetting(L"FormPos", L"Height", NumberText(Height())));
        Move(left, top, width, height);
    });
    proc.Step(3, [&] { SizeControls(WholeNumber(ReadSetting(L"FormPos", L"Splitter", L"3000"))); });
    proc.Step(4, [&] {
        const long selection = WholeNumber(ReadSetting(L"Font", L"Selection", L"0"));
        ChooseFont(selection == kLarge ? kLarge : selection == kNormal ? kNormal : kSmall);
        CheckFontItem();
    });
}

void fMainForm::SizeControls(double x)
{
    Procedure proc(kModule, L"SizeControls", NumberText(x), OnError::Skip);
    proc.Step(1, [&] { picTitles.Move(0, 0, ScaleWidth(), kTitlesHeight); });
    const PaneLayout layout = tracewin::SizeControls(x, Width(), ScaleHeight(), picTitles.Top(), picTitles.Height());
    proc.Step(2, [&] {
        txtOutput.Move(txtOutput.Left(), layout.panesTop, layout.eventsWidth, layout.panesHeight);
        imgSplitter.Move(layout.splitterLeft, layout.panesTop, imgSplitter.Width(), layout.panesHeight);
        txtOutputDebug.Move(layout.messagesLeft, layout.panesTop, layout.messagesWidth, layout.panesHeight);
    });
    proc.Step(3, [&] {
        lblTitle[0].Move(txtOutput.Left(), lblTitle[0].Top(), layout.eventsWidth, lblTitle[0].Height());
        lblTitle[1].Move(layout.messagesLeft, lblTitle[0].Top(), layout.messagesWidth, lblTitle[1].Height());
    });
}

void fMainForm::Form_Resize()
{
    Procedure proc(kModule, L"Form_Resize", {}, OnError::Skip);
    if (WindowState() == forms::vbMinimized)
        return;
    proc.Step(1, [&] {
        if (Width() < ResizedWidth(Width()))
            Move(Left(), Top(), ResizedWidth(Width()), Height());
    });
    proc.Step(2, [&] { SizeControls(imgSplitter.Left()); });
}

void fMainForm::Output(const std::wstring& sz, long dwEvent)
{
    if (!Loaded())
        return;
    forms::TextBox& pane = dwEvent == kDebugStringEvent ? txtOutputDebug : txtOutput;
    auto update = updates_.try_emplace(&pane, static_cast<size_t>(GetWindowTextLengthW(pane.hWnd()))).first;
    update->second.Add(dwEvent == kDebugStringEvent ? sz : EventLine(dwEvent, sz));
    if (!updating_)
        EndUpdate();
}

void fMainForm::BeginUpdate()
{
    updating_ = true;
}

void fMainForm::EndUpdate()
{
    updating_ = false;
    const auto updates = std::exchange(updates_, {});
    if (!Loaded())
        return;
    for (const auto& [pane, update] : updates)
        ApplyUpdate(*pane, update);
}

void fMainForm::ApplyUpdate(forms::TextBox& pane, const PaneUpdate& update)
{
    if (update.DeletedFromStart() > 0)
        pane.SetText(pane.Text().substr(update.DeletedFromStart()) + update.Appended());
    const long end = GetWindowTextLengthW(pane.hWnd());
    pane.SetSelection(end, 0);
    if (update.DeletedFromStart() == 0)
        pane.SetSelText(update.Appended());
    SendMessageW(pane.hWnd(), EM_SCROLLCARET, 0, 0);
}

void fMainForm::Clear()
{
    updates_.clear();
    txtOutput.SetText(L"");
    txtOutputDebug.SetText(L"");
}

void fMainForm::ShowRunning(const std::wstring& program)
{
    SetIcon(imgBusy);
    SetCaption(std::wstring(kIdleCaption) + L" - " + program);
}

void fMainForm::SetTopmost(bool topmost)
{
    SetWindowPos(hWnd(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void fMainForm::EndOfRun()
{
    if (!Loaded())
        return;
    SetTopmost(false);
    RedrawWindow(hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void fMainForm::SetIcon(HICON icon)
{
    SendMessageW(hWnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hWnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void fMainForm::tmrImage_Timer()
{
    Procedure proc(kModule, L"tmrImage_Timer");
    proc.Step(1, [&] {
        const bool minimised = WindowState() == forms::vbMinimized;
        if (minimised && Attention()) {
            FlashWindow(hWnd(), TRUE);
        } else if (!minimised && Attention()) {
            SetAttention(false);
            FlashWindow(hWnd(), FALSE);
        }
    });
    proc.Step(2, [&] {
        if (CanExitFromThread() && Caption() != kIdleCaption) {
            SetCaption(kIdleCaption);
            SetIcon(imgNormal);
            SetAttention(false);
        }
    });
}

bool fMainForm::ExitConfirmed()
{
    return CanExitFromThread() ||
           forms::MsgBox(L"Debugee is still active. Do you want to exit anyway?", forms::vbYesNo) == forms::vbYes;
}

void fMainForm::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    Procedure proc(kModule, L"Form_QueryUnload");
    proc.Step(1, [&] {
        if (UnloadMode == forms::vbFormControlMenu && !ExitConfirmed())
            Cancel = 1;
    });
}

void fMainForm::Form_Unload(int&)
{
    Procedure proc(kModule, L"Form_Unload", {}, OnError::Skip);
    proc.Step(1, [&] {
        if (WindowState() == forms::vbMinimized)
            return;
        SaveNumber(L"FormPos", L"Left", Left());
        SaveNumber(L"FormPos", L"Top", Top());
        SaveNumber(L"FormPos", L"Width", Width());
        SaveNumber(L"FormPos", L"Height", Height());
    });
    proc.Step(2, [&] { SaveNumber(L"FormPos", L"Splitter", txtOutput.Width()); });
    proc.Step(3, [&] { UnloadDebugModule(); });
}

void fMainForm::mnuFile_Click()
{
    Procedure proc(kModule, L"mnuFile_Click");
    proc.Step(1, [&] { mnuRestart.SetEnabled(Options && FileExists(Options->GetLastDebugee())); });
}

void fMainForm::mnuFileOpen_Click()
{
    Procedure proc(kModule, L"mnuFileOpen_Click");
    std::wstring program;
    proc.Step(1, [&] { program = DebugeeDialog().GetOpenFile(hWnd()); });
    proc.Step(2, [&] {
        if (!program.empty())
            StartTracking(program, Options);
    });
}

void fMainForm::mnuRestart_Click()
{
    Procedure proc(kModule, L"mnuRestart_Click");
    proc.Step(1, [&] {
        if (Options)
            StartTracking(Options->GetLastDebugee(), Options);
    });
}

void fMainForm::mnuFont_Click()
{
    CheckFontItem();
}

void fMainForm::CheckFontItem()
{
    mnuFontLarge.SetChecked(fontChoice_ == kLarge);
    mnuFontNormal.SetChecked(fontChoice_ == kNormal);
    mnuFontSmall.SetChecked(fontChoice_ == kSmall);
}

void fMainForm::ChooseFont(FontChoice choice)
{
    Procedure proc(kModule, L"ChooseFont", std::to_wstring(choice));
    proc.Step(1, [&] {
        const wchar_t* face = choice == kLarge ? L"Courier New" : L"Verdana";
        const int points = choice == kLarge ? 12 : choice == kNormal ? 10 : 8;
        const HDC screen = GetDC(nullptr);
        const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ReleaseDC(nullptr, screen);
        velkast::win32::UniqueGdiObject<HFONT> font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
        SendMessageW(txtOutput.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
        SendMessageW(txtOutputDebug.hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
        // The panes leave the old font before it goes.
        paneFont_ = std::move(font);
    });
    proc.Step(2, [&] { forms::SaveSetting(kSettingsApplication, L"Font", L"Selection", std::to_wstring(choice)); });
    proc.Step(3, [&] { fontChoice_ = choice; });
}

void fMainForm::mnuFileOptions_Click()
{
    if (Options)
        Options->OpenConfigWindow();
}

void fMainForm::mnuFileExit_Click()
{
    Procedure proc(kModule, L"mnuFileExit_Click");
    proc.Step(1, [&] {
        if (ExitConfirmed())
            Unload();
    });
}

void fMainForm::mnuCopyEvents_Click()
{
    forms::PutOnClipboard(hWnd(), txtOutput.Text());
}

void fMainForm::mnuCopyMsgs_Click()
{
    forms::PutOnClipboard(hWnd(), txtOutputDebug.Text());
}

} // namespace tracewin
