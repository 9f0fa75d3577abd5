// What the editing engine tells its control, and the clipboard it is given.
// The control turns these into window updates, caret moves and events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkast::hilitor {

class EngineObserver {
public:
    virtual ~EngineObserver() = default;
    // The caret moved; the control raises UpdateCursorPos and places the caret.
    virtual void CaretMoved(int column, int line) = 0;
    // The text changed (true) or was loaded or saved (false).
    virtual void ModifiedReported(bool modified) = 0;
    virtual void RepaintAll() = 0;
    virtual void RepaintLines(int firstLine, int lastLine) = 0;
    virtual void Beep() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // None when the clipboard holds no text or cannot be opened.
    virtual std::optional<std::string> GetText() = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace velkast::hilitor
