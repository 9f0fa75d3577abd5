// Native tables for the object viewer's type names and declarations.
#include "TypeLibTexts.h"

#include <gtest/gtest.h>

#include <memory>

using namespace velkast::workspace;

namespace {

// Checks how type descriptions become the type names and declarations shown in the object viewer.
// Three helpers build the descriptions: plain codes, pointers that wrap another description, and
// user types with a name and a kind. They nest, so the tables can spell out a pointer to a pointer
// in one row. The last test puts such types into whole function and property declarations.
TypeDescription Plain(std::uint16_t code)
{
    return TypeDescription{code, nullptr, L"", -1};
}

// Code 26 marks a pointer and the flags are added to the same value by OR. The pointed type is
// moved into shared storage, so the result owns it and can be wrapped again.
TypeDescription PointerTo(TypeDescription pointed, std::uint16_t flags = 0)
{
    return TypeDescription{static_cast<std::uint16_t>(26 | flags),
                           std::make_shared<const TypeDescription>(std::move(pointed)), L"", -1};
}

// Code 29 marks a user type, which is known by its name and kind and points to nothing.
TypeDescription User(const wchar_t* name, long kind, std::uint16_t flags = 0)
{
    return TypeDescription{static_cast<std::uint16_t>(29 | flags), nullptr, name, kind};
}

}

TEST(TypeLibTexts, EveryVariantCodeHasItsName)
{
    // The position in the table is the type code. An empty text stands for a code without a name,
    // and code 26 has only its suffix here because Plain gives it no pointed type.
    const wchar_t* expected[32] = {
        L"Empty",  L"Null",     L"Short",          L"Long",           L"Single",         L"Double",
        L"Currency", L"Date",   L"String",         L"Object",         L"Error",          L"Boolean",
        L"Variant", L"IUnknown", L"",              L"",               L"Byte",           L"unsigned Byte",
        L"unsigned Short", L"unsigned Long", L"extra Long", L"unsigned extra Long", L"Short", L"unsigned Short",
        L"Void",   L"HRESULT",  L" (pointer)",     L"",               L"",               L"Object",
        L"String (ANSI)", L"String (UNICODE)"};
    for (std::uint16_t code = 0; code < 32; ++code)
        EXPECT_EQ(GetVTType(Plain(code)), expected[code]) << code;
    EXPECT_EQ(GetVTType(Plain(64)), L"");
    // 0x2000 | 8 has 8 in its low byte and so reads String, the same as the plain code 8.
    EXPECT_EQ(GetVTType(Plain(0x2000 | 8)), L"String") << "only the low byte counts";
}

TEST(TypeLibTexts, ReferencesPointersAndObjectPointers)
{
    struct Case { TypeDescription type; const wchar_t* text; };
    // Suffixes are added from the inside out, the pointer's before ByRef. A type without a name
    // gets no suffix, so its text stays empty even by reference. Once the pointed type reads
    // Object, neither pointers nor ByRef add anything, whereas Font keeps its suffix.
    const Case cases[] = {
        {Plain(kByReference | 3), L"Long (ByRef)"},
        {Plain(kByReference | 14), L""},
        {Plain(kByReference | 27), L""},
        {PointerTo(Plain(2)), L"Short (pointer)"},
        {PointerTo(PointerTo(Plain(8))), L"String (pointer) (pointer)"},
        {PointerTo(Plain(3), kByReference), L"Long (pointer) (ByRef)"},
        {PointerTo(Plain(9)), L"Object"},
        {PointerTo(PointerTo(Plain(9))), L"Object"},
        {PointerTo(Plain(9), kByReference), L"Object"},
        {PointerTo(User(L"Font", 4)), L"Font (pointer)"},
        {PointerTo(User(L"IWidget", 4)), L"Object"},
        {User(L"OLE_COLOR", 6, kByReference), L"Color (ByRef)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetVTType(c.type), c.text) << c.text;
}

TEST(TypeLibTexts, UserTypesByNameThenByKind)
{
    struct Case { const wchar_t* name; long kind; const wchar_t* text; };
    // Known names are looked up first and with exact case, so "ole_color" is not Color. Other
    // names are kept when the kind is 0, an enumeration; the remaining kinds, and a type without a
    // name, become Object.
    const Case cases[] = {
        {L"OLE_COLOR", 6, L"Color"},           {L"IFontDisp", 4, L"Font"},
        {L"Font", 4, L"Font"},                 {L"IPictureDisp", 4, L"Picture"},
        {L"Picture", 4, L"Picture"},           {L"OLE_XPOS_HIMETRIC", 6, L"Short"},
        {L"OLE_YPOS_HIMETRIC", 6, L"Short"},   {L"OLE_XPOS_PIXELS", 6, L"Short"},
        {L"OLE_YPOS_PIXELS", 6, L"Short"},     {L"OLE_XSIZE_HIMETRIC", 6, L"Short"},
        {L"OLE_YSIZE_HIMETRIC", 6, L"Short"},  {L"OLE_XSIZE_PIXELS", 6, L"Short"},
        {L"OLE_YSIZE_PIXELS", 6, L"Short"},    {L"OLE_HANDLE", 6, L"Handle"},
        {L"LoadPictureConstants", 0, L"LoadPictureConstants"},
        {L"OLE_TRISTATE", 0, L"OLE_TRISTATE"}, {L"ole_color", 6, L"Object"},
        {L"IWidget", 4, L"Object"},            {L"IWidget", 3, L"Object"},
        {L"WidgetRecord", 1, L"Object"},       {L"", -1, L"Object"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetVTUserType(c.name, c.kind), c.text) << c.name;
}

TEST(TypeLibTexts, DeclarationsOfFunctionsAndProperties)
{
    FunctionDescription none{L"Refresh", L"", Plain(24), {}, 1, kInvokeMethod};
    EXPECT_EQ(GetFunctionDeclaration(none), L"Void Refresh ()");
    // The return type is a pointer to code 9 and is shown as plain Object. Parameters are written
    // type first and separated by a comma and a blank.
    FunctionDescription two{L"Item", L"", PointerTo(Plain(9)),
                            {{L"index", Plain(2)}, {L"key", Plain(kByReference | 8)}}, 0, kInvokeMethod};
    EXPECT_EQ(GetFunctionDeclaration(two), L"Object Item (Short index, String (ByRef) key)");
    PropertyDescription colour{L"BackColor", L"", User(L"OLE_COLOR", 6), -501};
    // A property declaration has no parentheses, unlike a function without parameters.
    EXPECT_EQ(GetPropertyDeclaration(colour), L"Color BackColor");
}
