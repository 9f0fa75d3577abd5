// When the project resource service reloads, and the numeric values of
// icon and menu names.
#include "ProjectResourceReload.h"

#include "ResourceTestFolder.h"

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

using testing::ResourceTestFolder;
using std::chrono::seconds;

// Checks when the project's resource model is read again and which numbers its icon and menu names
// get. ModelNeedsReload compares the last load with the times of the script and the compiled file:
// a missing time asks for a reload, and so does a script as new as the load. LoadIntoClass acts on
// that answer, and the last test takes one model through a first load, a call that leaves it alone
// and a refused script.
TEST(ProjectResourceReload, Staleness)
{
    const ResourceTime loaded = ResourceTimeFromFileTime(133000000000000000ull);
    const ResourceTime before = loaded - seconds(5);
    const ResourceTime after = loaded + seconds(5);
    struct Case {
        std::optional<ResourceTime> lastLoaded, script, compiled;
        bool reload;
    };
    const Case cases[] = {
        {loaded, before, before, false},
        {loaded, after, before, true},
        {loaded, before, after, true},
        {loaded, loaded, before, true},
        {std::nullopt, before, before, true},
        {loaded, std::nullopt, before, true},
        {loaded, before, std::nullopt, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelNeedsReload(c.lastLoaded, c.script, c.compiled), c.reload);
}

TEST(ProjectResourceReload, FileTimesAndTheLoadClock)
{
    // 1 January 1970 in file-time ticks is the clock's epoch.
    EXPECT_EQ(ResourceTimeFromFileTime(116444736000000000ull).time_since_epoch().count(), 0);
    const ResourceTime now = ResourceTimeNow();
    // Turns the clock's time back into file-time ticks of 100 nanoseconds by hand, so the function
    // can be checked against the present moment.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                           now.time_since_epoch()).count() + 116444736000000000ll;
    // The cast above drops what is smaller than a tick, so the times need not be equal; a
    // microsecond is ten ticks.
    EXPECT_LE(std::chrono::abs(ResourceTimeFromFileTime(static_cast<std::uint64_t>(ticks)) - now),
              std::chrono::microseconds(1));
}

TEST(ProjectResourceReload, NumericValuesFromTheHeader)
{
    ResourceTestFolder folder;
    folder.CopyFixture("project/Res", "Res");
    // IDR_MAIN is defined twice, first with an expression and then with 128. idi_lower differs
    // from the script's idi_LOWER in case alone, and IDR_NONE is not defined at all.
    folder.Write("resource.h", "#define IDR_MAIN BASE+1\n#define IDR_MAIN 128\n#define IDR_HEX 0x81\n"
                               "#define IDI_MAIN 101\n#define idi_lower 5\n");
    folder.Write("resource.rc", "#include \"resource.h\"\n"
                                "IDI_MAIN ICON \"Res\\\\main.ico\"\nidi_LOWER ICON \"Res\\\\main.ico\"\n"
                                "7 ICON \"Res\\\\main.ico\"\n"
                                "IDR_MAIN MENU\nBEGIN\nEND\nIDR_HEX MENU\nBEGIN\nEND\nIDR_NONE MENU\nBEGIN\nEND\n");
    clsResEdit model(folder.services);
    // Serves as the time of both files: the first call loads because the model is still new, and
    // later calls find the files older than that load.
    const ResourceTime old = ResourceTimeNow() - seconds(60);
    ASSERT_TRUE(LoadIntoClass(model, old, old, folder.Path("resource.rc")));
    // A match whose value is not a number is passed over; names match exactly.
    EXPECT_EQ(model.m_menus.Find("IDR_MAIN")->Numeric, 128);
    EXPECT_EQ(model.m_menus.Find("IDR_HEX")->Numeric, 0x81);
    EXPECT_EQ(model.m_menus.Find("IDR_NONE")->Numeric, -1);
    EXPECT_EQ(model.m_icons.Find("IDI_MAIN")->Numeric, 101);
    EXPECT_EQ(model.m_icons.Find("idi_LOWER")->Numeric, -1);
    // A name that is itself a number gets no value from the header and keeps -1, as unmatched
    // names do.
    EXPECT_EQ(model.m_icons.Find("7")->Numeric, -1);

    // Loaded after both files were written: no reload.
    model.m_menus.Find("IDR_MAIN")->Numeric = 1;
    EXPECT_TRUE(LoadIntoClass(model, old, old, folder.Path("resource.rc")));
    // Reading the script again would have put 128 back.
    EXPECT_EQ(model.m_menus.Find("IDR_MAIN")->Numeric, 1);
    // The script written since: reloaded; a script the reader refuses answers false.
    folder.Write("resource.rc", "M MENU\nBEGIN\n");
    EXPECT_FALSE(LoadIntoClass(model, ResourceTimeNow(), old, folder.Path("resource.rc")));
    // The refused script has replaced the old contents: the three menus are gone.
    EXPECT_EQ(model.m_menus.Count(), 0);
    // The error points at the menu's own statement, not at the end of the text where its END is
    // lacking.
    EXPECT_EQ(model.LastLoadError().line, 1);
}

} // namespace
} // namespace cbuilder::resources
