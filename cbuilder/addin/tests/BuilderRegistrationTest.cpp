// VelkCBuilder.dll as the IDE finds it: what regsvr32 writes and removes, the
// type library's identities and member order, the add-in's identity answered
// by name, and the library unloadable once the IDE let go of the object.
#include "AddinFixture.h"
#include "VelkCBuilder.h"

#include "Programs.h"
#include "Registration.h"
#include "RegistryReader.h"
#include "ServerModule.h"

#include <olectl.h>

namespace cbuilder::addin::testing {
namespace {

using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

// These tests look at the builder library from outside: its registry keys, its type library, the
// members called by name, and whether it can be unloaded. The GUIDs are spelled out as texts
// because they form registry key paths, while the type library test uses the constants of the
// builder's header, so a changed identity has to be changed in both places. The registration test
// takes the registration away and puts it back, since loading the type library and creating the
// builder by name both depend on it.
const wchar_t kClass[] = L"{F902A1D1-36D6-11D2-A9E0-1E6291000000}";
const wchar_t kInterface[] = L"{F902A1D0-36D6-11D2-A9E0-1E6291000000}";
const wchar_t kLibrary[] = L"{F902A23B-36D6-11D2-A9E0-1E6291000000}";

// A path as a text to compare: lower case, backslashes.
std::wstring Lower(std::wstring text)
{
    // Lets a registered path match the build's path whatever its case or slashes: "C:/Out/A.dll"
    // becomes "c:\out\a.dll".
    for (wchar_t& c : text)
        c = c == L'/' ? L'\\' : towlower(c);
    return text;
}

using BuilderRegistration = AddinTest;

TEST_F(BuilderRegistration, RegsvrWritesAndRemovesExactlyTheIdentities)
{
    const std::wstring classKey = std::wstring(L"CLSID\\") + kClass;
    // Run once on the registration found at the start and once after registering again, so both
    // must leave the same keys.
    auto expectRegistered = [&] {
        EXPECT_EQ(ReadClassesRootValue(L"VelkCBuilder.Builder\\CLSID"), kClass);
        EXPECT_EQ(Lower(ReadClassesRootValue(classKey + L"\\InprocServer32")), Lower(VELKCBUILDER_DLL));
        // Only the beginning is compared, so a ProgID with a version suffix such as
        // "VelkCBuilder.Builder.1" passes too.
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ProgID").rfind(L"VelkCBuilder.Builder", 0), 0u);
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\TypeLib"), kLibrary);
        EXPECT_TRUE(ClassesRootKeyExists(std::wstring(L"Interface\\") + kInterface));
        EXPECT_TRUE(ClassesRootKeyExists(std::wstring(L"TypeLib\\") + kLibrary));
    };
    expectRegistered();

    // Lets go of the fixture's builder before its registration is removed; builder_ is empty for
    // the rest of this test.
    builder_ = velkast::com::DispatchDriver();
    ASSERT_EQ(velkast::testing::UnregisterServer(VELKCBUILDER_DLL), 0);
    EXPECT_FALSE(ClassesRootKeyExists(L"VelkCBuilder.Builder"));
    // The class key's absence also covers InprocServer32, ProgID and TypeLib, which are subkeys of
    // it.
    EXPECT_FALSE(ClassesRootKeyExists(classKey));
    EXPECT_FALSE(ClassesRootKeyExists(std::wstring(L"Interface\\") + kInterface));
    EXPECT_FALSE(ClassesRootKeyExists(std::wstring(L"TypeLib\\") + kLibrary));
    velkast::com::DispatchDriver none;
    EXPECT_NE(velkast::com::DispatchDriver::Create(L"VelkCBuilder.Builder", none), S_OK);

    ASSERT_EQ(velkast::testing::RegisterServer(VELKCBUILDER_DLL), 0);
    expectRegistered();
}

TEST_F(BuilderRegistration, TheLibraryDescribesTheDualBuilderInterfaceInMemberOrder)
{
    velkast::com::ComPtr<ITypeLib> library;
    // Finds version 1.0 of the library through the registry, so it works only while the builder is
    // registered.
    ASSERT_EQ(LoadRegTypeLib(LIBID_VelkCBuilder, 1, 0, 0, library.Receive()), S_OK);
    BSTR name = nullptr;
    library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, L"VelkCBuilder");
    SysFreeString(name);

