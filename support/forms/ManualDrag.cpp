// Manual drags between the controls of loaded forms.
#include "ManualDrag.h"

#include "Form.h"

#include <windowsx.h>

namespace velkast::forms {

namespace {

// Runs one drag at a time, held in two file-wide variables. Begin records the source and captures
// the mouse; the message loop must then hand its messages to Preview, which finds the target under
// the pointer and raises the drag events there. A drop, Escape or Cancel ends it through End.
Control* dragSource = nullptr;
// Compared only to tell vbEnter from vbOver, so the handle is never used as a window.
HWND lastTarget = nullptr;

void End()
{
    dragSource = nullptr;
    lastTarget = nullptr;
    ReleaseCapture();
}

}

// The control or hosting form that the window under the pointer belongs to,
// and the window the place is measured in.
struct ManualDrag::Target {
    Form* form = nullptr;
    Control* control = nullptr;
    HWND window = nullptr;
};

ManualDrag::Target ManualDrag::TargetAt(POINT screen)
{
    // The form's own child window on the way up names the hosted window.
    HWND child = nullptr;
    // Climbs from the innermost window to its parents; a control found on the way wins over the
    // form that holds it.
    for (HWND window = WindowFromPoint(screen); window; child = window, window = GetParent(window)) {
        const auto [form, control] = Form::FindInputTarget(window);
        if (control)
            return {form, control, control->hWnd()};
        for (Form* candidate : Forms()) {
            if (candidate->hWnd() == window)
                return {candidate, nullptr, child ? child : window};
        }
    }
    return {};
}

void ManualDrag::Raise(const Target& target, Control& source, POINT screen, bool drop, int state)
{
    // Handlers get the place relative to the target window, in the form's scale units.
    POINT at = screen;
    ScreenToClient(target.window, &at);
    const double x = target.form->PixelsToScaleX(at.x), y = target.form->PixelsToScaleY(at.y);
    if (target.control) {
        if (drop && target.control->DragDrop)
            target.control->DragDrop(source, x, y);
        else if (!drop && target.control->DragOver)
            target.control->DragOver(source, x, y, state);
    } else if (drop) {
        target.form->Form_DragDrop(source, target.window, x, y);
    } else {
        target.form->Form_DragOver(source, target.window, x, y, state);
    }
}

void Control::Drag()
{
    ManualDrag::Begin(*this);
}

void ManualDrag::Begin(Control& source)
{
    if (!source.hWnd())
        return;
    dragSource = &source;
    lastTarget = nullptr;
    SetCapture(source.hWnd());
}

void ManualDrag::Cancel(const Control& source)
{
    if (dragSource == &source)
        End();
}

bool ManualDrag::Preview(const MSG& msg)
{
    if (!dragSource)
        return false;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
        End();
        return true;
    }
    if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP)
        return false;
    // The macros keep the sign: with the mouse captured, a pointer left of or above the source
    // gives negative coordinates.
    POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ClientToScreen(msg.hwnd, &screen);
    const Target target = TargetAt(screen);
    Control& source = *dragSource;
    if (msg.message == WM_LBUTTONUP) {
        // Ended before the drop is raised, so the handler runs without the capture and may begin
        // another drag; source was taken above because End clears dragSource.
        End();
        if (target.form)
            Raise(target, source, screen, true, vbOver);
        return true;
    }
    if (target.form) {
        const int state = target.window == lastTarget ? vbOver : vbEnter;
        lastTarget = target.window;
        Raise(target, source, screen, false, state);
    }
    return true;
}

}
