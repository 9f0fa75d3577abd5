// An object outside a form that follows the form's events, as a support
// object serving many windows does. A sink's handler runs after the form's
// own handler and sees the same Cancel, KeyCode and Shift.
#pragma once

namespace velkast::forms {

class FormEventSink {
public:
    virtual ~FormEventSink() = default;

    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void GotFocus() {}
    virtual void LostFocus() {}
    virtual void Resize() {}
    virtual void KeyDown(int& KeyCode, int& Shift) { (void)KeyCode; (void)Shift; }
    virtual void QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Unload(int& Cancel) { (void)Cancel; }
};

}
