// Controls: the ordered collection of a form's sites. The order is the
// drawing order (first at the bottom). It creates sites from class strings,
// names them, answers hit tests, keeps the selection, orders, deletes,
// writes and re-creates them, and builds and reads the clipboard block.
#pragma once

#include "Bytes.h"
#include "LifeToken.h"
#include "Rect.h"
#include "SiteBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace designpad {

class Properties;
class QPropertyBag;
class Surface;
class Controls;

// The Control key's bit in the mouse flags.
constexpr std::uint32_t kMouseControlKey = 8;

// Makes the site of a class string that is neither a shape nor a built-in
// kind (an ActiveX control); the default keeps the block as stored.
using ActiveXSiteFactory = std::function<std::unique_ptr<SiteBase>(Surface&, Controls&)>;

class Controls {
public:
    Controls(Surface& surface, ActiveXSiteFactory activeXFactory = {});
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    int Count() const { return static_cast<int>(sites_.size()); }
    SiteBase& Site(int index) const { return *sites_[static_cast<std::size_t>(index)]; }

    // ---- IControls ----
    Properties* HitTest(Point point) const;
    void SelectAllControls(bool select);
    void SetSelectionRectangle(const Rect& rect) { SelectInRect(rect); }
    int CountSelected() const;
    Properties* SelectControl(std::string_view name) { return SelectByName(name); }
    // Item by name: the site whose "(Name)" is exactly that.
    Properties* Item(std::string_view name) const;
    // Item by 0-based position.
    Properties* Item(std::int64_t index) const;
    void EnumControls(const std::function<bool(const std::string& name, const std::string& className)>& callback) const;
    Properties* CreateControl(std::string_view className, std::string_view name, const Rect& rect);
    void BringSelectedToFront();
    void SendSelectedToBack();
    void DeleteSelection();

    // ---- for the surface ----
    SiteBase* CreateSite(std::string_view className, std::string_view name, const Rect& rect, bool redraw);
    void AssignDefaultName(SiteBase& site);
    bool IsNameFree(std::string_view name, const SiteBase* except) const;
    const SiteBase* FindByClass(std::string_view className) const;
    // The site a left-button press at point chooses. cursorIsArrow tells
    // whether the mouse cursor is the standard arrow (no tracker claims it).
    SiteBase* SiteForClick(Point point, bool cursorIsArrow) const;
    // A left-button press at a form point: selects the site under it (with
    // the Control key, adds it), deselects the rest and fires the selection
    // events; false when no site was hit.
    bool ClickSelect(std::uint32_t mouseFlags, Point point, bool cursorIsArrow);
    // A right-button press: the site under the point may take it.
    bool RightClick(std::uint32_t mouseFlags, Point point);
    bool SelectInRect(const Rect& rect);
    Properties* SelectByName(std::string_view name);
    bool WriteAll(QPropertyBag& bag) const;
    bool CreateAllFromBag(QPropertyBag& bag, bool duplicate);
    // The clipboard block of the selected sites; nothing when the text or
    // the blobs reach 64 KiB.
    std::optional<Bytes> CopySelection() const;
    bool PasteBlock(ByteView block, bool duplicate);
    void RemoveAll() { sites_.clear(); }
    // The site whose control owns a window; none when no site does.
    SiteBase* SiteByWindow(WindowHandle window) const;
    // Sends a message to a site's control window; false when no site owns
    // the window. The message's own result is dropped.
    bool SendToSiteWindow(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    const LifeToken& Lifetime() const { return lifetime_; }

private:
    std::unique_ptr<SiteBase> MakeSite(std::string_view className);
    void PlacePasted(std::size_t firstAdded, std::int64_t dx, std::int64_t dy);

    Surface& surface_;
    ActiveXSiteFactory activeXFactory_;
    std::vector<std::unique_ptr<SiteBase>> sites_;
    LifeToken lifetime_;
};

// The default name candidates of a base name, in order, until accept takes
// one: "Label" gives Label, Label1, Label2...; "Label3" gives Label4,
// Label5...
std::string DefaultNameFor(std::string_view baseName, const std::function<bool(const std::string&)>& accept);

} // namespace designpad
