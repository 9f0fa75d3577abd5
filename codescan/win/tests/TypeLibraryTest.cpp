// The CodeScan type library that the program carries: the enumerations'
// values and the dispatch ids that callers bind to.
#include "TypeInfo.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "ComPtr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkast::com::ComPtr;

// Loads the module's type library before each test and looks its contents up by name, as a
// late-bound caller would. TypeNamed finds a type description, and IdOf and ConstantOf use it to
// read a member's dispatch id or an enumeration's constant. The two tests run tables of expected
// values through these helpers. The helpers check with EXPECT, so a failed lookup is recorded but
// does not stop the helper.
class TypeLibraryTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a loaded
    // library_.
    void SetUp() override { ASSERT_EQ(velkast::com::LoadModuleTypeLib(library_.Receive()), S_OK); }

    ComPtr<ITypeInfo> TypeNamed(const wchar_t* name)
    {
        ComPtr<ITypeInfo> info;
        MEMBERID id = 0;
        // Goes in as the room for matches and comes back as the number found; the one-element
        // outputs allow no more than 1.
        USHORT found = 1;
        // FindName takes a writable buffer and may change the letter case in it, so it gets a copy
        // and not the literal.
        std::wstring text = name;
        EXPECT_EQ(library_->FindName(text.data(), 0, info.Receive(), &id, &found), S_OK);
        EXPECT_EQ(found, 1) << "type " << text.c_str();
        return info;
    }

    MEMBERID IdOf(const wchar_t* type, const wchar_t* member)
    {
        ComPtr<ITypeInfo> info = TypeNamed(type);
        std::wstring name = member;
        LPOLESTR names[] = {name.data()};
        MEMBERID id = DISPID_UNKNOWN;
        EXPECT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK) << "member " << name.c_str();
        return id;
    }

    // Reads the constant at a zero-based position in the enumeration, returns its value and puts
    // its name into the last argument. The position is not the value: in Languages, position 7
    // holds 254.
    long ConstantOf(const wchar_t* enumeration, UINT index, std::wstring& name)
    {
        ComPtr<ITypeInfo> info = TypeNamed(enumeration);
        VARDESC* description = nullptr;
        EXPECT_EQ(info->GetVarDesc(index, &description), S_OK);
        long value = 0;
        VARIANT number;
        // VariantChangeType clears its destination before writing, so the variant must be
        // initialised first.
        VariantInit(&number);
        VariantChangeType(&number, description->lpvarValue, 0, VT_I4);
        value = V_I4(&number);
        BSTR text = nullptr;
        UINT count = 0;
        // The name is not part of the VARDESC; it is asked for by the member id, which is why the
        // description is released only afterwards.
        info->GetNames(description->memid, &text, 1, &count);
        name = velkast::com::WideFromBstr(text);
        SysFreeString(text);
        info->ReleaseVarDesc(description);
        return value;
    }

    // Declared before library_, so it is constructed first and destroyed last: the library pointer
    // is released while the apartment object still exists.
    velkast::testing::ComApartment apartment_;
    ComPtr<ITypeLib> library_;
};

TEST_F(TypeLibraryTest, EnumerationsCarryTheirFixedValues)
{
    struct Constant {
        const wchar_t* enumeration;
        UINT index;
        const wchar_t* name;
        long value;
    };
    // SelectedItemType starts at -1, so its positions run one ahead of its values: position 0 is
    // -1 and position 7 is 6.
    for (const Constant& constant : {Constant{L"ViewStyles", 1, L"prvFiles", 1},
                                     Constant{L"Languages", 7, L"LANGUAGE_CINCLUDE", 254},
                                     Constant{L"Scope", 3, L"PRIVATE_SCOPE", 3},
                                     Constant{L"FileType", 3, L"FILETYPE_NOPARSE", 4},
                                     Constant{L"SelectedItemType", 0, L"ST_UNKNOWN", -1},
                                     Constant{L"SelectedItemType", 7, L"ST_FILE", 6}}) {
        std::wstring name;
        EXPECT_EQ(ConstantOf(constant.enumeration, constant.index, name), constant.value);
        EXPECT_EQ(name, constant.name);
    }
}

TEST_F(TypeLibraryTest, MembersHaveTheirDispatchIds)
{
    struct Member {
        const wchar_t* type;
        const wchar_t* name;
        MEMBERID id;
    };
    // The leading underscores are part of the type names: _TreeView and __TreeView are looked up
    // as two different types.
    for (const Member& member : {Member{L"_TreeView", L"Language", 0x40030000},
                                 Member{L"_TreeView", L"hwnd", 0x68030004},
                                 Member{L"_TreeView", L"files", 0x6803000a},
                                 Member{L"_TreeView", L"CreateBackup", 0x68030014},
                                 Member{L"_clsAllFiles", L"Add", 0x60030000},
                                 Member{L"_clsAllFiles", L"FindFunction", 0x6003000a},
                                 Member{L"_clsOneFile", L"PresentContent", 0x6803000f},
                                 Member{L"_clsClassObject", L"IsFunctionDefined", 0x60030008},
                                 Member{L"_clsOneItem", L"KeyVal", 0x40030007},
                                 Member{L"__TreeView", L"ToolTipChanged", 9}})
        EXPECT_EQ(IdOf(member.type, member.name), member.id) << member.name;
}

} // namespace
