// Surface: what the form model asks of the design surface that shows it:
// the Dirty flag, the events it fires, repainting, and the surface's own
// values that the form's attributes are (colours, font, picture, scroll
// bars, border width). The events do nothing and the values are plain
// fields by default, so that a tool that only reads and writes form files
// needs no surface of its own.
#pragma once

#include "FontDescription.h"
#include "Rect.h"
#include "Value.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace designpad {

class Properties;

class Surface {
public:
    virtual ~Surface() = default;

    // SetDirty: every change of the form goes through it.
    virtual void SetDirty(bool) { }
    virtual void FirePropertyChange(Properties&, std::string_view /*name*/, std::string_view /*text*/) { }
    // SelectionChange with a site's set, or with the form's own set (null).
    virtual void FireSelectionChange(Properties*) { }
    virtual void FireMultipleSelection() { }
    virtual void FireNewPropertySetCreated(std::int32_t /*miscStatus*/, Properties&) { }
    // The form asks its host to move it (RequestPositionChange).
    virtual void RequestPositionChange(const Rect&) { }
    // Repaints an area given in form units.
    virtual void Repaint(const Rect& /*area*/, bool /*erase*/) { }
    virtual void FireFormSaved(std::string_view /*fileName*/) { }
    // The form's rectangle on the screen when the surface has a window.
    virtual std::optional<Rect> FormWindowRect() const { return std::nullopt; }

    // A picture loaded from a file, as its save-to-stream writes it; nothing
    // when the file cannot be read as a picture.
    virtual std::optional<Picture> LoadPicture(std::string_view /*path*/) const { return std::nullopt; }

    // The form's colours (0x00BBGGRR), font and background picture are the
    // surface's own: the control keeps them in its stock ForeColor,
    // BackColor and Font and in its Picture. New objects take the colours
    // and the font as their defaults. A surface shows a value it is given.
    virtual std::int32_t ForeColor() const { return foreColor_; }
    virtual void SetForeColor(std::int32_t colour) { foreColor_ = colour; }
    virtual std::int32_t BackColor() const { return backColor_; }
    virtual void SetBackColor(std::int32_t colour) { backColor_ = colour; }
    virtual FontDescription Font() const { return font_; }
    virtual void SetFont(const FontDescription& font) { font_ = font; }
    // Nothing when the form has no background picture.
    virtual std::optional<Picture> BackgroundPicture() const { return picture_; }
    virtual void SetBackgroundPicture(std::optional<Picture> picture) { picture_ = std::move(picture); }
    // Which scroll bars the form shows (0 none, 1 horizontal, 2 vertical, 3
    // both); a surface with a window updates its bars and scrolls them to
    // the top when they change.
    virtual std::int32_t ScrollBars() const { return scrollBars_; }
    virtual void SetScrollBars(std::int32_t scrollBars) { scrollBars_ = scrollBars; }
    // The form's border width, the default of new shapes.
    std::int32_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(std::int32_t width) { borderWidth_ = width; }

    // Set while Load or Paste runs: sites read from a bag keep the name and
    // position texts of their block.
    bool IsLoadingOrPasting() const { return loadingOrPasting_; }
    void SetLoadingOrPasting(bool on) { loadingOrPasting_ = on; }

private:
    std::int32_t foreColor_ = 0;
    std::int32_t backColor_ = 0xC0C0C0;
    FontDescription font_ {"MS Sans Serif", false, false, false, -11, 400};
    std::optional<Picture> picture_;
    std::int32_t scrollBars_ = 0;
    std::int32_t borderWidth_ = 1;
    bool loadingOrPasting_ = false;
};

} // namespace designpad
