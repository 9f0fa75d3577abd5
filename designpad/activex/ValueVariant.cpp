// Conversions between the form model's values and VARIANTs.
#include "ValueVariant.h"

#include "Bstr.h"
#include "FontObjects.h"
#include "PictureObjects.h"

#include <olectl.h>

using velkast::com::AnsiFromBstr;
using velkast::com::ComPtr;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;

namespace designpad::win {

// Carries values between the form model and VARIANTs in both directions. ValueOfVariant tries an
// object as a font, then through SavedPicture as a picture, and turns scalars into a long or text;
// VariantOfValue builds new font or picture objects and plain variants.
std::optional<Picture> SavedPicture(IUnknown* object)
{
    ComPtr<IPicture> picture;
    if (!object || FAILED(object->QueryInterface(IID_IPicture, picture.ReceiveVoid())))
        return std::nullopt;
    picture->put_KeepOriginalFormat(TRUE);
    return SavePictureObject(object);
}

std::optional<Value> ValueOfVariant(const VARIANT& variant)
{
    if (V_VT(&variant) == VT_DISPATCH || V_VT(&variant) == VT_UNKNOWN) {
        // Reading the VT_DISPATCH case this way works because both pointers share the union's
        // storage and IDispatch derives from IUnknown.
        IUnknown* object = V_UNKNOWN(&variant);
        if (!object)
            return Value::Null();
        ComPtr<IDispatch> dispatch;
        if (SUCCEEDED(object->QueryInterface(IID_IDispatch, dispatch.ReceiveVoid())))
            if (std::optional<FontDescription> font = DescribeFont(dispatch.Get()))
                return Value::Font(std::move(*font));
        if (std::optional<Picture> picture = SavedPicture(object))
            return Value::PictureValue(std::move(*picture));
        return std::nullopt;
    }
    // Only VT_I4 stays a number. Other scalars become text: a VT_I2 of 7 gives "7", and a true
    // VT_BOOL gives "-1".
    if (V_VT(&variant) == VT_I4)
        return Value::Long(V_I4(&variant));
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&variant), 0, VT_BSTR)))
        return std::nullopt;
    Value value = Value::Text(AnsiFromBstr(V_BSTR(&text)));
    VariantClear(&text);
    return value;
}

Variant VariantOfValue(const Value& value)
{
    if (const FontDescription* font = value.AsFont())
        return Variant(MakeFontObject(*font).Get());
    // A picture that cannot be loaded goes out as a null dispatch pointer, not as an error.
    if (const Picture* picture = value.AsPicture()) {
        ComPtr<IPicture> object = LoadPictureObject(*picture);
        ComPtr<IDispatch> dispatch;
        if (object)
            object.As(dispatch);
        return Variant(dispatch.Get());
    }
    if (value.IsNullObject())
        return Variant(static_cast<IDispatch*>(nullptr));
    // Tested before ToLong so that a text such as "12" goes out as a string and not as a number.
    if (value.IsText())
        return Variant(std::wstring_view(WideFromAnsi(*value.ToText())));
    if (std::optional<std::int32_t> number = value.ToLong())
        return Variant(static_cast<long>(*number));
    return Variant();
}

} // namespace designpad::win
