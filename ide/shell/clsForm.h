// The support object of the IDE's document and tool windows: it restores and
// saves a window's place, state and visibility in the settings ("PosSettings"),
// shows it kept inside its parent, makes the main window the owner of a
// floating window, and turns its keys into menu shortcut texts for the main
// window. The docking caption joins it with the main window's dock sites.
#pragma once

#include "DockingForm.h"

#include "Form.h"
#include "FormEventSink.h"

namespace velkast::shell {

class clsForm : public forms::FormEventSink {
public:
    clsForm() = default;
    clsForm(const clsForm&) = delete;
    clsForm& operator=(const clsForm&) = delete;
    ~clsForm() override;

    // Binds the object to its window and restores the window's place; a
    // window with a docking caption also docks into its saved site.
    void Init(forms::Form& f, bool Dockable, DockingForm* dckCtrl = nullptr);
    void ReadFormPosition();
    void SaveFormPosition();
    // Shows or hides the window with its dock site; a shown window is kept
    // inside its parent.
    void ShowWindow(bool swShow);
    // Whether the docking caption reports a dock site; never without one.
    bool IsDocked() const { return m_dockControl && m_dockControl->IsDocked() > 0; }
    bool Dockable() const { return dockable_; }
    // A window that may no longer dock leaves its site; either way it floats
    // with a sizing frame, 10 pixels wider.
    void SetDockable(bool value);
    // A key one of the window's controls received: a shortcut text of the
    // main window's menu ("Ctrl+S", "F5") chooses its item and is consumed.
    void OnKeyDown(int& KeyCode, int& Shift);

    forms::Form* m_form = nullptr;
    DockingForm* m_dockControl = nullptr;

private:
    void Activate() override { SetCaptionActive(true); }
    void Deactivate() override { SetCaptionActive(false); }
    void GotFocus() override { SetCaptionActive(true); }
    void LostFocus() override { SetCaptionActive(false); }
    void KeyDown(int& KeyCode, int& Shift) override { OnKeyDown(KeyCode, Shift); }
    void QueryUnload(int& Cancel, int UnloadMode) override;
    void Unload(int& Cancel) override;
    void KeepInsideParent();
    std::wstring Key(const wchar_t* suffix) const;
    void SetCaptionActive(bool active);
    void ReadDockSite();
    void SaveDockSite();
    // The main window's dock site of a dock index (1 to 4), if any.
    DockingPlace* DockSite(int index) const;
    void SetSitesInLoading(bool value);

    bool dockable_ = false;
    bool resized_ = false;  // the one-pixel resize of the first showing is done
};

}
