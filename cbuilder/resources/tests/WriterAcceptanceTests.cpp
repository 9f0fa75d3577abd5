// The writer's acceptance: a model of every kind, made in the editor's way
// (new objects, new symbols), is saved, compiled with the tool bridge's
// windres, and the compiled resources equal the model.
#include "CompiledResources.h"
#include "ResourceTestFolder.h"
#include "clsResEdit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace cbuilder::resources {
namespace {

using testing::CompiledAccel;
using testing::CompiledMenuItem;
using testing::ResourceTestFolder;

// One menu line as the editor would hold it. Nothing marks a popup: an entry is one when the entry
// after it has a deeper level, so the order of the list matters.
struct MenuEntryValues {
    const char* text;
    const char* id;
    std::int16_t level;
    bool separator, grayed, inactive, checked;
};

// Appends the symbols to the model's header. Indexes start at 1, so after the count has grown by
// one it is also the index of the new symbol.
void AddSymbols(clsResEdit& model, std::initializer_list<std::pair<const char*, const char*>> symbols)
{
    clsResIncludes& header = model.m_includes;
    header.FileName = "resource.h";
    for (const auto& [id, value] : symbols) {
        header.SetCount(header.count() + 1);
        header.SetAt(header.count(), id, value);
    }
    header.Dirty = true;
}

// The assertion needs a function returning void, and on failure it leaves only this helper: the
// picture is then not added and the calling test runs on. Dirty is set before the collection takes
// ownership, as the local pointer is empty after the move.
template <class Picture>
void AddPicture(ResourceTestFolder& folder, ResourceCollection<Picture>& collection, const char* name,
                const char* file)
{
    auto picture = std::make_unique<Picture>(folder.services);
    ASSERT_TRUE(picture->LoadPictureType(name, file, folder.Folder()));
    picture->Dirty = true;
    collection.Add(std::move(picture), name);
}

// InsertNew answers the index of the entry it made, and the setters below all work on that index.
// The menu is filled completely before the model takes ownership of it.
void AddMenu(clsResEdit& model, const char* name, std::initializer_list<MenuEntryValues> entries)
{
    auto menu = std::make_unique<clsResMenu>();
    menu->menuID = name;
    for (const MenuEntryValues& entry : entries) {
        const std::int16_t i = menu->InsertNew();
        menu->SetText(i, entry.text);
        menu->SetID(i, entry.id);
        menu->Setlevel(i, entry.level);
        menu->SetSeparator(i, entry.separator);
        menu->SetGrayed(i, entry.grayed);
        menu->SetInactive(i, entry.inactive);
        menu->SetChecked(i, entry.checked);
    }
    menu->Dirty = true;
    model.m_menus.Add(std::move(menu), name);
}

// The flags stand in the order virtual, control, shift, alt, noinvert; the initializer lists in
// the test rely on that order.
struct AccelEntryValues {
    const char* key;
    const char* id;
    bool isVirtual, control, shift, alt, noinvert;
};

// Builds the table on its own and hands it to the model at the end. The key is passed as given,
// with or without quotes, so the table's own normalising is part of what is tested.
void AddAccelerators(clsResEdit& model, const char* name, std::initializer_list<AccelEntryValues> entries)
{
    auto table = std::make_unique<clsResAccel>();
    table->Name = name;
    for (const AccelEntryValues& entry : entries) {
        table->SetCount(table->count() + 1);
        const std::int32_t i = table->count();
        table->SetKey(i, entry.key);
        table->SetID(i, entry.id);
        table->SetVirtual(i, entry.isVirtual);
        table->SetControl(i, entry.control);
        table->SetShift(i, entry.shift);
        table->SetAlt(i, entry.alt);
        table->SetNoinvert(i, entry.noinvert);
    }
    table->Dirty = true;
    model.m_accel.Add(std::move(table), name);
}

// Wraps a path for the shell so that blanks in it do not split the argument. The text must not
// hold a single quote itself.
std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

TEST(WriterAcceptance, EveryKindCompilesToTheModel)
{
    ResourceTestFolder folder;
    folder.CopyFixture("project/Res", "Res");
    // The script starts with nothing but an include, so the resources checked below can only have
    // come from the model through Save.
    folder.Write("app.rc", "#include <windows.h>\r\n");
    clsResEdit model(folder.services);
    ASSERT_TRUE(model.LoadResFile(folder.Path("app.rc")));

    // IDR_MAIN is the name of both the menu and the accelerator table, which is allowed because
    // resources are told apart by type as well as number. ID_ABOUT is given in hex to cover that
    // notation: 0x9C44 is 40004, the number expected in the compiled menu and table.
    AddSymbols(model, {{"IDI_APP", "1"}, {"IDB_TOOL", "2"}, {"IDC_HAND", "3"}, {"IDR_MAIN", "100"},
                       {"ID_OPEN", "40001"}, {"ID_EXIT", "40002"}, {"ID_DEEP", "40003"}, {"ID_ABOUT", "0x9C44"},
                       {"IDS_HELLO", "7"}, {"IDS_QUOTE", "8"}});
    AddPicture(folder, model.m_icons, "IDI_APP", "Res\\main.ico");
    AddPicture(folder, model.m_bitmaps, "IDB_TOOL", "Res\\tool.bmp");
    AddPicture(folder, model.m_cursors, "IDC_HAND", "Res\\hand.cur");
    // Texts are in script notation: \\t here is a backslash and a t in the script and becomes one
    // tab when compiled, and a doubled quote becomes a single one. The levels 0, 1, 2 and back to
    // 0 make the writer open a nested popup and close two blocks at once before "E&xit".
    AddMenu(model, "IDR_MAIN",
            {{"&File", "", 0, false, false, false, false},
             {"&Open\\tCtrl+O", "ID_OPEN", 1, false, false, false, true},
             {"", "", 1, true, false, false, false},
             {"&More", "", 1, false, false, false, false},
             {"Say \"\"deep\"\"", "ID_DEEP", 2, false, true, false, false},
             {"E&xit", "ID_EXIT", 0, false, false, true, false},
             {"&Help", "", 0, false, false, false, false},
             {"&About && more", "ID_ABOUT", 1, false, true, true, true}});
    // The keys cover the notations: a quoted control character, a bare letter that has to be
    // quoted in the script, a VK_ name, a quoted letter used as a virtual key, and a plain number.
    AddAccelerators(model, "IDR_MAIN",
                    {{"\"^C\"", "ID_OPEN", false, false, false, false, false},
                     {"a", "ID_EXIT", false, false, false, true, false},
                     {"VK_F1", "ID_ABOUT", true, true, false, false, true},
                     {"\"B\"", "ID_DEEP", true, false, true, true, false},
                     {"65", "ID_OPEN", true, true, true, false, false}});
    model.m_strings.SetCount(3);
    model.m_strings.SetAt(1, "IDS_HELLO", "Hello,\\tworld\\nsecond line");
    model.m_strings.SetAt(2, "IDS_QUOTE", "He said \"\"yes\"\"");
    // This entry has a plain number for its ID, so it must compile without any symbol in the
    // header.
    model.m_strings.SetAt(3, "9", "C:\\\\temp");
    model.m_strings.Dirty = true;
    model.Dirty = true;
    ASSERT_EQ(model.Save(), "");

    // The compiler runs inside the folder because the script names its header and pictures by
    // relative paths. If the change of folder fails, "&&" keeps the compiler from running and the
    // status is not zero.
    const std::string compile = "cd " + Quoted(PosixSystem::NativePath(folder.Folder())) + " && " +
                                Quoted(VELKAST_WINDRES) + " -O res -o app.res app.rc";
    ASSERT_EQ(std::system(compile.c_str()), 0) << folder.Read("app.rc");
    const testing::CompiledResources compiled = testing::ReadCompiledResources(folder.Read("app.res"));

    // An icon or cursor is compiled into separate images plus a group, and the group carries the
    // script's number; hence the types 14 and 12 are looked up. A bitmap has no group and is found
    // under type 2.
    EXPECT_TRUE(compiled.present.count({14, 1})) << "the icon group";
    EXPECT_TRUE(compiled.present.count({2, 2})) << "the bitmap";
    EXPECT_TRUE(compiled.present.count({12, 3})) << "the cursor group";

    const std::vector<CompiledMenuItem>& menu = compiled.menus.at(100);
    ASSERT_EQ(menu.size(), 8u);
    // The bit 0x80 marks the last item of a menu level. It follows from the position and not from
    // the model, so it is masked out before comparing.
    const auto item = [&](std::size_t i) {
        return std::to_string(menu[i].level) + "|" + menu[i].text + "|" + std::to_string(menu[i].id) + "|" +
               std::to_string(menu[i].flags & ~0x80);
    };
    // Each text reads level, text, ID and flags. The flags add up from 1 grayed, 2 inactive, 8
    // checked and 16 popup: the last entry is grayed, inactive and checked, giving 1 + 2 + 8 = 11.
    // Popups and the separator carry no ID and show 0.
    EXPECT_EQ(item(0), "0|&File|0|16");
    EXPECT_EQ(item(1), "1|&Open\tCtrl+O|40001|8");
    EXPECT_EQ(item(2), "1||0|0");
    EXPECT_EQ(item(3), "1|&More|0|16");
    EXPECT_EQ(item(4), "2|Say \"deep\"|40003|1");
    EXPECT_EQ(item(5), "0|E&xit|40002|2");
    EXPECT_EQ(item(6), "0|&Help|0|16");
    EXPECT_EQ(item(7), "1|&About && more|40004|11");

    const std::vector<CompiledAccel>& accel = compiled.accelerators.at(100);
    ASSERT_EQ(accel.size(), 5u);
    // In an accelerator table 0x80 marks the final record, so it is masked here as well.
    const auto entry = [&](std::size_t i) {
        return std::to_string(accel[i].flags & ~0x80) + "|" + std::to_string(accel[i].key) + "|" +
               std::to_string(accel[i].id);
    };
    // "^C" is Ctrl+C: rc stores the control character, windres the key with CONTROL.
    EXPECT_TRUE(entry(0) == "0|3|40001" || entry(0) == "9|67|40001") << entry(0);
    // Flags are 1 virtual key, 2 noinvert, 4 shift, 8 control and 16 alt. VK_F1 with control and
    // noinvert gives 1 + 8 + 2 = 11; "B" with shift and alt gives 1 + 4 + 16 = 21. The bare "a" is
    // no virtual key, so its character code 97 is stored and not the 65 of the key.
    EXPECT_EQ(entry(1), "16|97|40002");
    EXPECT_EQ(entry(2), "11|112|40004");
    EXPECT_EQ(entry(3), "21|66|40003");
    EXPECT_EQ(entry(4), "13|65|40001");

    // The strings are looked up by number: 7 and 8 are the values of the symbols, 9 was written
    // directly.
    EXPECT_EQ(compiled.strings.at(7), "Hello,\tworld\nsecond line");
    EXPECT_EQ(compiled.strings.at(8), "He said \"yes\"");
    EXPECT_EQ(compiled.strings.at(9), "C:\\temp");
}

} // namespace
} // namespace cbuilder::resources
