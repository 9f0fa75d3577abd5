// The catalogue of installed controls against fixture classes written into
// the test prefix, every member called by name, and the project file type.
#include "FixtureControls.h"
#include "clsEnumActiveX.h"

#include "LateBound.h"

#include "Application.h"
#include "ComApartment.h"
#include "RegistryReader.h"

#include <gtest/gtest.h>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::ComPtr;
using velkast::com::Variant;
namespace shell = velkast::shell;

namespace {

// Each test gets its own catalogue, built from fixture classes that are registered first and
// removed at the end.
class ControlCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes must be registered before the walk below, which reads what the registry
        // holds at that time. The path given here comes back in the entries' BITMAP texts.
        WriteFixtureControls(L"C:\\fixture\\bitmaps.ocx");
        catalogue->BuildControlList();
    }
    void TearDown() override { RemoveFixtureControls(); }

    // Reads go through IDispatch by member name, the way a late-bound caller makes them, not
    // through the C++ methods.
    IDispatch* Dispatch() const { return static_cast<IDispatch*>(catalogue.Get()); }
    std::wstring Member(const wchar_t* name, long index) const
    {
        return shell::TextOf(shell::GetMember(Dispatch(), name, {Variant(static_cast<short>(index))}));
    }
    // The 1-based index of the entry of that class id, or 0.
    long IndexOf(const std::wstring& clsid) const
    {
        const long count = shell::LongOf(shell::GetMember(Dispatch(), L"count"));
        // Catalogue indexes run from 1 up to and including count.
        for (long index = 1; index <= count; ++index)
            if (Member(L"ClsId", index) == clsid)
                return index;
        // 0 lies outside the valid indexes, so it can stand for "not found" without being mistaken
        // for an entry.
        return 0;
    }

    // Declared before the catalogue because members are destroyed in reverse order: the object
    // must be released while COM is still initialized.
    velkast::testing::ComApartment apartment;
    ComPtr<clsEnumActiveX> catalogue{new clsEnumActiveX()};
};

}

TEST_F(ControlCatalogue, CataloguesTheRegisteredControlsByName)
{
    struct Case { const wchar_t* clsid; const wchar_t* progId; const wchar_t* name; const wchar_t* bitmap;
                  const wchar_t* server; };
    // The last two cases show that an empty ProgID or a missing server path does not keep a
    // control out; the entry just answers an empty text for it.
    const Case cases[] = {
        {kBothBitmaps, L"Fixture.Both", L"Fixture Both Bitmaps", L"C:\\fixture\\bitmaps.ocx, 1", L"C:\\fixture\\both.ocx"},
        {kOldBitmap, L"Fixture.Old", L"Fixture Old Bitmap", L"C:\\fixture\\bitmaps.ocx, 1", L"C:\\fixture\\old.ocx"},
        {kEmptyProgID, L"", L"Fixture Empty ProgID", L"C:\\fixture\\bitmaps.ocx, 1", L"C:\\fixture\\empty.ocx"},
        {kNoServerPath, L"Fixture.NoPath", L"Fixture No Server Path", L"C:\\fixture\\bitmaps.ocx, 1", L""},
    };
    for (const Case& c : cases) {
        const long index = IndexOf(c.clsid);
        // Stops the test here, since index 0 would make each read below answer an empty text and
        // hide the real cause.
        ASSERT_GT(index, 0) << c.clsid;
        EXPECT_EQ(Member(L"ProgID", index), c.progId);
        EXPECT_EQ(Member(L"Name", index), c.name);
        EXPECT_EQ(Member(L"BITMAP", index), c.bitmap);
        EXPECT_EQ(Member(L"ServerPath", index), c.server);
    }
    // These classes must not be catalogued at all, so looking them up by class id gives 0.
    for (const wchar_t* left : {kNoControl, kLocalServer, kNoBitmap})
        EXPECT_EQ(IndexOf(left), 0) << left;
}

