// DesignPad's type libraries as the test program carries them: the public
// identities and dispatch ids that hosts bind to, and the private duals that
// must answer every public member under the same dispatch id.
#include "Bstr.h"
#include "ComPtr.h"
#include "Module.h"
#include "designpad.h"
#include "designpad_private.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velkast::com::Bstr;
using velkast::com::ComPtr;

namespace {

// The name is borrowed, so the string it points to must outlive the entry.
struct MemberId {
    const wchar_t* name;
    DISPID id;
};

// LoadTypeLibEx reads a number after the module's path as the resource to load, as in "\2";
// without one it takes the first. REGKIND_NONE keeps the load from writing to the registry.
ComPtr<ITypeLib> LoadLibraryResource(int index)
{
    std::wstring path = velkast::com::ModulePath();
    if (index != 1)
        path += L"\\" + std::to_wstring(index);
    ComPtr<ITypeLib> typeLib;
    EXPECT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, typeLib.Receive()), S_OK);
    return typeLib;
}

ComPtr<ITypeInfo> InfoOf(ITypeLib* typeLib, REFGUID guid)
{
    ComPtr<ITypeInfo> typeInfo;
    EXPECT_EQ(typeLib->GetTypeInfoOfGuid(guid, typeInfo.Receive()), S_OK);
    return typeInfo;
}

TYPEKIND KindOf(ITypeInfo* typeInfo)
{
    TYPEATTR* attributes = nullptr;
    typeInfo->GetTypeAttr(&attributes);
    // The kind is copied out first because the attributes may not be read after they are released.
    const TYPEKIND kind = attributes->typekind;
    typeInfo->ReleaseTypeAttr(attributes);
    return kind;
}

void ExpectIds(ITypeInfo* typeInfo, std::initializer_list<MemberId> members)
{
    for (const MemberId& member : members) {
        // GetIDsOfNames takes pointers to non-const text but does not change it, so the const is
        // cast away.
        LPOLESTR names[] = {const_cast<LPOLESTR>(member.name)};
        // Reset for each member, so that a failed look-up cannot pass with the id found before it.
        MEMBERID id = DISPID_UNKNOWN;
        EXPECT_EQ(typeInfo->GetIDsOfNames(names, 1, &id), S_OK) << member.name;
        EXPECT_EQ(id, member.id) << member.name;
    }
}

// Every function and variable of a dispatch description, by name.
std::vector<MemberId> MembersOf(ITypeInfo* typeInfo, std::vector<std::wstring>& names)
{
    TYPEATTR* attributes = nullptr;
    typeInfo->GetTypeAttr(&attributes);
    std::vector<MEMBERID> ids;
    // A dispatch interface can list its properties as variables and its methods as functions, so
    // both tables are read. Just the id is kept, and each description is released at once.
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        typeInfo->GetFuncDesc(i, &function);
        ids.push_back(function->memid);
        typeInfo->ReleaseFuncDesc(function);
    }
    for (UINT i = 0; i < attributes->cVars; ++i) {
        VARDESC* variable = nullptr;
        typeInfo->GetVarDesc(i, &variable);
        ids.push_back(variable->memid);
        typeInfo->ReleaseVarDesc(variable);
    }
    typeInfo->ReleaseTypeAttr(attributes);
    names.clear();
    // The names are completed before pointers into them are taken in the last loop, since a vector
    // that grows may move its strings. The caller must keep names unchanged for as long as it uses
    // the result.
    names.reserve(ids.size());
    for (MEMBERID id : ids) {
        Bstr name;
        UINT count = 0;
        // Asking for one name gives the member's own; the names of its parameters would follow it.
        typeInfo->GetNames(id, name.Receive(), 1, &count);
        names.emplace_back(name.View());
    }
    std::vector<MemberId> members;
    for (std::size_t i = 0; i < ids.size(); ++i)
        members.push_back({names[i].c_str(), ids[i]});
    return members;
}

