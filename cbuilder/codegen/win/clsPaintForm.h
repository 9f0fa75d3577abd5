// clsPaintForm, the frame painter of form designer windows: it reserves the
// height of the caption bar above a designed form and draws that caption as
// the window the generated code creates will show it. The system draws the
// caption with the text and icon of a hidden window of the builder, the
// caption source window, which takes the form's caption and icon first.
#pragma once

#include "FrameCaption.h"

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <optional>
#include <string>

namespace cbuilder::codegen {

class DesignedObject;

class clsPaintForm {
public:
    // The caption source window (null while there is none).
    using CaptionSource = std::function<HWND()>;
    // The picture of the project's icon resource of that name; null when the
    // resource script holds none. The model keeps the icon.
    using IconLookup = std::function<HICON(const std::string& name)>;

    clsPaintForm(CaptionSource captionSource, IconLookup projectIcon);

    // Forgets the last icon drawn, so that the next draw looks it up again.
    void Init();
    // Draws the caption bar; true when its kind differs from the last call's.
    bool Draw(long window, long dc, IDispatch* surface);
    // Remembers the caption kind and answers the height reserved for it.
    long CalcSize(long window, long dc, IDispatch* surface);

private:
    // The icon the caption source window gets for the form's "Icon" value.
    HICON IconFor(const std::string& iconValue);
    void PrepareCaptionSource(HWND source, DesignedObject& form, CaptionKind kind);
    static void DrawButtons(HDC dc, const RECT& caption, long height, CaptionKind kind, DesignedObject& form);

    CaptionSource captionSource_;
    IconLookup projectIcon_;
    CaptionKind kind_ = CaptionKind::none;
    std::optional<std::string> lastIconValue_;
    HICON lastIcon_ = nullptr;
    long cachedFlags_ = -1;
};

} // namespace cbuilder::codegen
