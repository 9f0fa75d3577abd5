// The editor's type libraries as the test program embeds them from
// hilitor.rc: the public HILITORLib (identities, names, dispatch ids and
// types that hosts rely on) and the private dual interface, which must carry
// the same members as _DHilitor.
#include "TypeDescription.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "ControlProperties.h"
#include "HilitorDual.h"
#include "hilitor.h"

#include <gtest/gtest.h>

#include <string>

using velkast::com::Bstr;
using velkast::com::ComPtr;

namespace velkast::hilitor::testing {
namespace {

// A null module handle names the running program's own file, which is where both type libraries
// are embedded.
std::wstring ModulePath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// GoogleTest builds a new fixture for each test, so both libraries are loaded afresh every time. A
// failed ASSERT in SetUp keeps the test body from running with an empty library pointer.
class HilitorTypeLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // REGKIND_NONE loads the library without writing to the registry, so a test run leaves the
        // machine's registered controls as they were. A path without a suffix gives the first type
        // library resource in the file.
        ASSERT_EQ(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.Receive()), S_OK);
        // A backslash and a number after the file name choose a type library resource by its id,
        // so this path means resource 2 of the same program. Renumbering the resource breaks this
        // load.
        ASSERT_EQ(LoadTypeLibEx((ModulePath() + L"\\2").c_str(), REGKIND_NONE, dualLibrary.Receive()), S_OK);
    }

    // A failed lookup is recorded but does not stop the test: ASSERT needs a function that returns
    // void, so EXPECT is used and the caller receives an empty pointer.
    ComPtr<ITypeInfo> Info(ITypeLib* from, REFGUID guid)
    {
        ComPtr<ITypeInfo> info;
        EXPECT_EQ(from->GetTypeInfoOfGuid(guid, info.Receive()), S_OK);
        return info;
    }

    ComPtr<ITypeLib> library;
    ComPtr<ITypeLib> dualLibrary;
};

TEST_F(HilitorTypeLibrary, HasTheLibraryIdentity)
{
    // The library allocates this structure and takes it back through ReleaseTLibAttr. The checks
    // in between are EXPECTs, so a mismatch still reaches the release.
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->guid, LIBID_HILITORLib);
    // The id is also spelled out as a literal, because the constant alone would still match if it
    // and the library were changed together.
    EXPECT_EQ(attributes->guid, GUID({0x0AC4C320, 0x4D73, 0x11D1, {0xB4, 0x4D, 0x08, 0x00, 0x00, 0x34, 0x43, 0x94}}));
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 0);
    library->ReleaseTLibAttr(attributes);
    Bstr name;
    Bstr helpFile;
    // Index -1 asks for the documentation of the library itself; an index from 0 up would ask for
    // one of its types.
    ASSERT_EQ(library->GetDocumentation(-1, name.Receive(), nullptr, nullptr, helpFile.Receive()), S_OK);
    EXPECT_EQ(std::wstring(name.View()), L"HILITORLib");
    // Only the end is compared, since the help file's name can come back with a directory in front
    // of it.
    EXPECT_TRUE(std::wstring(helpFile.View()).ends_with(L"Hilitor.hlp")) << std::wstring(helpFile.View());
}

