// Type names and declarations of the object viewer.
#include "TypeLibTexts.h"

#include "BasicText.h"

#include <array>
#include <utility>

namespace velkast::workspace {

namespace {

// Writes type descriptions as readable names and joins them into declarations. GetVTType is the
// centre: it calls itself for pointers, asks GetVTUserType about user types and takes the rest
// from a table. The function and property declarations put its result before each name. An unknown
// code gives an empty text, not an error.
constexpr std::uint16_t kPointerCode = 26;
constexpr std::uint16_t kUserTypeCode = 29;

// The names of the codes 0 to 31 that need nothing further ("" for none).
const wchar_t* PlainTypeName(std::uint16_t code)
{
    static const std::array<const wchar_t*, 32> names = {
        L"Empty",  L"Null",          L"Short",          L"Long",          L"Single",
        L"Double", L"Currency",      L"Date",           L"String",        L"Object",
        L"Error",  L"Boolean",       L"Variant",        L"IUnknown",      L"",
        L"",       L"Byte",          L"unsigned Byte",  L"unsigned Short", L"unsigned Long",
        L"extra Long", L"unsigned extra Long", L"Short", L"unsigned Short", L"Void",
        L"HRESULT", L"",             L"",               L"",              L"",
        L"String (ANSI)", L"String (UNICODE)"};
    return code < names.size() ? names[code] : L"";
}

// An object pointer reads as the object: everything after the first
// "Object" of "Object (pointer)" goes, however deep the pointers are.
std::wstring ObjectPointerAsObject(std::wstring text)
{
    static const std::wstring objectPointer = L"Object (pointer)";
    // Adding 6 keeps the word "Object" and cuts what follows. The text gets shorter on each pass,
    // so the loop ends.
    while (text.find(objectPointer) != std::wstring::npos)
        text = text::Trim(text.substr(0, text.find(objectPointer) + 6));
    return text;
}

}

std::wstring GetVTType(const TypeDescription& iType)
{
    // The low byte selects the type; the by-reference flag is tested on the full code further
    // down.
    const std::uint16_t code = iType.code & 0xFF;
    std::wstring text;
    // A pointer to Long reads "Long (pointer)". With no pointed type the name part is empty and
    // the suffix stands alone.
    if (code == kPointerCode)
        text = (iType.pointed ? GetVTType(*iType.pointed) : std::wstring()) + L" (pointer)";
    else if (code == kUserTypeCode)
        text = GetVTUserType(iType.userTypeName, iType.userTypeKind);
    else
        text = PlainTypeName(code);
    // A type without a name stays empty and gets no suffix, so callers do not see a lone
    // "(ByRef)".
    if ((iType.code & kByReference) && !text.empty())
        text += L" (ByRef)";
    // Inner pointers are reduced in their own call, so a pointer to a pointer to an object arrives
    // as "Object (pointer)" and leaves as "Object". A "(ByRef)" after the pointer is cut as well,
    // while "Object (ByRef)" stays.
    return ObjectPointerAsObject(std::move(text));
}

std::wstring GetVTUserType(const std::wstring& name, long typeInfoKind)
{
    static const std::array<std::pair<const wchar_t*, const wchar_t*>, 14> known = {{
        {L"OLE_COLOR", L"Color"},
        {L"IFontDisp", L"Font"},
        {L"Font", L"Font"},
        {L"IPictureDisp", L"Picture"},
        {L"Picture", L"Picture"},
        {L"OLE_XPOS_HIMETRIC", L"Short"},
        {L"OLE_YPOS_HIMETRIC", L"Short"},
        {L"OLE_XPOS_PIXELS", L"Short"},
        {L"OLE_YPOS_PIXELS", L"Short"},
        {L"OLE_XSIZE_HIMETRIC", L"Short"},
        {L"OLE_YSIZE_HIMETRIC", L"Short"},
        {L"OLE_XSIZE_PIXELS", L"Short"},
        {L"OLE_YSIZE_PIXELS", L"Short"},
        {L"OLE_HANDLE", L"Handle"},
    }};
    // The table comes before the kind, so a listed name gets its fixed text even if it is an
    // enumeration. The comparison is exact, including case.
    for (const auto& [userName, text] : known) {
        if (name == userName)
            return text;
    }
    return typeInfoKind == kEnumerationKind ? name : L"Object";
}

std::wstring GetFunctionDeclaration(const FunctionDescription& iFunc)
{
    std::wstring text = GetVTType(iFunc.returnType) + L" " + iFunc.name + L" (";
    // Gives texts such as "Long Add (Long a, Short b)"; without parameters the parentheses stay
    // empty.
    for (size_t i = 0; i < iFunc.parameters.size(); ++i) {
        if (i > 0)
            text += L", ";
        text += GetVTType(iFunc.parameters[i].type) + L" " + iFunc.parameters[i].name;
    }
    return text + L")";
}

std::wstring GetPropertyDeclaration(const PropertyDescription& iProp)
{
    return GetVTType(iProp.type) + L" " + iProp.name;
}

}
