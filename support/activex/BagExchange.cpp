/*
 * Moves a control's properties in and out of an IPropertyBag, one VARIANT per name. Reading goes
 * through ReadAs, which fetches the raw value and converts it to the wanted type; the typed
 * methods then choose between that result and the default. Writing goes the other way: the typed
 * methods drop what need not be stored, wrap the rest and pass it to Write, which does nothing
 * once the exchange has failed. Both constructors handle the version before any property, so it is
 * settled when the control starts its exchange.
 */
#include "BagExchange.h"

#include "Variant.h"

namespace velkast::activex {

namespace {
constexpr const wchar_t* versionName = L"_Version";

// Two fonts that draw the same: name, size, weight, style and character set.
bool SameFont(IFont& one, IFont& other)
{
    // The names start as null because the chain of reads below stops at the first failure, and
    // both are freed in any case; SysFreeString accepts null.
    BSTR oneName = nullptr, otherName = nullptr;
    CY oneSize{}, otherSize{};
    SHORT oneWeight = 0, otherWeight = 0, oneCharset = 0, otherCharset = 0;
    BOOL oneItalic = FALSE, otherItalic = FALSE, oneUnderline = FALSE, otherUnderline = FALSE;
    BOOL oneStrike = FALSE, otherStrike = FALSE;
    const bool read = SUCCEEDED(one.get_Name(&oneName)) && SUCCEEDED(other.get_Name(&otherName)) &&
                      SUCCEEDED(one.get_Size(&oneSize)) && SUCCEEDED(other.get_Size(&otherSize)) &&
                      SUCCEEDED(one.get_Weight(&oneWeight)) && SUCCEEDED(other.get_Weight(&otherWeight)) &&
                      SUCCEEDED(one.get_Charset(&oneCharset)) && SUCCEEDED(other.get_Charset(&otherCharset)) &&
                      SUCCEEDED(one.get_Italic(&oneItalic)) && SUCCEEDED(other.get_Italic(&otherItalic)) &&
                      SUCCEEDED(one.get_Underline(&oneUnderline)) && SUCCEEDED(other.get_Underline(&otherUnderline)) &&
                      SUCCEEDED(one.get_Strikethrough(&oneStrike)) && SUCCEEDED(other.get_Strikethrough(&otherStrike));
    // A font that could not be read in full counts as different, so the writer stores it rather
    // than leaving it out. Names are compared without regard to case. The ! on both sides reduces
    // each BOOL to true or false, so 1 and -1 count as equal.
    const bool same = read && VarBstrCmp(oneName, otherName, LOCALE_USER_DEFAULT, NORM_IGNORECASE) == VARCMP_EQ &&
                      oneSize.int64 == otherSize.int64 && oneWeight == otherWeight && oneCharset == otherCharset &&
                      !oneItalic == !otherItalic && !oneUnderline == !otherUnderline && !oneStrike == !otherStrike;
    SysFreeString(oneName);
    SysFreeString(otherName);
    return same;
}
} // namespace

BagReader::BagReader(IPropertyBag& bag, IErrorLog* errorLog, DWORD defaultVersion)
    : PropertyExchange(true, defaultVersion), bag_(bag), errorLog_(errorLog)
{
    // The base already holds defaultVersion, which stays in force unless the bag yields a number.
    com::Variant version;
    if (ReadAs(versionName, VT_I4, *version.Receive()))
        SetVersion(static_cast<DWORD>(V_I4(&version.Get())));
}

bool BagReader::ReadAs(const wchar_t* name, VARTYPE type, VARIANT& value)
{
    // The raw value stays in its own variant, which releases it on return; only the converted
    // value reaches the caller.
    com::Variant read;
    if (FAILED(bag_.Read(name, read.Receive(), errorLog_)))
        return false;
    // Conversion lets a bag that keeps text serve numeric properties: "12" read as VT_I4 gives 12,
    // while "abc" fails and the caller takes its default.
    return SUCCEEDED(VariantChangeType(&value, const_cast<VARIANT*>(&read.Get()), 0, type));
}

void BagReader::Long(const wchar_t* name, long& value, long defaultValue)
{
    com::Variant read;
    value = ReadAs(name, VT_I4, *read.Receive()) ? V_I4(&read.Get()) : defaultValue;
}

void BagReader::Bool(const wchar_t* name, bool& value, bool defaultValue)
{
    com::Variant read;
    value = ReadAs(name, VT_BOOL, *read.Receive()) ? V_BOOL(&read.Get()) != VARIANT_FALSE : defaultValue;
}

void BagReader::Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue)
{
    com::Variant read;
    if (ReadAs(name, VT_BSTR, *read.Receive())) {
        const BSTR text = V_BSTR(&read.Get());
        // A null BSTR is a valid empty string, for which SysStringLen gives 0. Assigning by length
        // also keeps embedded null characters.
        value.assign(text ? text : L"", SysStringLen(text));
    } else {
        value = defaultValue;
    }
}