TEST_F(HilitorTypeLibrary, DeclaresTheTwoDispinterfacesAndTheControlClass)
{
    struct Expected {
        const wchar_t* name;
        GUID guid;
        TYPEKIND kind;
    };
    // The order matters: the checks of the header's constants below pick the rows by index 0, 1
    // and 2.
    const Expected expected[] = {
        {L"_DHilitor", {0x0AC4C321, 0x4D73, 0x11D1, {0xB4, 0x4D, 0x08, 0x00, 0x00, 0x34, 0x43, 0x94}}, TKIND_DISPATCH},
        {L"_DHilitorEvents", {0x0AC4C322, 0x4D73, 0x11D1, {0xB4, 0x4D, 0x08, 0x00, 0x00, 0x34, 0x43, 0x94}}, TKIND_DISPATCH},
        {L"Hilitor", {0x0AC4C323, 0x4D73, 0x11D1, {0xB4, 0x4D, 0x08, 0x00, 0x00, 0x34, 0x43, 0x94}}, TKIND_COCLASS},
    };
    EXPECT_EQ(DIID__DHilitor, expected[0].guid);
    EXPECT_EQ(DIID__DHilitorEvents, expected[1].guid);
    EXPECT_EQ(CLSID_Hilitor, expected[2].guid);
    for (const Expected& type : expected) {
        // Adds the type's name to any failure in this pass of the loop, which would otherwise not
        // show which row it came from.
        SCOPED_TRACE(type.name);
        ComPtr<ITypeInfo> info = Info(library.Get(), type.guid);
        ASSERT_TRUE(info);
        Bstr name;
        // MEMBERID_NIL asks for the name of the type itself and not of one of its members.
        info->GetDocumentation(MEMBERID_NIL, name.Receive(), nullptr, nullptr, nullptr);
        EXPECT_EQ(std::wstring(name.View()), type.name);
        TYPEATTR* attributes = nullptr;
        ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
        EXPECT_EQ(attributes->typekind, type.kind);
        // The flags are tested bit by bit, so the class may carry others as well. Only the class
        // has to be marked as a control and as creatable; the dispinterfaces skip this check.
        if (type.kind == TKIND_COCLASS) {
            EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FCONTROL);
            EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FCANCREATE);
        }
        info->ReleaseTypeAttr(attributes);
    }
}

