/*
 * Draws the sites of a form as likenesses into a picture that may cover only part of the surface.
 * PaintSites filters by area, and PaintSite maps a site's rectangle to picture pixels and hands it
 * to the painter for its dynamic type.
 */
#include "SitePainter.h"

#include "BuiltinPainter.h"
#include "QSiteEx.h"
#include "QTracker.h"
#include "ShapePainter.h"

#include "BuiltinControlSite.h"
#include "ShapeSite.h"

namespace designpad::win {

void PaintSites(HDC dc, const Controls& sites, const Rect& area, Point shift, const SurfaceLook& look)
{
    for (int i = 0; i < sites.Count(); ++i) {
        SiteBase& site = sites.Site(i);
        // Handles are drawn around the rectangle, so a site just outside the area may still have
        // handles inside it.
        if (site.InsideRect(area.Inflated(kHandleSize)))
            PaintSite(dc, site, shift, look);
    }
}

void PaintSite(HDC dc, SiteBase& site, Point shift, const SurfaceLook& look)
{
    Rect r = FormToSurface(site.ObjectRect(), look.view);
    r = {r.left - shift.x, r.top - shift.y, r.right - shift.x, r.bottom - shift.y};
    if (auto* shape = dynamic_cast<ShapeSite*>(&site))
        PaintShape(dc, *shape, r, look);
    else if (auto* builtin = dynamic_cast<BuiltinControlSite*>(&site))
        PaintBuiltin(dc, *builtin, r, look);
    else if (auto* activeX = dynamic_cast<QSiteEx*>(&site))
        activeX->When_Paint(dc, r, look.view.zoom, look.backColor);
    if (site.IsSelected())
        QTracker::DrawHandles(dc, r);
}

} // namespace designpad::win
