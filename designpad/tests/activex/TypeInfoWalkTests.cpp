// The walk of a control's type information over a fixture library built by
// widl: which members become property and event entries, their type codes,
// the parameters of an event, enumeration constants and help texts.
#include "ControlTypeInfo.h"
#include "ControlTypeLookups.h"
#include "Module.h"
#include <ocidl.h>

#include "TypeInfoFixture.h"

#include "PropertyTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using velkast::com::ComPtr;

namespace designpad::win {
namespace {

// Stands for a control: it answers only its class information.
class ClassInfoOnly : public IProvideClassInfo {
public:
    explicit ClassInfoOnly(ComPtr<ITypeInfo> coclass)
        : coclass_(std::move(coclass))
    {
    }
    virtual ~ClassInfoOnly() = default;

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (riid != IID_IUnknown && riid != IID_IProvideClassInfo) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IProvideClassInfo*>(this);
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override
    {
        *info = coclass_.Get();
        if (*info)
            (*info)->AddRef();
        return *info ? S_OK : E_FAIL;
    }

private:
    ComPtr<ITypeInfo> coclass_;
};

// An entry as the tests compare it.
using Row = std::tuple<std::string, std::uint32_t, std::int32_t, std::int32_t, bool>;

std::vector<Row> RowsOf(const EntryTable& table)
{
    std::vector<Row> rows;
    for (const PropertyEntry& entry : table)
        rows.emplace_back(entry.name, entry.typeWord, entry.putDispid, entry.getDispid,
            entry.enumReference != kNoEnumReference);
    return rows;
}

class TypeInfoWalkTest : public ::testing::Test {
protected:
    TypeInfoWalkTest()
    {
        CoInitialize(nullptr);
        EXPECT_EQ(LoadTypeLibEx(velkast::com::ModulePath().c_str(), REGKIND_NONE, library_.Receive()), S_OK);
        ComPtr<ITypeInfo> coclass;
        EXPECT_EQ(library_->GetTypeInfoOfGuid(CLSID_TypeInfoFixture, coclass.Receive()), S_OK);
        control_ = std::make_unique<ClassInfoOnly>(coclass);
    }
    ~TypeInfoWalkTest() override
    {
        control_.reset();
        library_.Reset();
        CoUninitialize();
    }

    // The dispatch interface's type information, as the control gives it.
    ComPtr<ITypeInfo> FirstInterface()
    {
        ComPtr<ITypeInfo> info;
        EXPECT_EQ(library_->GetTypeInfoOfGuid(DIID__DFixtureFirst, info.Receive()), S_OK);
        return info;
    }

    ComPtr<ITypeLib> library_;
    std::unique_ptr<ClassInfoOnly> control_;
};

TEST_F(TypeInfoWalkTest, FillsThePropertyAndEventTablesFromTheDispatchInterfaces)
{
    EntryTable properties, events;
    ControlTypeInfo walk(control_.get());
    ASSERT_EQ(walk.ReadTypeInfo(CLSID_TypeInfoFixture, properties, events), S_OK);

    // Functions of each interface first, then its variables; hidden,
    // restricted, indexed members and methods stay out; a property declared
    // in both interfaces is one entry; the put-only entry and the get-only
    // font are kept here for the set's pruning.
    const std::vector<Row> expected = {
        {"Caption", kTypeString, 10, 10, false},
        {"WriteOnly", 0, 14, kNoDispid, false},
        {"Automatic", kTypeBoolean, -500, -500, false},
        {"Tint", kTypeColour, 1, 1, false},
        {"Extent", kTypeHorizontal, 2, 2, false},
        {"Border", kTypeEnumeration, 3, 3, true},
        {"_Internal", kTypeString, 5, 5, false},
        {"Count", kTypeEnumeration, 6, 6, true},
        {"Ratio", kTypeDouble, 20, 20, false},
        {"Font", kTypeFont, kNoDispid, -512, false},
    };
    EXPECT_EQ(RowsOf(properties), expected);

    // The non-void event is not listed; the stock click keeps its DISPID.
    const std::vector<Row> expectedEvents = {
        {"Changed", kTypeEvent, 1, 1, false},
        {"Click", kTypeEvent, -600, -600, false},
    };
    EXPECT_EQ(RowsOf(events), expectedEvents);
}

TEST_F(TypeInfoWalkTest, EnumeratesTheParametersOfOneEvent)
{
    std::vector<std::tuple<int, std::string, std::uint32_t, std::string>> parameters;
    ControlTypeInfo walk(control_.get());
    EXPECT_EQ(walk.ReadTypeInfo(CLSID_TypeInfoFixture, 1,
                  [&](int position, const std::string& name, std::uint32_t type, const std::string& enumName) {
                      parameters.emplace_back(position, name, type, enumName);
                      return true;
                  }),
        S_OK);
    const std::vector<std::tuple<int, std::string, std::uint32_t, std::string>> expected = {
        {0, "Count", 65539, ""},
        {1, "Tint", kTypeColour, ""},
        {2, "Border", kTypeEnumeration, "FixtureBorder"},
        {3, "Plain", kTypeLong, ""},
    };
    EXPECT_EQ(parameters, expected);

    // A false answer ends the walk.
    int calls = 0;
    walk.ReadTypeInfo(CLSID_TypeInfoFixture, 1, [&](int, const std::string&, std::uint32_t, const std::string&) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(TypeInfoWalkTest, FailsWithoutClassInformationOrForAClassNotInTheLibrary)
{
    EntryTable properties, events;
    ControlTypeInfo noControl(nullptr);
    EXPECT_EQ(noControl.ReadTypeInfo(CLSID_TypeInfoFixture, properties, events), E_FAIL);
    ControlTypeInfo walk(control_.get());
    EXPECT_EQ(walk.ReadTypeInfo(DIID__DFixtureFirst, properties, events), E_FAIL); // not a class
    EXPECT_EQ(walk.ReadTypeInfo(IID_IUnknown, properties, events), E_FAIL);        // not in the library
    EXPECT_EQ(properties.Count(), 0);
    EXPECT_EQ(events.Count(), 0);
}

TEST_F(TypeInfoWalkTest, OffersTheConstantsOfAnEnumerationButNotOfAnAlias)
{
    EntryTable properties, events;
    ControlTypeInfo walk(control_.get());
    walk.ReadTypeInfo(CLSID_TypeInfoFixture, properties, events);
    const PropertyEntry& border = properties[properties.Find("Border")];
    const PropertyEntry& count = properties[properties.Find("Count")];

    std::vector<std::pair<std::string, std::string>> constants;
    for (const EnumerationConstant& constant : EnumerationConstants(FirstInterface().Get(), border.enumReference))
        constants.emplace_back(constant.value, constant.name);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"0", "borderNone"}, {"1", "borderSingle"}, {"5", "borderRaised"}};
    EXPECT_EQ(constants, expected);
    EXPECT_TRUE(EnumerationConstants(FirstInterface().Get(), count.enumReference).empty());
    EXPECT_TRUE(EnumerationConstants(nullptr, border.enumReference).empty());
}

TEST_F(TypeInfoWalkTest, HelpTextNamesTheHelpFileAndContext)
{
    EXPECT_EQ(ControlHelpText(control_.get(), CLSID_TypeInfoFixture, ""), "fixture.hlp..42");
    EXPECT_EQ(ControlHelpText(control_.get(), CLSID_TypeInfoFixture, "Ratio"), "fixture.hlp..220");
    EXPECT_EQ(ControlHelpText(nullptr, CLSID_TypeInfoFixture, ""), "<unknown>");
}

} // namespace
} // namespace designpad::win