// The private dual answers each public member's name with its public id.
void ExpectDualAgrees(REFGUID publicId, REFIID dualId)
{
    ComPtr<ITypeLib> publicLib = LoadLibraryResource(1);
    ComPtr<ITypeLib> privateLib = LoadLibraryResource(2);
    ComPtr<ITypeInfo> publicInfo = InfoOf(publicLib.Get(), publicId);
    ComPtr<ITypeInfo> dualInfo = InfoOf(privateLib.Get(), dualId);
    std::vector<std::wstring> names;
    const std::vector<MemberId> members = MembersOf(publicInfo.Get(), names);
    // Guards against an empty or cut-down list, for which the loop below would pass with little or
    // nothing checked.
    EXPECT_GT(members.size(), 10u);
    for (const MemberId& member : members) {
        LPOLESTR name[] = {const_cast<LPOLESTR>(member.name)};
        MEMBERID id = DISPID_UNKNOWN;
        EXPECT_EQ(dualInfo->GetIDsOfNames(name, 1, &id), S_OK) << member.name;
        EXPECT_EQ(id, member.id) << member.name;
    }
}

// Written out by hand, so the library is compared with a fixed value and not with a constant from
// the included headers.
const GUID kLibraryId = {0x62926060, 0xB788, 0x11D1, {0x98, 0xC9, 0x7A, 0x62, 0x10, 0x00, 0x00, 0x00}};

TEST(DesignPadTypeLibrary, LibraryIdentityAndTypes)
{
    ComPtr<ITypeLib> typeLib = LoadLibraryResource(1);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(typeLib->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, kLibraryId));
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 0);
    typeLib->ReleaseTLibAttr(attributes);
    Bstr name;
    // Index -1 asks for the documentation of the library itself instead of one of its types.
    typeLib->GetDocumentation(-1, name.Receive(), nullptr, nullptr, nullptr);
    EXPECT_EQ(name.View(), L"DESIGNPADLib");

    // The look-up by GUID shows that the type is in the library; the kind then tells interfaces
    // for late binding from creatable classes.
    const struct {
        GUID guid;
        TYPEKIND kind;
    } types[] = {
        {DIID__DDesignPad, TKIND_DISPATCH},
        {DIID__DDesignPadEvents, TKIND_DISPATCH},
        {DIID_IControls, TKIND_DISPATCH},
        {DIID_IProperties, TKIND_DISPATCH},
        {CLSID_Controls, TKIND_COCLASS},
        {CLSID_Properties, TKIND_COCLASS},
        {CLSID_DesignPad, TKIND_COCLASS},
    };
    for (const auto& type : types)
        EXPECT_EQ(KindOf(InfoOf(typeLib.Get(), type.guid).Get()), type.kind);

    // The table above finds types through the header's constants, so it would still pass if header
    // and library changed together. Comparing two of these constants with literal values catches
    // that.
    const GUID controlsId = {0xB90FF003, 0xB944, 0x11D1, {0x98, 0xCD, 0xAA, 0xDE, 0xFC, 0x00, 0x00, 0x00}};
    const GUID propertiesId = {0x62926069, 0xB788, 0x11D1, {0x98, 0xC9, 0x7A, 0x62, 0x10, 0x00, 0x00, 0x00}};
    EXPECT_TRUE(IsEqualGUID(DIID_IControls, controlsId));
    EXPECT_TRUE(IsEqualGUID(DIID_IProperties, propertiesId));
}