    velkast::com::ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(library->GetTypeInfoOfGuid(CLSID_Builder, coclass.Receive()), S_OK);
    coclass->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, L"Builder");
    SysFreeString(name);

    velkast::com::ComPtr<ITypeInfo> info;
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID__Builder, info.Receive()), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    // A dual interface's description is its dispatch side; its vtable side
    // lists the same members after IDispatch's.
    EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
    EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
    // The count is copied out because the attributes may not be read after ReleaseTypeAttr.
    const UINT functions = attributes->cFuncs;
    info->ReleaseTypeAttr(attributes);
    const wchar_t* const members[] = {L"OnEvent", L"GetID", L"GetLongName", L"GetPresentationPicture"};
    // Stops the test before the unsigned subtraction below could wrap round.
    ASSERT_GE(functions, std::size(members));
    // The description may list inherited functions before the builder's own, so the own ones are
    // counted from the end. With 11 functions, 7 are skipped and indexes 7 to 10 are checked.
    const UINT inherited = functions - std::size(members);
    for (UINT i = 0; i < std::size(members); ++i) {
        FUNCDESC* function = nullptr;
        ASSERT_EQ(info->GetFuncDesc(inherited + i, &function), S_OK);
        // Member ids follow declaration order, from 0x60030000 for OnEvent to 0x60030003 for
        // GetPresentationPicture, so reordering the interface fails here.
        EXPECT_EQ(function->memid, 0x60030000 + static_cast<MEMBERID>(i));
        info->GetDocumentation(function->memid, &name, nullptr, nullptr, nullptr);
        EXPECT_STREQ(name, members[i]);
        SysFreeString(name);
        info->ReleaseFuncDesc(function);
    }
}

TEST_F(BuilderRegistration, IdentityAndPictureAnswerByName)
{
    Variant answer;
    ASSERT_EQ(builder_.Call(L"GetID", {}, &answer), S_OK);
    EXPECT_EQ(answer.Type(), VT_I4);
    EXPECT_EQ(V_I4(&answer.Get()), 0);
    ASSERT_EQ(builder_.Call(L"GetLongName", {}, &answer), S_OK);
    EXPECT_EQ(Text(answer), L"C++ Builder");

    ASSERT_EQ(builder_.Call(L"GetPresentationPicture", {}, &answer), S_OK);
    // A fatal check, because the next line reads the variant's dispatch pointer, which is
    // meaningful only for this type.
    ASSERT_EQ(answer.Type(), VT_DISPATCH);
    velkast::com::DispatchDriver picture(V_DISPATCH(&answer.Get()));
    Variant type, width;
    ASSERT_EQ(picture.Get(L"Type", type), S_OK);
    EXPECT_EQ(Text(type), std::to_wstring(PICTYPE_ICON));
    // The expected width is 32 * 2540 / 96 = 846.67, rounded to 847.
    ASSERT_EQ(picture.Get(L"Width", width), S_OK);
    // 32 pixels in hundredths of a millimetre at 96 dots an inch.
    EXPECT_EQ(Text(width), L"847");
}

TEST_F(BuilderRegistration, TheLibraryMayUnloadOnceDisconnectedAndReleased)
{
    Connect();
    EXPECT_EQ(velkast::testing::LoadedServerCanUnloadNow(L"VelkCBuilder.dll"), S_FALSE);
    // The builder is disconnected by event 251 before its reference is dropped, and connected_ is
    // cleared because the test has ended the connection itself.
    EXPECT_EQ(Text(Event(251)), L"0");
    connected_ = false;
    // Gives up the fixture's reference; the answer is expected to change from S_FALSE to S_OK only
    // after both steps.
    builder_ = velkast::com::DispatchDriver();
    EXPECT_EQ(velkast::testing::LoadedServerCanUnloadNow(L"VelkCBuilder.dll"), S_OK);
}

} // namespace
} // namespace cbuilder::addin::testing