TEST_F(HilitorTypeLibrary, TheControlClassOffersItsDispatchAndEventInterfaces)
{
    ComPtr<ITypeInfo> control = Info(library.Get(), CLSID_Hilitor);
    ASSERT_TRUE(control);
    // The rows follow the order in which the class lists its interfaces, because the loop uses one
    // index for both. The flags are compared whole: the event interface must be default and
    // source, and an extra flag on either row fails.
    const struct {
        GUID interfaceId;
        INT flags;
    } expected[] = {{DIID__DHilitor, IMPLTYPEFLAG_FDEFAULT},
                    {DIID__DHilitorEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    for (UINT index = 0; index < 2; ++index) {
        INT flags = 0;
        ASSERT_EQ(control->GetImplTypeFlags(index, &flags), S_OK);
        EXPECT_EQ(flags, expected[index].flags);
        // The reference has a meaning only within the type info that issued it, so it has to be
        // resolved through the same control object.
        HREFTYPE reference = 0;
        ASSERT_EQ(control->GetRefTypeOfImplType(index, &reference), S_OK);
        ComPtr<ITypeInfo> implemented;
        ASSERT_EQ(control->GetRefTypeInfo(reference, implemented.Receive()), S_OK);
        TYPEATTR* attributes = nullptr;
        ASSERT_EQ(implemented->GetTypeAttr(&attributes), S_OK);
        EXPECT_EQ(attributes->guid, expected[index].interfaceId);
        implemented->ReleaseTypeAttr(attributes);
    }
}

TEST_F(HilitorTypeLibrary, TheDispatchInterfaceHasTheDocumentedMembers)
{
    // Each property stands as two lines with one dispatch id, and the accessor's kind and types
    // are part of the text, so changing any of them counts as a different member. The order of the
    // rows is free, as they go into a set.
    const MemberLines properties = {
        L"Font -512 get IFontDisp*()", L"Font -512 put VOID(IFontDisp*)",
        L"ForeColor -513 get OLE_COLOR()", L"ForeColor -513 put VOID(OLE_COLOR)",
        L"BackColor -501 get OLE_COLOR()", L"BackColor -501 put VOID(OLE_COLOR)",
        L"hWnd -515 get UINT()", L"hWnd -515 put VOID(UINT)",
        L"SelectionForeColor 1 get OLE_COLOR()", L"SelectionForeColor 1 put VOID(OLE_COLOR)",
        L"SelectionBackColor 2 get OLE_COLOR()", L"SelectionBackColor 2 put VOID(OLE_COLOR)",
        L"ReservedWordColor 3 get OLE_COLOR()", L"ReservedWordColor 3 put VOID(OLE_COLOR)",
        L"CommentColor 4 get OLE_COLOR()", L"CommentColor 4 put VOID(OLE_COLOR)",
        L"SyntaxColoring 5 get BOOL()", L"SyntaxColoring 5 put VOID(BOOL)",
        L"ChangeWords 6 get BOOL()", L"ChangeWords 6 put VOID(BOOL)",
        L"BookmarkColor 7 get OLE_COLOR()", L"BookmarkColor 7 put VOID(OLE_COLOR)",
        L"LeftMargin 8 get LONG()", L"LeftMargin 8 put VOID(LONG)",
        L"SingleLineComment 9 get BSTR()", L"SingleLineComment 9 put VOID(BSTR)",
        L"MultiCommentStart 10 get BSTR()", L"MultiCommentStart 10 put VOID(BSTR)",
        L"MultiCommentEnd 11 get BSTR()", L"MultiCommentEnd 11 put VOID(BSTR)",
        L"StringColor 12 get OLE_COLOR()", L"StringColor 12 put VOID(OLE_COLOR)",
        L"CreateBackup 13 get BOOL()", L"CreateBackup 13 put VOID(BOOL)",
        L"FreezeUpdate 14 get BOOL()", L"FreezeUpdate 14 put VOID(BOOL)",
        L"LeftMarginColor 15 get OLE_COLOR()", L"LeftMarginColor 15 put VOID(OLE_COLOR)",
        L"Cache 16 get LONG()", L"Cache 16 put VOID(LONG)",
        L"SelText 17 get BSTR()", L"SelText 17 put VOID(BSTR)",
        L"Dirty 18 get BOOL()", L"Dirty 18 put VOID(BOOL)",
        L"SyntaxMatchCase 19 get BOOL()", L"SyntaxMatchCase 19 put VOID(BOOL)",
        L"LineNum 20 get LONG()", L"LineNum 20 put VOID(LONG)",
        L"Col 21 get LONG()", L"Col 21 put VOID(LONG)",
        L"UnixTextFormat 22 get BOOL()", L"UnixTextFormat 22 put VOID(BOOL)",
        L"LineCount 23 get LONG()", L"LineCount 23 put VOID(LONG)",
    };
    // Line takes an argument, so it is listed here with its LineNumber, and the value being put
    // has no name. The two longest entries are written as adjacent literals that join into one; a
    // comma between the halves would make two wrong members.
    const MemberLines methods = {
        L"Cut 24 func VOID()",
        L"Copy 25 func VOID()",
        L"Paste 26 func VOID()",
        L"GotoLine 27 func VOID(LONG Line)",
        L"Find 28 func BOOL(BSTR FindString, BOOL MatchWhole, BOOL MatchCase, BOOL GoDown)",
        L"FindNext 29 func BOOL()",
        L"Save 30 func BOOL()",
        L"SaveAs 31 func BOOL(BSTR szFileName)",
        L"UpdatingWindow 32 func VOID(LONG Window)",
        L"RefreshComplete 33 func VOID()",
        L"SelectCurrentWord 34 func VOID()",
        L"Init 35 func BOOL(SHORT Language)",
        L"DeleteLine 36 func VOID(LONG LineNum)",
        L"IsSelectionEmpty 37 func BOOL()",
        L"SetSelection 38 func VOID(LONG StartLine, LONG StartChar, LONG EndLine, LONG EndChar, BOOL Update)",
        L"ReplaceAll 39 func VOID(BSTR FindString, BSTR ReplaceString, BOOL MatchWhole, BOOL MatchCase, "
        L"BOOL GoDown, BOOL SelectionOnly)",
        L"ReplaceTextArea 40 func VOID(BSTR AreaStart, BSTR AreaEnd, BSTR Replace)",
        L"SetLine 41 func VOID(LONG LineNumber, BSTR NewText)",
        L"Load 42 func BOOL(BSTR FileName)",
        L"AddKeyword 43 func BOOL(BSTR Keyword)",
        L"LoadKeywords 44 func VOID(BSTR FileName)",
        L"RemoveKeyword 45 func BOOL(BSTR Keyword)",
        L"Undo 46 func BOOL()",
        L"GetSelectionRange 47 func VOID(LONG* SelStartLine, LONG* SelStartOffset, LONG* SelEndLine, "
        L"LONG* SelEndOffset)",
        L"ClearBookmarks 48 func VOID()",
        L"SetBookmark 49 func VOID(LONG Line, LONG Flags)",
        L"GotoBookmark 50 func VOID(LONG Flags)",
        L"CountBookmarks 51 func LONG()",
        L"MouseHitTest 52 func BOOL(LONG X, LONG Y, LONG* Row, LONG* Column)",
        L"GetLineCount 53 func LONG()",
        L"ClearSelection 54 func VOID()",
        L"Line 55 get BSTR(LONG LineNumber)",
        L"Line 55 put VOID(LONG LineNumber, BSTR)",
        L"Refresh -550 func VOID()",
        L"AboutBox -552 func VOID()",
    };
    MemberLines expected = properties;
    expected.insert(methods.begin(), methods.end());
    // The temporary pointer lasts until the end of this statement, so the raw pointer taken from
    // it stays valid throughout the call.
    const MemberLines actual = DispatchMembers(Info(library.Get(), DIID__DHilitor).Get());
    // Two loops report only the lines that differ, where comparing the sets would print both in
    // full. A changed type shows up twice: if Cache became SHORT, "Cache 16 get LONG()" would be
    // missing and "Cache 16 get SHORT()" unexpected.
    for (const std::wstring& line : expected)
        EXPECT_TRUE(actual.contains(line)) << "missing: " << std::string(line.begin(), line.end());
    for (const std::wstring& line : actual)
        EXPECT_TRUE(expected.contains(line)) << "unexpected: " << std::string(line.begin(), line.end());
}

// Names in a type library are kept once whatever their case, so the mouse
// events' x and y read back as MouseHitTest's X and Y.
TEST_F(HilitorTypeLibrary, TheEventInterfaceHasTheDocumentedEvents)
{
    // These ids are separate from those of the dispatch interface: Dirty is event 4 here and
    // property 18 there.
    const MemberLines expected = {
        L"UpdateCursorPos 1 func VOID(LONG Col, LONG Line)",
        L"FileSaved 2 func VOID(BSTR FileName)",
        L"FileLoaded 3 func VOID(BSTR FileName)",
        L"Dirty 4 func VOID()",
        L"KeyDown -602 func VOID(SHORT* KeyCode, SHORT Shift)",
        L"KeyPress -603 func VOID(SHORT* KeyAscii)",
        L"KeyUp -604 func VOID(SHORT* KeyCode, SHORT Shift)",
        L"Click -600 func VOID()",
        L"DblClick -601 func VOID()",
        L"MouseDown -605 func VOID(SHORT Button, SHORT Shift, LONG X, LONG Y)",
        L"MouseMove -606 func VOID(SHORT Button, SHORT Shift, LONG X, LONG Y)",
        L"MouseUp -607 func VOID(SHORT Button, SHORT Shift, LONG X, LONG Y)",
    };
    // The sets must be equal, so an additional event fails as surely as an absent one.
    EXPECT_EQ(DispatchMembers(Info(library.Get(), DIID__DHilitorEvents).Get()), expected);
}

// A host that leaves out Find's flags searches downwards, whole or not, with
// any case.
TEST_F(HilitorTypeLibrary, OptionalArgumentsHaveTheirDefaults)
{
    ComPtr<ITypeInfo> info = Info(library.Get(), DIID__DHilitor);
    // Parameters count from 0, so 1, 2 and 3 are MatchWhole, MatchCase and GoDown; FindString, at
    // 0, is not checked.
    const struct {
        const wchar_t* method;
        int parameter;
        const wchar_t* defaultText;
    } expected[] = {
        {L"Find", 1, L"False"},
        {L"Find", 2, L"False"},
        {L"Find", 3, L"True"},
    };
    for (const auto& entry : expected) {
        MEMBERID id = DISPID_UNKNOWN;
        LPOLESTR names[] = {const_cast<LPOLESTR>(entry.method)};
        ASSERT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK);
        UINT index = 0;
        FUNCDESC* function = nullptr;
        // GetFuncDesc takes a position and not a dispatch id, so the functions are searched until
        // the id matches or the index runs past the end. Each one passed over is released and the
        // pointer cleared, so null afterwards means not found; the match stays held until the end
        // of the pass.
        for (; SUCCEEDED(info->GetFuncDesc(index, &function)); ++index) {
            if (function->memid == id)
                break;
            info->ReleaseFuncDesc(function);
            function = nullptr;
        }
        ASSERT_NE(function, nullptr);
        const PARAMDESC& parameter = function->lprgelemdescParam[entry.parameter].paramdesc;
        // The default value's pointer is meaningful only when this flag is set, so the check must
        // stop the test before the next line follows it.
        ASSERT_TRUE(parameter.wParamFlags & PARAMFLAG_FHASDEFAULT);
        // This is a plain copy of a value that belongs to the function description. It is
        // therefore not cleared here; only the converted text is.
        VARIANT value = parameter.pparamdescex->varDefaultValue;
        VARIANT text;
        VariantInit(&text);
        // VARIANT_ALPHABOOL makes a boolean read "True" or "False"; without it the text would be
        // "-1" or "0".
        ASSERT_EQ(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR), S_OK);
        EXPECT_EQ(std::wstring(text.bstrVal), entry.defaultText) << entry.method << entry.parameter;
        VariantClear(&text);
        info->ReleaseFuncDesc(function);
    }
}

