// SystemClipboard: the engine's clipboard on the Windows clipboard, in the
// single-byte text format (CF_TEXT).
#pragma once

#include "EngineObserver.h"

#include <windows.h>

namespace velkast::hilitor {

class SystemClipboard : public Clipboard {
public:
    // The owner is the editor's window; the clipboard is opened for it.
    explicit SystemClipboard(HWND owner) : owner_(owner) {}

    // None when the clipboard holds no text or another window has it open.
    std::optional<std::string> GetText() override;
    // Replaces the clipboard's contents with the text; does nothing when the
    // clipboard cannot be opened.
    void SetText(std::string_view text) override;

private:
    HWND owner_;
};

}  // namespace velkast::hilitor
