// fMainForm: the console's only main window. The Events pane on the left
// shows every event of a run but its debug strings, one line each; the
// Messages pane on the right shows the debug strings as they come. Its
// menus start, restart and configure runs; it keeps its place, splitter and
// font in the settings, and flashes while minimised when a client started a
// run.
#pragma once

#include "OutputLines.h"
#include "OutputWindow.h"
#include "clsOptions.h"

#include "Form.h"
#include "GdiObject.h"
#include "Image.h"
#include "Menu.h"
#include "PictureBox.h"
#include "SplitterDrag.h"
#include "TextControls.h"
#include "Timer.h"

#include <array>
#include <map>
#include <memory>

namespace tracewin {

class fMainForm : public velkast::forms::Form, public OutputWindow {
public:
    fMainForm();
    // The window object's end: a run still going is stopped.
    ~fMainForm() override;

    // The configuration of the next run.
    std::shared_ptr<clsOptions> Options;

    velkast::forms::PictureBox picTitles;
    std::array<velkast::forms::Label, 2> lblTitle;
    velkast::forms::TextBox txtOutput, txtOutputDebug;
    velkast::forms::Image imgSplitter;
    velkast::forms::PictureBox picSplitter;
    velkast::forms::Timer tmrImage;
    // The idle and the busy icon.
    HICON imgNormal = nullptr, imgBusy = nullptr;

    velkast::forms::Menu mnuFile, mnuFileOpen, mnuRestart, mnuFileSep1, mnuFont, mnuFontLarge, mnuFontNormal,
        mnuFontSmall, mnuFileOptions, mnuFileSep2, mnuFileExit;
    velkast::forms::Menu mnuMessages, mnuCopyEvents, mnuCopyMsgs;

    void Output(const std::wstring& sz, long dwEvent) override;
    void Clear() override;
    // Between the two, what Output adds goes into the panes at once at the
    // end, as if each text had gone in alone: a pane takes a change slowly,
    // and a run hands its events over in batches.
    void BeginUpdate();
    void EndUpdate();
    // Lays the panes out with the splitter at x.
    void SizeControls(double x);

    // A run starts: the busy icon and "Tracewin - " with the program.
    void ShowRunning(const std::wstring& program);
    // Keeps the window above all others, or not; place and size stay.
    void SetTopmost(bool topmost);
    // A run ended: the window is no longer kept on top and is drawn again.
    void EndOfRun();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    std::vector<velkast::forms::MenuLayout> Menus() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    enum FontChoice { kSmall = 0, kNormal = 1, kLarge = 2 };

    void tmrImage_Timer();
    void mnuFile_Click();
    void mnuFileOpen_Click();
    void mnuRestart_Click();
    void mnuFont_Click();
    void mnuFileOptions_Click();
    void mnuFileExit_Click();
    void mnuCopyEvents_Click();
    void mnuCopyMsgs_Click();

    // The action of a font item: both panes in its font, the choice stored.
    void ChooseFont(FontChoice choice);
    void CheckFontItem();
    // Whether the user still wants to end a run in progress.
    bool ExitConfirmed();
    void SetIcon(HICON icon);
    // Puts a pane's waiting texts in.
    void ApplyUpdate(velkast::forms::TextBox& pane, const PaneUpdate& update);

    // Drags imgSplitter, with picSplitter as its bar.
    velkast::forms::SplitterDrag splitterDrag_;
    bool updating_ = false;
    std::map<velkast::forms::TextBox*, PaneUpdate> updates_;
    FontChoice fontChoice_ = kSmall;
    velkast::win32::UniqueGdiObject<HFONT> paneFont_;
};

// The console window's idle caption.
inline constexpr const wchar_t* kIdleCaption = L"Tracewin";

} // namespace tracewin
