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
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return container_ ? container_->QueryInterface(riid, object) : E_NOINTERFACE;
}

std::vector<ComPtr<IUnknown>> CDesignPadCtrl::EmbeddedObjects() const
{
    std::vector<ComPtr<IUnknown>> objects;
    for (int i = 0; form_ && i < form_->Sites().Count(); ++i)
        if (const auto* activeX = dynamic_cast<const QSiteEx*>(&form_->Sites().Site(i)))
            if (IUnknown* object = activeX->GetControlUnknownEx())
                objects.emplace_back(object);
    return objects;
}

ActiveXSiteFactory CDesignPadCtrl::ActiveXSites()
{
    return [this](Surface& surface, Controls& controls) {
        return std::make_unique<QSiteEx>(surface, controls, static_cast<SiteContainer&>(*this));
    };
}

} // namespace designpad::win
