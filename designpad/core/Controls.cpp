// The collection of sites: creation from class strings, default names,
// look-ups, z-order and deletion.
#include "Controls.h"

#include "EqualsIgnoringCase.h"
#include "BuiltinControlSite.h"
#include "BuiltinKinds.h"
#include "Properties.h"
#include "ShapeSite.h"
#include "StoredControlSite.h"
#include "Surface.h"

#include <algorithm>

namespace designpad {

// Turns class strings into sites, keeps them in one vector and looks them up by linear scans.
// CreateControl calls CreateSite, which has MakeSite pick the site type; a site enters sites_ only
// once its CreateObject has succeeded, and it gets its name after that. Reordering moves only the
// owning pointers, so site addresses survive it, while deletion destroys the sites. The surface
// hears of changes through repaints, the dirty flag and selection events.
Controls::Controls(Surface& surface, ActiveXSiteFactory activeXFactory)
    : surface_(surface)
    , activeXFactory_(std::move(activeXFactory))
{
    // MakeSite calls the factory without a test, and calling an empty std::function throws, so a
    // default is put in here.
    if (!activeXFactory_)
        activeXFactory_ = [](Surface& s, Controls& c) { return std::make_unique<StoredControlSite>(s, c); };
}

Controls::~Controls() = default;

std::unique_ptr<SiteBase> Controls::MakeSite(std::string_view className)
{
    if (className.starts_with("Shape!"))
        return std::make_unique<ShapeSite>(surface_, *this);
    // A "Control!" string with an unknown tag gives -1 and falls through to the ActiveX factory.
    if (className.starts_with("Control!") && LookupKind(className) >= 0)
        return std::make_unique<BuiltinControlSite>(surface_, *this);
    return activeXFactory_(surface_, *this);
}

SiteBase* Controls::CreateSite(std::string_view className, std::string_view name, const Rect& rect, bool redraw)
{
    // An empty name skips this test because AssignDefaultName supplies one further down.
    if (!name.empty() && Item(name))
        return nullptr;
    std::unique_ptr<SiteBase> site = MakeSite(className);
    if (!site || !site->CreateObject(className, rect, nullptr))
        return nullptr;
    // The collection owns the site from here on. The property set is dereferenced without a test,
    // so a site whose CreateObject succeeds must have one.
    SiteBase& added = *sites_.emplace_back(std::move(site));
    Properties& set = *added.PropertySet();
    set.SetValueByName("(Name)", name, false);
    set.SetClassText(className);
    if (name.empty())
        AssignDefaultName(added);
    if (redraw) {
        surface_.Repaint(added.GetUpdateRect(), true);
        if (added.IsSelected())
            surface_.FireSelectionChange(&set);
    }
    return &added;
}

Properties* Controls::CreateControl(std::string_view className, std::string_view name, const Rect& rect)
{
    // The old selection is cleared before creation is tried, so it is gone even when CreateSite
    // fails and null is returned.
    for (auto& site : sites_) {
        if (site->IsSelected()) {
            site->SetSelected(false);
            surface_.Repaint(site->GetUpdateRect().Inflated(kHandleSize), true);
        }
    }
    SiteBase* site = CreateSite(className, name, rect, true);
    return site ? site->PropertySet() : nullptr;
}

bool Controls::IsNameFree(std::string_view name, const SiteBase* except) const
{
    // Case is ignored here, unlike in Item, so a default name "Label1" is refused beside "LABEL1".
    // Sites without a name text block nothing.
    for (const auto& site : sites_) {
        std::optional<std::string> other = site->NameText();
        if (site.get() != except && other && EqualsIgnoringCase(*other, name))
            return false;
    }
    return true;
}

void Controls::AssignDefaultName(SiteBase& site)
{
    // The site is already in sites_ when it is named, so it is passed as the exception; otherwise
    // its own current name would count as taken.
    const std::string name
        = DefaultNameFor(site.BaseName(), [&](const std::string& candidate) { return IsNameFree(candidate, &site); });
    if (Properties* set = site.PropertySet())
        set->SetValueByName("(Name)", name, true);
    site.SetBaseName(name);
}

const SiteBase* Controls::FindByClass(std::string_view className) const
{
    for (const auto& site : sites_)
        if (site->ClassString() == className)
            return site.get();
    return nullptr;
}

SiteBase* Controls::SiteByWindow(WindowHandle window) const
{
    // Without this test a null handle would match the first site that reports no window.
    if (!window)
        return nullptr;
    for (const auto& site : sites_)
        if (site->ControlWindowHandle() == window)
            return site.get();
    return nullptr;
}

bool Controls::SendToSiteWindow(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    SiteBase* site = SiteByWindow(window);
    if (!site)
        return false;
    site->SendToControlWindow(message, wParam, lParam);
    return true;
}

Properties* Controls::Item(std::string_view name) const
{
    for (const auto& site : sites_)
        if (site->NameText() == name)
            return site->PropertySet();
    return nullptr;
}

Properties* Controls::Item(std::int64_t index) const
{
    // The range is tested on the 64-bit value, so the cast to int cannot turn an oversized index
    // into a valid one.
    if (index < 0 || index >= Count())
        return nullptr;
    return Site(static_cast<int>(index)).PropertySet();
}

void Controls::EnumControls(const std::function<bool(const std::string&, const std::string&)>& callback) const
{
    // The callback returns false to stop. It must not add or delete sites, since that would
    // invalidate the loop's iterators.
    for (const auto& site : sites_) {
        const Properties* set = site->PropertySet();
        if (!callback(set ? set->GetName() : std::string(), set ? set->ClassText() : std::string()))
            return;
    }
}

void Controls::BringSelectedToFront()
{
    auto first = std::find_if(sites_.begin(), sites_.end(), [](const auto& s) { return s->IsSelected(); });
    if (first == sites_.end())
        return;
    // Moves one site to the end and keeps the order of the others: with B selected, A B C D
    // becomes A C D B. When several are selected, only the first of them moves.
    std::rotate(first, first + 1, sites_.end());
    surface_.SetDirty(true);
}

void Controls::SendSelectedToBack()
{
    auto first = std::find_if(sites_.begin(), sites_.end(), [](const auto& s) { return s->IsSelected(); });
    if (first == sites_.end())
        return;
    // The reverse rotation: with C selected, A B C D becomes C A B D.
    std::rotate(sites_.begin(), first, first + 1);
    surface_.SetDirty(true);
}

void Controls::DeleteSelection()
{
    // The empty selection is announced while the selected sites still exist, and also when there
    // are none to delete.
    surface_.FireSelectionChange(nullptr);
    for (;;) {
        // Each erase invalidates iterators, so the search starts again from the front until no
        // selected site is left.
        auto first = std::find_if(sites_.begin(), sites_.end(), [](const auto& s) { return s->IsSelected(); });
        if (first == sites_.end())
            return;
        sites_.erase(first);
        surface_.SetDirty(true);
    }
}

} // namespace designpad
