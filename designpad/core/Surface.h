// Surface: what the form model asks of the design surface that shows it:
// the Dirty flag, the events it fires, repainting, and the defaults new
// objects take. Every member does nothing by default, so that a tool that
// only reads and writes form files needs no surface of its own.
#pragma once

#include "FontDescription.h"
#include "Rect.h"
#include "Value.h"

#include <cstdint>
#include <optional>
#include <string_view>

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
    // The form's ScrollBars attribute changed: the bars are updated and
    // scrolled to the top.
    virtual void ScrollBarsChanged(std::int32_t /*scrollBars*/) { }
    virtual void FireFormSaved(std::string_view /*fileName*/) { }
    // The form's rectangle on the screen when the surface has a window.
    virtual std::optional<Rect> FormWindowRect() const { return std::nullopt; }

    // A picture loaded from a file, as its save-to-stream writes it; nothing
    // when the file cannot be read as a picture.
    virtual std::optional<Picture> LoadPicture(std::string_view /*path*/) const { return std::nullopt; }

    // Defaults of new objects: the surface's colours (0x00BBGGRR), font and
    // the form's border width.
    virtual std::int32_t ForeColor() const { return 0; }
    virtual std::int32_t BackColor() const { return 0xC0C0C0; }
    virtual FontDescription DefaultFont() const { return {"MS Sans Serif", false, false, false, -11, 400}; }
    virtual std::int32_t BorderWidth() const { return 1; }

    // Set while Load or Paste runs: sites read from a bag keep the name and
    // position texts of their block.
    bool IsLoadingOrPasting() const { return loadingOrPasting_; }
    void SetLoadingOrPasting(bool on) { loadingOrPasting_ = on; }

private:
    bool loadingOrPasting_ = false;
};

} // namespace designpad