// The public library names OLE_COLOR itself; the private one knows it only as
// the unsigned long that the typedef imported from ocidl.idl becomes.
MemberLines WithColoursAsUnsignedLong(const MemberLines& lines)
{
    MemberLines plain;
    // The line is taken by value because the elements of a set cannot be changed in place.
    for (std::wstring line : lines) {
        // The 9 in the replacement is the length of OLE_COLOR and must change with it. "ForeColor
        // -513 put VOID(OLE_COLOR)" becomes "ForeColor -513 put VOID(ULONG)". Searching on from
        // the same position ends, since ULONG does not contain the name sought.
        for (std::size_t at = line.find(L"OLE_COLOR"); at != std::wstring::npos; at = line.find(L"OLE_COLOR", at))
            line.replace(at, 9, L"ULONG");
        plain.insert(line);
    }
    return plain;
}

TEST_F(HilitorTypeLibrary, ThePrivateDualInterfaceCarriesTheSameMembers)
{
    ComPtr<ITypeInfo> dispatchHalf = Info(dualLibrary.Get(), IID_IHilitorDual);
    ASSERT_TRUE(dispatchHalf);
    HREFTYPE reference = 0;
    // Looking up a dual interface by its id gives its dispatch half. The special index -1 yields
    // the reference to the vtable half, whose description shows the real signatures with their
    // [retval] parameters.
    ASSERT_EQ(dispatchHalf->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference), S_OK);
    ComPtr<ITypeInfo> vtableHalf;
    ASSERT_EQ(dispatchHalf->GetRefTypeInfo(reference, vtableHalf.Receive()), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(vtableHalf->GetTypeAttr(&attributes), S_OK);
    EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
    EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FHIDDEN);
    vtableHalf->ReleaseTypeAttr(attributes);

    ComPtr<ITypeInfo> dispinterface = Info(library.Get(), DIID__DHilitor);
    // The variable names come from the public interface, because the vtable half has only accessor
    // functions and cannot tell which properties were declared as variables. The colour types are
    // evened out on the public side before the sets are compared.
    EXPECT_EQ(DualMembers(vtableHalf.Get(), VariableNames(dispinterface.Get())),
              WithColoursAsUnsignedLong(DispatchMembers(dispinterface.Get())));
}

// The persisted property table names each property as the type library
// does, with its dispatch id and a type of the right kind.
TEST_F(HilitorTypeLibrary, ThePersistedPropertyTableAgreesWithTheLibrary)
{
    const MemberLines members = DispatchMembers(Info(library.Get(), DIID__DHilitor).Get());
    // The check runs one way: each table entry must exist in the library, but a library property
    // that the table leaves out does not fail.
    for (const PersistedProperty& property : PersistedProperties()) {
        const std::wstring name(property.propertyName.begin(), property.propertyName.end());
        // The order must match the alternatives of the field, whose index picks the type: index 1
        // gives LONG, as in "LeftMargin 8 get LONG()". A new alternative needs its entry here, or
        // the lookup would read past the array.
        const wchar_t* types[] = {L"OLE_COLOR", L"LONG", L"BOOL", L"BSTR"};
        const std::wstring line =
            name + L" " + std::to_wstring(property.dispatchId) + L" get " + types[property.field.index()] + L"()";
        EXPECT_TRUE(members.contains(line)) << std::string(line.begin(), line.end());
    }
}

}  // namespace
}  // namespace velkast::hilitor::testing
