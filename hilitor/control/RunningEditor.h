// The pieces of the editor control that live only while it has its window
// in run mode: the measurer, clipboard and caret of that window, and the
// engine that uses them (declared last, so it goes first).
#pragma once

#include "CaretKeeper.h"
#include "EditorEngine.h"
#include "GdiTextMeasurer.h"
#include "HilitorCtrl.h"
#include "SystemClipboard.h"

namespace velkast::hilitor {

struct CHilitorCtrl::RunningEditor {
    RunningEditor(HWND window, HFONT font, EngineObserver& observer)
        : measurer(font), clipboard(window), caret(window), engine(measurer, observer, clipboard)
    {
    }

    GdiTextMeasurer measurer;
    SystemClipboard clipboard;
    CaretKeeper caret;
    EditorEngine engine;
    bool dragTimerRunning = false;
};

}  // namespace velkast::hilitor
