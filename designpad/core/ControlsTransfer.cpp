// The collection in the form text: writing every site, creating sites from
// a bag (load, paste, duplicate) and the clipboard block of the selection.
#include "Controls.h"

#include "ClipboardBlock.h"
#include "Properties.h"
#include "QPropertyBag.h"
#include "Surface.h"

#include <algorithm>

namespace designpad {

// Carries sites to and from a property bag, stopping a full write at the first site that cannot be
// saved. Copying saves the selected sites to a memory bag and detaches its block; pasting unpacks
// and parses such a block and hands the bag to CreateAllFromBag. In memory mode that method
// deselects the existing sites, appends the new ones and lets PlacePasted name, move and select
// them.
bool Controls::WriteAll(QPropertyBag& bag) const
{
    for (const auto& site : sites_)
        if (!site->PropertySet() || !site->PropertySet()->SaveToBag(bag))
            return false;
    return true;
}

bool Controls::CreateAllFromBag(QPropertyBag& bag, bool duplicate)
{
    const bool memoryMode = bag.IsMemoryMode();
    if (memoryMode)
        for (auto& site : sites_)
            site->SetSelected(false);
    // New sites are only appended, so this index separates them from the existing ones for
    // PlacePasted.
    const std::size_t firstAdded = sites_.size();
    // Offsets in 64 bits: positions from a block may be anything.
    std::int64_t pasteLeft = 65535, pasteTop = 65535;
    std::int64_t halfWidth = 0, halfHeight = 0;
    std::string className;
    while (bag.NextControl(className)) {
        std::unique_ptr<SiteBase> site = MakeSite(className);
        if (!site || !site->CreateObject(className, std::nullopt, &bag)) {
            // A control that cannot be created is dropped and the loop goes on, so one failure
            // does not cost the remaining controls.
            bag.ResetCursor(false);
            continue;
        }
        if (memoryMode) {
            const Rect r = site->PropertySet()->GetPositionRect();
            pasteLeft = std::min<std::int64_t>(pasteLeft, r.left);
            pasteTop = std::min<std::int64_t>(pasteTop, r.top);
            halfWidth = std::max(halfWidth, (std::int64_t {r.right} - r.left) / 2);
            halfHeight = std::max(halfHeight, (std::int64_t {r.bottom} - r.top) / 2);
        }
        sites_.push_back(std::move(site));
    }
    // Duplicates shift by half the largest width and height among the new sites. A paste moves the
    // group's top left corner to the origin: lefts of 40 and 100 give a pasteLeft of 40 and become
    // 0 and 60.
    if (memoryMode && duplicate)
        PlacePasted(firstAdded, halfWidth, halfHeight);
    else if (memoryMode)
        PlacePasted(firstAdded, -pasteLeft, -pasteTop);
    return true;
}

void Controls::PlacePasted(std::size_t firstAdded, std::int64_t dx, std::int64_t dy)
{
    for (std::size_t i = firstAdded; i < sites_.size(); ++i) {
        SiteBase& site = *sites_[i];
        // All new sites are already in sites_, so each name is checked against the existing sites
        // and the whole pasted group.
        AssignDefaultName(site);
        const Rect r = site.PropertySet()->GetPositionRect();
        const std::int64_t left = r.left + dx, top = r.top + dy;
        const std::int64_t right = r.right + dx, bottom = r.bottom + dy;
        // A site that would leave the coordinate limits is not moved, but it is still named and
        // selected.
        if (left >= -kCoordinateLimit && right <= kCoordinateLimit && top >= -kCoordinateLimit
            && bottom <= kCoordinateLimit)
            site.PositionWindow({static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)});
        // Placed while pasting, so the position texts are brought up to date here.
        site.PropertySet()->RefreshPositionTexts();
        site.SetSelected(true);
    }
}

std::optional<Bytes> Controls::CopySelection() const
{
    QPropertyBag bag(BagMode::writeMemory);
    for (const auto& site : sites_)
        if (site->IsSelected() && site->PropertySet())
            site->PropertySet()->SaveToBag(bag);
    return bag.DetachClipboardText();
}

bool Controls::PasteBlock(ByteView block, bool duplicate)
{
    // Both checks come before CreateAllFromBag, so a malformed block leaves the sites and the
    // selection as they were.
    std::optional<ClipboardParts> parts = UnpackClipboardBlock(block);
    if (!parts)
        return false;
    QPropertyBag bag(BagMode::readMemory, std::string(parts->text), parts->image);
    if (!bag.Parse())
        return false;
    return CreateAllFromBag(bag, duplicate);
}

} // namespace designpad
