// SiteBase: what every site of the form has, whatever its kind (ActiveX
// control, built-in window control, shape): its name, class string,
// rectangle in form units, selection and property set, and the operations
// the collection calls. The COM layer's control site derives from it.
#pragma once

#include "Properties.h"
#include "PropertyObject.h"
#include "Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace designpad {

class Controls;
class QPropertyBag;
class Surface;

// Size of the tracker's handles, drawn outside a selected site's rectangle.
constexpr std::int32_t kHandleSize = 6;
// No site coordinate may exceed this (in form units).
constexpr std::int32_t kMaxSiteCoordinate = 4096;
// Where a site created without a rectangle is placed.
constexpr Rect kDefaultSiteRect = {10, 10, 80, 40};
// The window of a site's control as the platform names it; the form model
// only compares it.
using WindowHandle = void*;

class SiteBase : public PropertyObject {
public:
    SiteBase(Surface& surface, Controls& controls)
        : surface_(surface)
        , controls_(controls)
    {
    }

    // Creates the site's object from its class string, placed at rect (the
    // default place when none), and reads its block when a bag is given.
    virtual bool CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag) = 0;
    // Moves and sizes the site; false for a rectangle beyond 4096 form units,
    // without area, or equal to the current one.
    virtual bool PositionWindow(const Rect& rect);
    virtual void SetSelected(bool selected) { selected_ = selected; }
    // The left button pressed on the site: an unselected site becomes
    // selected; on a selected one the surface's tracker takes over.
    virtual void When_MouseLDown(std::uint32_t /*flags*/, Point /*point*/)
    {
        if (!selected_)
            SetSelected(true);
    }
    // The right button pressed on the site; true when the site took it.
    virtual bool When_MouseRDown(std::uint32_t /*flags*/, Point /*point*/) { return false; }
    // Proposes a new size; the site answers the size it takes.
    virtual Point SetSize(Point size) { return size; }
    // The window of the site's control; none for a site without one.
    virtual WindowHandle ControlWindowHandle() const { return nullptr; }
    // Sends a message to that window; its result is dropped.
    virtual void SendToControlWindow(std::uint32_t /*message*/, std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/)
    {
    }

    bool IsSelected() const { return selected_; }
    bool InsidePoint(Point point) const;
    bool InsideRect(const Rect& rect) const { return rect_.Intersects(rect); }
    // The area to repaint for the site: with its handles when selected.
    Rect GetUpdateRect() const { return selected_ ? rect_.Inflated(kHandleSize) : rect_; }

    const std::string& BaseName() const { return baseName_; }
    void SetBaseName(std::string_view name) { baseName_ = name; }
    const std::string& ClassString() const { return className_; }
    std::int32_t MiscStatus() const { return miscStatus_; }
    Properties* PropertySet() const { return properties_.get(); }
    // The "(Name)" text of its set; nothing before the set exists.
    std::optional<std::string> NameText() const { return properties_ ? properties_->NameText() : std::nullopt; }

    // PropertyObject
    Rect ObjectRect() const override { return rect_; }
    void MoveTo(const Rect& rect) override;
    void SetName(std::string_view name) override;

protected:
    // Whether a new site may copy the property set of a site of the same
    // class instead of building its own.
    virtual bool SharesPropertySets() const { return true; }
    // The site of the same class whose set a new set copies; none to build.
    virtual const SiteBase* SiteToCopy(std::string_view className) const;
    // The listing every site of this one's kind starts its set from; none
    // when the site lists its entries itself.
    virtual const PropertyListing* KindListing() const { return nullptr; }
    // A new property set: copied from a site of the same class when the
    // collection has one, else built, and announced to the host either way;
    // with a bag it then reads the block.
    bool MakePropertySet(std::string_view className, QPropertyBag* bag);
    static bool AcceptsRect(const Rect& rect);

    Surface& surface_;
    Controls& controls_;
    std::unique_ptr<Properties> properties_;
    std::string baseName_;
    std::string className_;
    Rect rect_ = kDefaultSiteRect;
    bool selected_ = false;
    bool created_ = false;
    std::int32_t miscStatus_ = 0;
};

} // namespace designpad
