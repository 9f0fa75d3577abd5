/*
 * Builds colors and shorts on the virtual Long, so that each kind of exchange supports them
 * without code of its own. It also holds the exchange that loads nothing and simply assigns
 * defaults, giving fonts as clones.
 */
#include "PropertyExchange.h"

namespace velkast::activex {

void PropertyExchange::Color(const wchar_t* name, OLE_COLOR& value, OLE_COLOR defaultValue)
{
    // A color with the high bit set, such as 0x8000000F, is negative as a long but returns with
    // the same bits.
    long number = static_cast<long>(value);
    Long(name, number, static_cast<long>(defaultValue));
    value = static_cast<OLE_COLOR>(number);
}

void PropertyExchange::Short(const wchar_t* name, short& value, short defaultValue)
{
    long number = value;
    Long(name, number, defaultValue);
    value = static_cast<short>(number);
}

HRESULT CloneFont(IFont* font, com::ComPtr<IFont>& copy)
{
    if (!font) {
        copy.Reset();
        return S_OK;
    }
    return font->Clone(copy.Receive());
}

void DefaultsExchange::Long(const wchar_t*, long& value, long defaultValue)
{
    value = defaultValue;
}

void DefaultsExchange::Bool(const wchar_t*, bool& value, bool defaultValue)
{
    value = defaultValue;
}

void DefaultsExchange::Text(const wchar_t*, std::wstring& value, std::wstring_view defaultValue)
{
    value = defaultValue;
}

void DefaultsExchange::Font(const wchar_t*, com::ComPtr<IFont>& value, IFont* defaultValue)
{
    // A failed clone becomes the exchange's result unless an earlier failure is already recorded.
    Fail(CloneFont(defaultValue, value));
}

void DefaultsExchange::Picture(const wchar_t*, com::ComPtr<IPictureDisp>& value)
{
    value.Reset();
}

} // namespace velkast::activex