TEST_F(ControlCatalogue, IndexesOutsideTheCatalogueAnswerEmptyTexts)
{
    const long count = shell::LongOf(shell::GetMember(Dispatch(), L"count"));
    // Only a lower bound, because other controls may be registered beside the fixture's.
    ASSERT_GE(count, 4);
    for (const wchar_t* member : {L"Name", L"ProgID", L"BITMAP", L"ClsId", L"ServerPath"})
        for (long index : {0L, -1L, count + 1})
            EXPECT_EQ(Member(member, index), L"") << member << index;
    EXPECT_NE(Member(L"ClsId", count), L"");
}

TEST_F(ControlCatalogue, FindDataAboutClassByClassIdOrProgID)
{
    // The outputs start with marker texts, which show what a call overwrites and what it leaves
    // alone.
    std::wstring name = L"x", server = L"x", found = L"kept";
    catalogue->FindDataAboutClass(kBothBitmaps, name, server, found);
    EXPECT_EQ(name, L"Fixture Both Bitmaps");
    EXPECT_EQ(server, L"C:\\fixture\\both.ocx");
    EXPECT_EQ(found, kBothBitmaps);
    // A ProgID that two classes carry finds the first catalogued of them.
    const std::wstring first = IndexOf(kBothBitmaps) < IndexOf(kSameProgID) ? kBothBitmaps : kSameProgID;
    catalogue->FindDataAboutClass(L"Fixture.Both", name, server, found);
    EXPECT_EQ(found, first);
    // The markers are set again because the searches above have filled all three.
    name = server = L"x";
    found = L"kept";
    // A search that finds nothing empties the name and the server but leaves the class id as the
    // caller passed it.
    catalogue->FindDataAboutClass(L"Control!Label", name, server, found);
    EXPECT_EQ(name, L"");
    EXPECT_EQ(server, L"");
    EXPECT_EQ(found, L"kept");
}

TEST_F(ControlCatalogue, RegistersTheProjectFileTypeTheSameWayTwice)
{
    const std::wstring program = velkast::forms::App().Path + L"\\Velkast.exe";
    // The second run meets the keys written by the first and must end with the same values.
    for (int run = 0; run < 2; ++run) {
        catalogue->CreateAssociation();
        // The extension's value names the class key, and that key holds the description, the open
        // command and the icon read below.
        EXPECT_EQ(velkast::testing::ReadClassesRootValue(L".vkp"), L"Velkast");
        EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"Velkast"), L"Velkast project");
        EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"Velkast\\Shell\\Open\\Command"),
                  L"\"" + program + L"\" %1");
        EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"Velkast\\DefaultIcon"), program);
    }
}

// The start-up's walk on a thread of its own: whoever reads first, by name
// or from the IDE, waits for it and finds the catalogue that a walk on the
// caller's thread finds.
TEST_F(ControlCatalogue, AWalkInTheBackgroundCataloguesTheSameControls)
{
    // A second object beside the fixture's, whose walk on the test's own thread gives the expected
    // entries.
    const ComPtr<clsEnumActiveX> background{new clsEnumActiveX()};
    background->BuildControlListInBackground();
    const long count = shell::LongOf(shell::GetMember(static_cast<IDispatch*>(background.Get()), L"count"));
    // Index by index comparison needs equal counts first; the loop then proves the same order as
    // well as the same contents.
    ASSERT_EQ(count, catalogue->count());
    for (long index = 1; index <= count; ++index) {
        for (const wchar_t* member : {L"Name", L"ProgID", L"BITMAP", L"ClsId", L"ServerPath"}) {
            EXPECT_EQ(shell::TextOf(shell::GetMember(static_cast<IDispatch*>(background.Get()), member,
                                                     {Variant(static_cast<short>(index))})),
                      Member(member, index))
                << member << index;
        }
    }
    // A walk under way when the catalogue is built again ends first.
    background->BuildControlListInBackground();
    background->BuildControlList();
    std::wstring name, server, found;
    background->FindDataAboutClass(kBothBitmaps, name, server, found);
    EXPECT_EQ(name, L"Fixture Both Bitmaps");
    // Equal sizes show that the second build replaced the entries of the first walk instead of
    // adding to them.
    EXPECT_EQ(background->Entries().size(), catalogue->Entries().size());
}