// Negative ids are the standard ones for stock properties, methods and events, which containers
// know by number. The positive ids are the control's own and are numbered separately in each
// interface: Dirty is 1 as a property and 9 as an event.
TEST(DesignPadTypeLibrary, ControlDispatchIds)
{
    ComPtr<ITypeLib> typeLib = LoadLibraryResource(1);
    ExpectIds(InfoOf(typeLib.Get(), DIID__DDesignPad).Get(),
        {{L"Dirty", 1}, {L"GridSizeX", 2}, {L"GridSizeY", 3}, {L"ZoomFactor", 4}, {L"UserPointer", 5},
            {L"DrawEdge", 6}, {L"AutoPane", 7}, {L"MouseInactive", 8}, {L"CreateBackup", 9}, {L"Picture", 10},
            {L"Controls", 11}, {L"Properties", 12}, {L"ScrollBars", 13}, {L"OrgX", 14}, {L"OrgY", 15},
            {L"MouseIcon", 16}, {L"LoadFromFile", 17}, {L"Load", 18}, {L"Save", 19}, {L"Copy", 20},
            {L"Paste", 21}, {L"Cut", 22}, {L"CanPaste", 23}, {L"DeleteSelected", 24}, {L"FromRealToScreen", 25},
            {L"FromScreenToReal", 26}, {L"ControlFromPoint", 27}, {L"Duplicate", 28}, {L"Refresh", -550},
            {L"AboutBox", -552}, {L"BackColor", -501}, {L"Font", -512}, {L"hWnd", -515}, {L"ForeColor", -513}});
    ExpectIds(InfoOf(typeLib.Get(), DIID__DDesignPadEvents).Get(),
        {{L"SetStatusText", 1}, {L"RequestPositionChange", 2}, {L"TrackFinished", 3}, {L"SelectionChange", 4},
            {L"MultipleSelection", 5}, {L"FormSaved", 6}, {L"PropertyChange", 7}, {L"NewPropertySetCreated", 8},
            {L"Dirty", 9}, {L"Click", -600}, {L"DblClick", -601}, {L"KeyDown", -602}, {L"KeyPress", -603},
            {L"KeyUp", -604}, {L"MouseDown", -605}, {L"MouseMove", -606}, {L"MouseUp", -607}});
}

TEST(DesignPadTypeLibrary, CollectionAndPropertySetDispatchIds)
{
    ComPtr<ITypeLib> typeLib = LoadLibraryResource(1);
    ComPtr<ITypeInfo> controls = InfoOf(typeLib.Get(), DIID_IControls);
    // The list skips id 2, which belongs to DeleteSelection.
    ExpectIds(controls.Get(),
        {{L"HitTest", 1}, {L"SelectAllControls", 3}, {L"SetSelectionRectangle", 4}, {L"CountSelected", 5},
            {L"Count", 6}, {L"SelectControl", 7}, {L"Item", 8}, {L"EnumControls", 9}, {L"CreateControl", 10},
            {L"BringSelectedToFront", 11}, {L"SendSelectedToBack", 12}});
    LPOLESTR hidden[] = {const_cast<LPOLESTR>(L"DeleteSelection")};
    MEMBERID id = 0;
    // The public description must not resolve this name, so a client that looks it up there gets
    // an error and no id.
    EXPECT_NE(controls->GetIDsOfNames(hidden, 1, &id), S_OK);

    ExpectIds(InfoOf(typeLib.Get(), DIID_IProperties).Get(),
        {{L"Selected", 1}, {L"Parent", 2}, {L"CountProperties", 3}, {L"CountEvents", 4}, {L"UpdateProperties", 5},
            {L"SetPropertyValue", 6}, {L"GetPropertyType", 7}, {L"GetClass", 8}, {L"GetEventText", 9},
            {L"SetEventText", 10}, {L"InvokePropertyWindow", 11}, {L"EnumProperties", 12}, {L"EnumEvents", 13},
            {L"EnumValuesForProperty", 14}, {L"GetName", 15}, {L"GetPropertyValue", 16}, {L"AddUserProperty", 17},
            {L"SortProperties", 18}, {L"SortEvents", 19}, {L"GetEventDefinition", 20}, {L"AddUserEvent", 21},
            {L"GetEventType", 22}, {L"GetValueFromControl", 23}, {L"GetHelp", 24}, {L"CountNonEmptyEvents", 25},
            {L"EnumNonEmptyEvents", 26}, {L"CountVisibleProperties", 27}, {L"GetOriginalObject", 28},
            {L"Font", 29}, {L"PropertyVisible", 30}});
}

// These duals have to agree with the public interfaces because a client may take an id from the
// public description and call the private dual with it.
TEST(DesignPadTypeLibrary, PrivateDualsAnswerEveryPublicMember)
{
    ExpectDualAgrees(DIID__DDesignPad, IID_IDesignPadDispatch);
    ExpectDualAgrees(DIID_IControls, IID_IControlsDispatch);
    ExpectDualAgrees(DIID_IProperties, IID_IPropertiesDispatch);

    ComPtr<ITypeLib> privateLib = LoadLibraryResource(2);
    // Here the name that the public collection does not know has to resolve, and to the id left
    // free there.
    ExpectIds(InfoOf(privateLib.Get(), IID_IControlsDispatch).Get(), {{L"DeleteSelection", 2}});
}

} // namespace
