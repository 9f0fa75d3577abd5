// The support object of the IDE's document and tool windows: it restores and
// saves a window's place, state and visibility in the settings ("PosSettings"),
// shows it kept inside its parent, makes the main window the owner of a
// floating window, and turns its keys into menu shortcut texts for the main
// window. The docking caption joins it with the dock sites.
#pragma once

#include "Form.h"
#include "FormEventSink.h"

namespace velkast::shell {

class clsForm : public forms::FormEventSink {
public:
    clsForm() = default;
    clsForm(const clsForm&) = delete;
    clsForm& operator=(const clsForm&) = delete;
    ~clsForm() override;

    // Binds the object to its window and restores the window's place.
    void Init(forms::Form& f, bool Dockable);
    void ReadFormPosition();
    void SaveFormPosition();
    // Shows or hides the window; a shown window is kept inside its parent.
    void ShowWindow(bool swShow);
    // Without a docking caption a window is never docked.
    bool IsDocked() const { return false; }
    bool Dockable() const { return dockable_; }
    void SetDockable(bool value) { dockable_ = value; }
    // A key one of the window's controls received: a shortcut text of the
    // main window's menu ("Ctrl+S", "F5") chooses its item and is consumed.
    void OnKeyDown(int& KeyCode, int& Shift);

    forms::Form* m_form = nullptr;

private:
    void KeyDown(int& KeyCode, int& Shift) override { OnKeyDown(KeyCode, Shift); }
    void QueryUnload(int& Cancel, int UnloadMode) override;
    void Unload(int& Cancel) override;
    void KeepInsideParent();
    std::wstring Key(const wchar_t* suffix) const;

    bool dockable_ = false;
    bool resized_ = false;  // the one-pixel resize of the first showing is done
};

}
