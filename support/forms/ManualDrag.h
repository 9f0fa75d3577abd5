// The manual drag that a control starts with Drag: the mouse is captured by
// the source, and each move and the drop are raised as DragOver and
// DragDrop on the control or form under the pointer.
#pragma once

#include <windows.h>

namespace velkast::forms {

class Control;

class ManualDrag {
public:
    static void Begin(Control& source);
    // Handles a mouse or key message while a drag runs; true when the
    // message belonged to the drag and must go no further.
    static bool Preview(const MSG& msg);
    // Ends the drag without a drop (the source went away).
    static void Cancel(const Control& source);

private:
    struct Target;
    static Target TargetAt(POINT screen);
    static void Raise(const Target& target, Control& source, POINT screen, bool drop, int state);
};

}
