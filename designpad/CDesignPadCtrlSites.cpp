// The design surface as the container of its ActiveX controls' sites: the
// ambient properties it gives them and the sites it makes for its form.
#include "CDesignPadCtrl.h"

#include "QSiteEx.h"
#include "SurfaceAmbients.h"

using velkast::com::ComPtr;

namespace designpad::win {

HRESULT CDesignPadCtrl::AmbientValue(DISPID id, VARIANT& value)
{
    OLE_COLOR fore = 0, back = 0;
    GetStockForeColor(&fore);
    GetStockBackColor(&back);
    ComPtr<IFontDisp> font;
    GetStockFont(font.Receive());
    return SurfaceAmbient(id, {TranslateColor(fore), TranslateColor(back), font.Get()}, value);
}

HRESULT CDesignPadCtrl::QueryContainerInterface(REFIID riid, void** object)
{
    return QueryInterface(riid, object);
}

ActiveXSiteFactory CDesignPadCtrl::ActiveXSites()
{
    return [this](Surface& surface, Controls& controls) {
        return std::make_unique<QSiteEx>(surface, controls, static_cast<SiteContainer&>(*this));
    };
}

} // namespace designpad::win
