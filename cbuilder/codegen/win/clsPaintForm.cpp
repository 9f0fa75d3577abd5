// The caption bar of form designer windows.
#include "clsPaintForm.h"

#include "DesignSurface.h"

namespace cbuilder::codegen {

namespace {

// Handles travel through the events as 32-bit numbers; the system's window
// and GDI handles keep their value when widened with their sign.
template <typename Handle>
Handle HandleOf(long value)
{
    return reinterpret_cast<Handle>(static_cast<LONG_PTR>(value));
}

// Any kind other than close or maximize is drawn as a minimize button. The inactive flag is added
// to the kind, so a disabled button keeps its symbol.
UINT FrameButtonState(const CaptionButton& button)
{
    const UINT kind = button.kind == CaptionButtonKind::close      ? DFCS_CAPTIONCLOSE
                      : button.kind == CaptionButtonKind::maximize ? DFCS_CAPTIONMAX
                                                                   : DFCS_CAPTIONMIN;
    return button.inactive ? kind | DFCS_INACTIVE : kind;
}

// Sets both the small and the big icon. A null icon removes the one set before, so a form without
// an icon does not show that of the form drawn earlier.
void SetCaptionIcon(HWND source, HICON icon)
{
    SendMessageW(source, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageW(source, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

} // namespace

clsPaintForm::clsPaintForm(CaptionSource captionSource, IconLookup projectIcon)
    : captionSource_(std::move(captionSource))
    , projectIcon_(std::move(projectIcon))
{
}

void clsPaintForm::Init()
{
    // An empty optional differs from every string, so the next icon value cannot match the cache.
    lastIconValue_.reset();
    lastIcon_ = nullptr;
    cachedFlags_ = -1;
}

// Works out the caption kind from the border style and scales the height by the zoom. Draw calls
// this too and relies on kind_ being set here, including the reset to none on failure.
long clsPaintForm::CalcSize(long, long, IDispatch* surface)
{
    try {
        DesignSurface designSurface(surface);
        kind_ = CaptionKindOf(designSurface.FormProperties().GetPropertyValue("BorderStyle"));
        return CaptionHeight(kind_, GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CYSMCAPTION),
                             designSurface.ZoomFactor());
    } catch (...) {
        // A surface that cannot answer gets no caption.
        kind_ = CaptionKind::none;
        return 0;
    }
}

bool clsPaintForm::Draw(long window, long dc, IDispatch* surface)
{
    // Must be read before CalcSize, which overwrites kind_.
    const CaptionKind previous = kind_;
    const long height = CalcSize(window, dc, surface);
    const bool kindChanged = kind_ != previous;
    const HWND source = captionSource_();
    // A change of kind is reported even when nothing is drawn, for instance when a form loses its
    // caption.
    if (height == 0 || !source)
        return kindChanged;

    DesignedObject form = DesignSurface(surface).FormProperties();
    // DrawCaption takes text and icon from the source window, so the window is prepared first.
    // This call also sets the flags used below.
    PrepareCaptionSource(source, form, kind_);

    RECT caption = {};
    GetClientRect(HandleOf<HWND>(window), &caption);
    // The caption spans the full client width but only the reserved height.
    caption.bottom = height;
    const HDC target = HandleOf<HDC>(dc);
    FillRect(target, &caption, GetSysColorBrush(COLOR_ACTIVECAPTION));
    DrawCaption(source, target, &caption, static_cast<UINT>(cachedFlags_));
    // Drawn last, because the buttons lie on top of the caption.
    DrawButtons(target, caption, height, kind_, form);
    return kindChanged;
}

void clsPaintForm::PrepareCaptionSource(HWND source, DesignedObject& form, CaptionKind kind)
{
    cachedFlags_ = static_cast<long>(CaptionFlags(kind));
    // Only the normal kind takes an icon; for other kinds the source window keeps the one it has,
    // while the text is set every time.
    if (kind == CaptionKind::normal)
        SetCaptionIcon(source, IconFor(form.GetPropertyValue("Icon")));
    SetWindowTextA(source, form.GetPropertyValue("Caption").c_str());
}

HICON clsPaintForm::IconFor(const std::string& iconValue)
{
    if (iconValue.empty())
        return nullptr;
    // The cache holds one value. A failed lookup is remembered as null too, so it is not repeated
    // until the value changes or Init is called.
    if (iconValue == lastIconValue_)
        return lastIcon_;
    lastIconValue_ = iconValue;
    const std::optional<std::string> name = IconNameOfValue(iconValue);
    lastIcon_ = name ? projectIcon_(*name) : nullptr;
    return lastIcon_;
}

void clsPaintForm::DrawButtons(HDC dc, const RECT& caption, long height, CaptionKind kind, DesignedObject& form)
{
    const CaptionButtonProperties properties = {form.GetPropertyValue("BorderStyle"), form.GetPropertyValue("MaxButton"),
                                                form.GetPropertyValue("MinButton")};
    const CaptionRect place = {caption.left, caption.top, caption.right, caption.bottom};
    for (const CaptionButton& button : CaptionButtons(place, height, kind, properties)) {
        RECT square = {button.place.left, button.place.top, button.place.right, button.place.bottom};
        DrawFrameControl(dc, &square, DFC_CAPTION, FrameButtonState(button));
    }
}

} // namespace cbuilder::codegen
