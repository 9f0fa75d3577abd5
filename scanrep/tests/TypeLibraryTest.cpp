// The type library embedded in scanrep.dll: identities, order, descriptions
// and dispatch ids that clients were built against.
#include "ScanrepFixture.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "scanrep.h"

using velkast::com::Bstr;
using velkast::com::ComPtr;

namespace {

// Loads the type library from the file at scanrepPath and compares it with tables of expected
// values, so a changed id, name, order or flag fails a test. The fixture opens the library before
// each test body, and the tests read it through typeLib_. One test checks the library's own
// attributes, the next walks the type infos by index, and the last looks members up through the
// GUID of their interface. The helpers borrow raw pointers that their callers keep alive for the
// length of the call.
class ScanrepTypeLib : public ScanrepTest {
protected:
    // REGKIND_NONE loads the library without registering it, so a run leaves the registry as it
    // was. A failed ASSERT in SetUp makes GoogleTest skip the test body, so the bodies can use
    // typeLib_ without checking it.
    void SetUp() override { ASSERT_EQ(LoadTypeLibEx(scanrepPath.c_str(), REGKIND_NONE, typeLib_.Receive()), S_OK); }

    // The index is passed on as a signed INT, so static_cast<UINT>(-1) arrives as -1, which asks
    // GetDocumentation for the library itself instead of one of its types.
    std::wstring Name(UINT index)
    {
        Bstr name;
        typeLib_->GetDocumentation(static_cast<INT>(index), name.Receive(), nullptr, nullptr, nullptr);
        return std::wstring(name.View());
    }

    std::wstring Description(UINT index)
    {
        Bstr description;
        typeLib_->GetDocumentation(static_cast<INT>(index), nullptr, description.Receive(), nullptr, nullptr);
        return std::wstring(description.View());
    }

    ComPtr<ITypeLib> typeLib_;
};

struct TypeEntry {
    const wchar_t* name;
    TYPEKIND kind;
    const wchar_t* description;
    // Points at a GUID constant instead of copying it, so the constant has to outlive the table.
    const GUID* guid;
};

struct MemberId {
    const wchar_t* name;
    DISPID id;
};

// Checks ids by asking the type info for each name, so the order of the list has no effect on the
// result. The ASSERT returns from this helper only: if one interface is missing, the calling test
// still goes on to the next one.
void ExpectDispatchIds(ITypeLib* typeLib, REFIID iid, std::initializer_list<MemberId> members)
{
    ComPtr<ITypeInfo> typeInfo;
    ASSERT_EQ(typeLib->GetTypeInfoOfGuid(iid, typeInfo.Receive()), S_OK);
    for (const MemberId& member : members) {
        // GetIDsOfNames takes an array of non-const strings, hence the cast and the array of one.
        LPOLESTR names[] = {const_cast<LPOLESTR>(member.name)};
        // Starting from DISPID_UNKNOWN (-1) means that a lookup which leaves id unset fails the
        // comparison below too, as the listed ids are all positive.
        MEMBERID id = DISPID_UNKNOWN;
        EXPECT_EQ(typeInfo->GetIDsOfNames(names, 1, &id), S_OK) << member.name;
        EXPECT_EQ(id, member.id) << member.name;
    }
}

// A dual interface's vtable half is an OLE automation interface.
void ExpectAutomationInterfaceHalf(ITypeInfo* dispatchHalf)
{
    HREFTYPE reference = 0;
    // For a dual interface, index -1 asks the dispatch half for a reference to its vtable half.
    // The reference has meaning only to the type info that gave it, so the same object resolves it
    // in the next call.
    ASSERT_EQ(dispatchHalf->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference), S_OK);
    ComPtr<ITypeInfo> interfaceHalf;
    ASSERT_EQ(dispatchHalf->GetRefTypeInfo(reference, interfaceHalf.Receive()), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(interfaceHalf->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
    EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FOLEAUTOMATION);
    EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
    // The structure belongs to interfaceHalf and must go back to that same object, after the last
    // read of its fields.
    interfaceHalf->ReleaseTypeAttr(attributes);
}

} // namespace

TEST_F(ScanrepTypeLib, HasTheLibraryIdentity)
{
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(typeLib_->GetLibAttr(&attributes), S_OK);
    // The checks up to the release are EXPECT, not ASSERT: a failing ASSERT would return at once
    // and skip ReleaseTLibAttr.
    EXPECT_EQ(attributes->guid, LIBID_SCANREPLib);
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 0);
    EXPECT_EQ(attributes->lcid, 0x409u);
    EXPECT_EQ(attributes->syskind, SYS_WIN64);
    typeLib_->ReleaseTLibAttr(attributes);
    EXPECT_EQ(Name(static_cast<UINT>(-1)), L"SCANREPLib");
    EXPECT_EQ(Description(static_cast<UINT>(-1)), L"Scanrep 1.0 Type Library");
}

