// Behaviour shared by every kind of site.
#include "SiteBase.h"

#include "Controls.h"
#include "Surface.h"

#include <initializer_list>

namespace designpad {

bool SiteBase::AcceptsRect(const Rect& rect)
{
    for (std::int32_t v : {rect.left, rect.top, rect.right, rect.bottom})
        if (v > kMaxSiteCoordinate || v < -kCoordinateLimit)
            return false;
    return rect.Width() > 0 && rect.Height() > 0;
}

bool SiteBase::PositionWindow(const Rect& rect)
{
    if (!created_)
        return true;
    if (!AcceptsRect(rect) || rect == rect_)
        return false;
    Point size {rect.Width(), rect.Height()};
    if (size.x != rect_.Width() || size.y != rect_.Height())
        size = SetSize(size);
    // A kind may grow the size (a polygon to hold its nodes, which a file
    // can place anywhere); the grown rectangle must stay within bounds too.
    const std::int64_t right = std::int64_t {rect.left} + size.x, bottom = std::int64_t {rect.top} + size.y;
    if (right > kMaxSiteCoordinate || bottom > kMaxSiteCoordinate)
        return false;
    rect_ = {rect.left, rect.top, static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
    if (!surface_.IsLoadingOrPasting() && properties_)
        properties_->RefreshPositionTexts();
    surface_.SetDirty(true);
    return true;
}

bool SiteBase::InsidePoint(Point point) const
{
    return GetUpdateRect().Contains(point);
}

void SiteBase::MoveTo(const Rect& rect)
{
    const Rect before = GetUpdateRect();
    if (PositionWindow(rect))
        surface_.Repaint(UnionOf(before, GetUpdateRect()), true);
}

void SiteBase::SetName(std::string_view name)
{
    if (!name.empty())
        baseName_ = name;
}

const SiteBase* SiteBase::SiteToCopy(std::string_view className) const
{
    return SharesPropertySets() ? controls_.FindByClass(className) : nullptr;
}

bool SiteBase::MakePropertySet(std::string_view className, QPropertyBag* bag)
{
    properties_ = std::make_unique<Properties>(surface_, *this);
    const SiteBase* other = SiteToCopy(className);
    if (other && other != this && other->PropertySet()) {
        // The copy leaves the other site's user properties behind, so the
        // host hears of this set as of a built one and can give the new site
        // its own.
        properties_->CopyFrom(*other->PropertySet());
        surface_.FireNewPropertySetCreated(miscStatus_, *properties_);
    } else if (const PropertyListing* listing = KindListing()) {
        properties_->BuildFromListing(*listing, className, miscStatus_);
    } else if (!properties_->Build(className, miscStatus_)) {
        return false;
    }
    if (bag) {
        properties_->SetClassText(className);
        properties_->LoadFromBag(*bag);
    }
    return true;
}

} // namespace designpad
