// CDesignPadCtrl's own values that the form's attributes are: the stock
// ForeColor, BackColor and Font, the Picture and the ScrollBars setting.
// The form model reads and sets them through its surface; a change made
// through the control's own properties shows in the form's property set.
#include "CDesignPadCtrl.h"

#include "FontObjects.h"
#include "PictureObjects.h"
#include "SurfaceLook.h"

using velkast::com::ComPtr;

namespace designpad::win {

namespace {

// The form attribute that a stock property is; 0 for none.
std::int32_t AttributeOfStock(DISPID id)
{
    switch (id) {
    case DISPID_BACKCOLOR:
        return kAttrBackColor;
    case DISPID_FORECOLOR:
        return kAttrForeColor;
    case DISPID_FONT:
        return kAttrFont;
    default:
        return 0;
    }
}

} // namespace

void CDesignPadCtrl::StockPropertyChanged(DISPID id)
{
    if (const std::int32_t attribute = AttributeOfStock(id))
        RefreshFormAttribute(attribute);
    InvalidateControl();
}

void CDesignPadCtrl::RefreshFormAttribute(std::int32_t id)
{
    if (form_)
        form_->FormProperties().RefreshValue(id);
}

std::int32_t CDesignPadCtrl::ForeColor() const
{
    return static_cast<std::int32_t>(TranslateColor(ControlBase::ForeColor()));
}

void CDesignPadCtrl::SetForeColor(std::int32_t colour)
{
    PutStockForeColor(static_cast<OLE_COLOR>(colour));
}

std::int32_t CDesignPadCtrl::BackColor() const
{
    return static_cast<std::int32_t>(TranslateColor(ControlBase::BackColor()));
}

void CDesignPadCtrl::SetBackColor(std::int32_t colour)
{
    PutStockBackColor(static_cast<OLE_COLOR>(colour));
}

std::optional<FontDescription> CDesignPadCtrl::DescribeStockFont() const
{
    ComPtr<IDispatch> font;
    if (FontObject())
        FontObject()->QueryInterface(IID_IDispatch, font.ReceiveVoid());
    return DescribeFont(font.Get());
}

FontDescription CDesignPadCtrl::Font() const
{
    const std::optional<FontDescription> described = DescribeStockFont();
    if (fontFromForm_ && fontFromForm_.Get() == FontObject() && described == fontDescribedAs_)
        return fontFormDescription_;
    return described.value_or(Surface::Font());
}

void CDesignPadCtrl::SetFont(const FontDescription& font)
{
    ComPtr<IDispatch> object = MakeFontObject(font);
    ComPtr<IFontDisp> stock;
    if (!object || FAILED(object->QueryInterface(IID_IFontDisp, stock.ReceiveVoid())))
        return;
    PutStockFont(stock.Get());
    fontFromForm_ = ComPtr<IFont>(FontObject());
    fontFormDescription_ = font;
    fontDescribedAs_ = DescribeStockFont();
    RefreshFormAttribute(kAttrFont);
}

std::optional<Picture> CDesignPadCtrl::BackgroundPicture() const
{
    if (!picture_)
        return std::nullopt;
    if (picture_.Get() == pictureFromForm_.Get())
        return pictureFormBytes_;
    return SavePictureObject(picture_.Get());
}

void CDesignPadCtrl::SetBackgroundPicture(std::optional<Picture> picture)
{
    // Bytes that hold no picture leave the form without one.
    const ComPtr<IPicture> loaded = picture ? LoadPictureObject(*picture) : ComPtr<IPicture>();
    ComPtr<IPictureDisp> object;
    if (loaded)
        loaded->QueryInterface(IID_IPictureDisp, object.ReceiveVoid());
    pictureFromForm_ = object;
    pictureFormBytes_ = object ? std::move(*picture) : Picture {};
    putref_Picture(object.Get());
}

} // namespace designpad::win