void BagReader::Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue)
{
    com::Variant read;
    com::ComPtr<IFont> font;
    // The conversion can succeed with a null object, so the pointer is tested before it is used.
    if (ReadAs(name, VT_UNKNOWN, *read.Receive()) && V_UNKNOWN(&read.Get()) &&
        SUCCEEDED(V_UNKNOWN(&read.Get())->QueryInterface(IID_IFont, font.ReceiveVoid()))) {
        // The control gets its own copy instead of sharing the bag's font object. If the copy
        // fails, the error goes to Fail and the default is not tried.
        Fail(CloneFont(font.Get(), value));
        return;
    }
    Fail(CloneFont(defaultValue, value));
}

void BagReader::Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value)
{
    // Emptied first because pictures have no default: when the bag has none, the old picture must
    // not remain.
    value.Reset();
    com::Variant read;
    if (ReadAs(name, VT_UNKNOWN, *read.Receive()) && V_UNKNOWN(&read.Get()))
        V_UNKNOWN(&read.Get())->QueryInterface(IID_IPictureDisp, value.ReceiveVoid());
}

BagWriter::BagWriter(IPropertyBag& bag, DWORD version, bool storeDefaults)
    : PropertyExchange(false, version), bag_(bag), storeDefaults_(storeDefaults)
{
    // Long takes its value by reference, so the version needs a variable. A version above the
    // range of long turns negative, 0xFFFFFFFF into -1, and the reader's cast back to DWORD
    // restores it.
    long number = static_cast<long>(version);
    Long(versionName, number, number);
}

void BagWriter::Write(const wchar_t* name, VARIANT& value)
{
    // After a failure the remaining properties are skipped, so a later success cannot hide it.
    if (!Failed())
        Fail(bag_.Write(name, &value));
}

void BagWriter::Long(const wchar_t* name, long& value, long defaultValue)
{
    if (!storeDefaults_ && value == defaultValue)
        return;
    // The variant is a temporary of this call. The cast is needed because IPropertyBag::Write
    // takes a non-const VARIANT.
    com::Variant written(value);
    Write(name, const_cast<VARIANT&>(written.Get()));
}

void BagWriter::Bool(const wchar_t* name, bool& value, bool defaultValue)
{
    if (!storeDefaults_ && value == defaultValue)
        return;
    com::Variant written(value);
    Write(name, const_cast<VARIANT&>(written.Get()));
}

void BagWriter::Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue)
{
    if (!storeDefaults_ && value == defaultValue)
        return;
    com::Variant written{std::wstring_view(value)};
    Write(name, const_cast<VARIANT&>(written.Get()));
}

void BagWriter::Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue)
{
    // Fonts are compared by their attributes, not by pointer, as the control holds a copy of the
    // default. With no default to compare against, the font is stored.
    if (!storeDefaults_ && value && defaultValue && SameFont(*value.Get(), *defaultValue))
        return;
    // A copy, so that the bag keeps the font as it is now.
    com::ComPtr<IFont> copy;
    com::ComPtr<IFontDisp> font;
    if (!value || FAILED(CloneFont(value.Get(), copy)) || FAILED(copy.As(font)))
        return;
    com::Variant written(static_cast<IDispatch*>(font.Get()));
    Write(name, const_cast<VARIANT&>(written.Get()));
}

void BagWriter::Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value)
{
    // Left out whatever storeDefaults_ says; the reader empties its picture when the name is
    // missing, so the result is the same.
    if (!value)
        return;
    com::Variant written(static_cast<IDispatch*>(value.Get()));
    Write(name, const_cast<VARIANT&>(written.Get()));
}

} // namespace velkast::activex