TEST_F(ScanrepTypeLib, DeclaresEachClassFollowedByItsDualInterface)
{
    // The position in this table is the type info index, so a new row shifts the ones after it.
    // Names and descriptions are listed separately because one does not follow from the other:
    // ITLib is described as "ITypeLib Interface".
    const TypeEntry expected[] = {
        {L"File", TKIND_COCLASS, L"File Class", &CLSID_File},
        {L"IFile", TKIND_DISPATCH, L"IFile Interface", &IID_IFile},
        {L"BinaryFile", TKIND_COCLASS, L"BinaryFile Class", &CLSID_BinaryFile},
        {L"IBinaryFile", TKIND_DISPATCH, L"IBinaryFile Interface", &IID_IBinaryFile},
        {L"TypeLib", TKIND_COCLASS, L"TypeLib Class", &CLSID_TypeLib},
        {L"ITLib", TKIND_DISPATCH, L"ITypeLib Interface", &IID_ITLib},
        {L"TextIndex", TKIND_COCLASS, L"TextIndex Class", &CLSID_TextIndex},
        {L"ITextIndex", TKIND_DISPATCH, L"ITextIndex Interface", &IID_ITextIndex},
        {L"CDlg", TKIND_COCLASS, L"CDlg Class", &CLSID_CDlg},
        {L"ICDlg", TKIND_DISPATCH, L"ICDlg Interface", &IID_ICDlg},
    };
    // This must stop the test on a mismatch, since the loop uses the table's length to index into
    // the library.
    ASSERT_EQ(typeLib_->GetTypeInfoCount(), std::size(expected));
    for (UINT index = 0; index < std::size(expected); ++index) {
        // Adds the entry's name to failures reported in this pass, including those raised inside
        // ExpectAutomationInterfaceHalf.
        SCOPED_TRACE(expected[index].name);
        EXPECT_EQ(Name(index), expected[index].name);
        EXPECT_EQ(Description(index), expected[index].description);

        ComPtr<ITypeInfo> typeInfo;
        ASSERT_EQ(typeLib_->GetTypeInfo(index, typeInfo.Receive()), S_OK);
        TYPEATTR* attributes = nullptr;
        ASSERT_EQ(typeInfo->GetTypeAttr(&attributes), S_OK);
        EXPECT_EQ(attributes->typekind, expected[index].kind);
        EXPECT_EQ(attributes->guid, *expected[index].guid);
        // A coclass must be creatable, and its first implemented interface, index 0, must be
        // marked as the default. The other kind in the table is the dispatch half of a dual
        // interface, whose vtable half is checked through the helper.
        if (attributes->typekind == TKIND_COCLASS) {
            EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FCANCREATE);
            INT implementationFlags = 0;
            EXPECT_EQ(typeInfo->GetImplTypeFlags(0, &implementationFlags), S_OK);
            EXPECT_TRUE(implementationFlags & IMPLTYPEFLAG_FDEFAULT);
        } else {
            EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
            EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDISPATCHABLE);
            ExpectAutomationInterfaceHalf(typeInfo.Get());
        }
        typeInfo->ReleaseTypeAttr(attributes);
    }
}

TEST_F(ScanrepTypeLib, NumbersTheMembersFromOneInDeclarationOrder)
{
    // Clients that bind early store these numbers, so an existing one must keep its value even if
    // members are added or moved.
    ExpectDispatchIds(typeLib_.Get(), IID_IFile,
                      {{L"Load", 1}, {L"FileSize", 2}, {L"Find", 3}, {L"FindEx", 4}, {L"Save", 5},
                       {L"Replace", 6}, {L"ReplaceArea", 7}, {L"ReleaseResources", 8}, {L"SetAt", 9},
                       {L"Set", 10}, {L"GetLineContaining", 11}, {L"Touch", 12}, {L"ReplaceTABs", 13},
                       {L"GetStringAround", 14}, {L"FromLineToOffset", 15}, {L"GetAt", 16}, {L"Mid", 17},
                       {L"Scan", 18}, {L"Trim", 19}, {L"FirstToken", 20}, {L"NextToken", 21},
                       {L"CreateNewIID", 22}});
    ExpectDispatchIds(typeLib_.Get(), IID_IBinaryFile,
                      {{L"OpenFile", 1}, {L"CloseFile", 2}, {L"SaveNumeric", 3}, {L"SaveString", 4},
                       {L"LoadNumeric", 5}, {L"LoadString", 6}, {L"LoadIntoBuffer", 7}, {L"IsEOF", 8}});
    // The ids here go from 10 to 12, so EndCoClass is pinned at 12 although it is the eleventh
    // name in the list.
    ExpectDispatchIds(typeLib_.Get(), IID_ITLib,
                      {{L"Create", 1}, {L"BeginInterface", 2}, {L"BeginMethod", 3}, {L"AddParam", 4},
                       {L"EndMethod", 5}, {L"EndInterface", 6}, {L"EndLib", 7}, {L"SetMethodType", 8},
                       {L"IsGUIDEqual", 9}, {L"BeginDISPInterface", 10}, {L"EndCoClass", 12},
                       {L"SetParamType", 13}});
    ExpectDispatchIds(typeLib_.Get(), IID_ITextIndex,
                      {{L"Open", 1}, {L"FileName", 2}, {L"FindExact", 3}, {L"FillLBWithProxy", 4},
                       {L"FillCBWithProxy", 5}, {L"FindFirst", 6}, {L"MaxLoadTime", 7}, {L"Load", 8}});
    ExpectDispatchIds(typeLib_.Get(), IID_ICDlg,
                      {{L"GetOpenFile", 1}, {L"INIFileName", 2}, {L"Section", 3}, {L"Filter", 4},
                       {L"Title", 5}, {L"RemoveFromMRU", 6}, {L"SetLastFile", 7}});
}
