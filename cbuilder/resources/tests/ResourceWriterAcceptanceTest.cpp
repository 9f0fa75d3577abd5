// The writer's acceptance under Wine: a model of every kind of resource,
// every resource regenerated and a new symbol and string added, saved and
// compiled by "rc /fo" through the tool bridge; the compiled resources, read
// through the platform (menus by LoadMenuIndirect, accelerator and string
// records as the system keeps them), equal the model.
#include "OlePictures.h"
#include "ResourceNumber.h"
#include "clsResEdit.h"

#include "BuilderFixture.h"
#include "WindowsSystem.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "Programs.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace cbuilder::resources {
namespace {

using velkast::com::AnsiFromWide;
using velkast::com::WideFromAnsi;

class FolderProject : public ResourceProject {
public:
    explicit FolderProject(const std::string& folder) : folder_(folder) {}
    std::string ProjectFolder() override { return folder_; }
    bool AddHeaderFile(const std::string&) override { return false; }
    void SaveProject() override {}
    void CreateSTDAFXFile() override {}

private:
    const std::string& folder_;
};

// One resource of a compiled resource file: type and name as ordinals.
using ResourceKey = std::pair<WORD, WORD>;

// The resources of a compiled resource file (.res) by type and name; names
// given as strings are left out.
std::map<ResourceKey, std::string> ReadCompiledResources(const std::string& bytes)
{
    std::map<ResourceKey, std::string> resources;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        DWORD dataSize = 0;
        DWORD headerSize = 0;
        std::memcpy(&dataSize, bytes.data() + at, 4);
        std::memcpy(&headerSize, bytes.data() + at + 4, 4);
        WORD ordinals[4] = {};
        std::memcpy(ordinals, bytes.data() + at + 8, sizeof ordinals);
        if (ordinals[0] == 0xFFFF && ordinals[2] == 0xFFFF)
            resources[{ordinals[1], ordinals[3]}] = bytes.substr(at + headerSize, dataSize);
        at += headerSize + ((dataSize + 3) & ~3u);
    }
    return resources;
}

// A menu entry as the script writes it and as the compiled menu gives it.
struct MenuEntry {
    int level;
    std::wstring text;
    UINT id;
    bool separator, grayed, inactive, checked;
    bool operator==(const MenuEntry&) const = default;
};

void PrintTo(const MenuEntry& entry, std::ostream* out)
{
    *out << entry.level << " \"" << AnsiFromWide(entry.text) << "\" " << entry.id << " " << entry.separator
         << entry.grayed << entry.inactive << entry.checked;
}

void WalkMenu(HMENU menu, int level, std::vector<MenuEntry>& entries)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        HMENU popup = GetSubMenu(menu, position);
        // A separator's state is the system's, not the script's.
        const bool separator = (state & MF_SEPARATOR) != 0;
        entries.push_back({level, text, popup ? 0 : GetMenuItemID(menu, position), separator,
                           !separator && (state & MF_GRAYED) != 0,
                           !separator && (state & (MF_GRAYED | MF_DISABLED)) == MF_DISABLED,
                           (state & MF_CHECKED) != 0});
        if (popup)
            WalkMenu(popup, level + 1, entries);
    }
}

// A text between a script's quotes as the compiler stores it.
std::wstring ScriptText(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            plain += '"';
            ++i;
        } else if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            plain += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            plain += text[i];
        }
    }
    return WideFromAnsi(plain);
}

class ResourceWriterAcceptance : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = AnsiFromWide(velkast::testing::MakeTemporaryFolder(L"resource-writer")) + "\\";
        win::testing::CopyFolder(std::string(RESOURCE_TEST_DATA) + "\\everything", folder_);
        win::testing::CopyFolder(std::string(RESOURCE_TEST_DATA) + "\\project\\Res", folder_ + "Res");
        DeleteFileA((folder_ + "out.res").c_str());
    }

    // The symbol's value, or the number the ID is.
    UINT Value(const std::string& id) const
    {
        const clsResIncludes& symbols = model_.m_includes;
        for (std::int32_t index = 1; index <= symbols.count(); ++index)
            if (symbols.ID(index) == id)
                return static_cast<UINT>(*ResourceNumberValue(symbols.value(index)));
        return static_cast<UINT>(ResourceNumberValue(id).value_or(-1));
    }

    velkast::testing::ComApartment apartment_;
    std::string folder_;
    win::WindowsSystem os_;
    OlePictureLoader pictures_{os_};
    FolderProject project_{folder_};
    clsResEdit model_{ResourceServices{os_, project_, pictures_}};
};

TEST_F(ResourceWriterAcceptance, ASavedModelCompilesToTheResourcesItHolds)
{
    ASSERT_TRUE(model_.LoadResFile(folder_ + "resource.rc")) << model_.LastLoadError().reason;
    ASSERT_EQ(model_.m_menus.Count(), 1);
    ASSERT_EQ(model_.m_accel.Count(), 1);
    ASSERT_EQ(model_.m_accel.Item(1).count(), 5);
    ASSERT_EQ(model_.m_icons.Count() + model_.m_bitmaps.Count() + model_.m_cursors.Count(), 3);
    model_.m_icons.ForEach([](clsResIcon& icon) { icon.Dirty = true; });
    model_.m_bitmaps.ForEach([](clsResBitmap& bitmap) { bitmap.Dirty = true; });
    model_.m_cursors.ForEach([](clsResCursor& cursor) { cursor.Dirty = true; });
    model_.m_menus.ForEach([](clsResMenu& menu) { menu.Dirty = true; });
    model_.m_accel.ForEach([](clsResAccel& table) { table.Dirty = true; });
    clsResIncludes& symbols = model_.m_includes;
    const std::int32_t symbol = symbols.count() + 1;
    symbols.SetCount(symbol);
    symbols.SetAt(symbol, "IDS_NEW", "300");
    symbols.Dirty = true;
    clsResString& strings = model_.m_strings;
    const std::int32_t string = strings.count() + 1;
    strings.SetCount(string);
    strings.SetAt(string, "IDS_NEW", "new \\\"quoted\\\" and \"\"doubled\"\"");
    strings.Dirty = true;
    model_.Dirty = true;
    ASSERT_EQ(model_.Save(), "");

    const auto run = velkast::testing::RunCapturingOutput(
        velkast::testing::QuoteArgument(WideFromAnsi(win::testing::toolsFolder + "\\rc.exe")) +
            L" /fo out.res resource.rc",
        WideFromAnsi(folder_));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(folder_ + "out.res", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::map<ResourceKey, std::string> compiled = ReadCompiledResources(bytes.str());

    // Pictures: the icon and cursor groups and the bitmap under their numbers.
    EXPECT_TRUE(compiled.count({14, static_cast<WORD>(Value("IDI_MAIN"))}));
    EXPECT_TRUE(compiled.count({2, static_cast<WORD>(Value("IDB_TOOL"))}));
    EXPECT_TRUE(compiled.count({12, static_cast<WORD>(Value("IDC_HAND"))}));

    // The menu, entry by entry.
    const clsResMenu& menu = model_.m_menus.Item(1);
    auto menuData = compiled.find({4, static_cast<WORD>(Value(menu.menuID))});
    ASSERT_NE(menuData, compiled.end());
    HMENU loaded = LoadMenuIndirectW(menuData->second.data());
    ASSERT_TRUE(loaded);
    std::vector<MenuEntry> fromPlatform;
    WalkMenu(loaded, 0, fromPlatform);
    DestroyMenu(loaded);
    std::vector<MenuEntry> fromModel;
    for (std::int16_t index = 1; index <= menu.MenuCount(); ++index) {
        const bool popup = index < menu.MenuCount() && menu.level(index + 1) > menu.level(index);
        fromModel.push_back({menu.level(index), ScriptText(menu.Text(index)),
                             popup || menu.Separator(index) ? 0 : Value(menu.ID(index)), menu.Separator(index),
                             menu.Grayed(index), menu.Inactive(index), menu.Checked(index)});
    }
    EXPECT_EQ(fromPlatform, fromModel);

    // The accelerators: flags, key and command of each record.
    const clsResAccel& table = model_.m_accel.Item(1);
    auto accelData = compiled.find({9, static_cast<WORD>(Value(table.Name))});
    ASSERT_NE(accelData, compiled.end());
    ASSERT_EQ(accelData->second.size(), 8u * table.count());
    const std::map<std::string, WORD> keys = {{"\"^O\"", 'O' - '@'}, {"\"a\"", 'a'}, {"VK_F1", VK_F1},
                                              {"VK_DELETE", VK_DELETE}, {"66", 66}};
    for (std::int32_t index = 1; index <= table.count(); ++index) {
        WORD record[4];
        std::memcpy(record, accelData->second.data() + 8 * (index - 1), sizeof record);
        // windres keeps a control character ("^O") as CONTROL with the
        // letter's virtual key, where rc keeps its character code: the same key.
        if (table.Key(index).rfind("\"^", 0) == 0 && (record[0] & (FVIRTKEY | FCONTROL)) == (FVIRTKEY | FCONTROL)) {
            record[0] &= ~(FVIRTKEY | FCONTROL);
            record[1] -= '@';
        }
        const WORD flags = (table.Virtual(index) ? FVIRTKEY : 0) | (table.Noinvert(index) ? FNOINVERT : 0) |
                           (table.Shift(index) ? FSHIFT : 0) | (table.Control(index) ? FCONTROL : 0) |
                           (table.Alt(index) ? FALT : 0) | (index == table.count() ? 0x80 : 0);
        EXPECT_EQ(record[0], flags) << index;
        EXPECT_EQ(record[1], keys.at(table.Key(index))) << table.Key(index);
        EXPECT_EQ(record[2], Value(table.ID(index))) << index;
    }

    // The strings, each in its block of sixteen.
    for (std::int32_t index = 1; index <= strings.count(); ++index) {
        const UINT id = Value(strings.ID(index));
        auto block = compiled.find({6, static_cast<WORD>(id / 16 + 1)});
        ASSERT_NE(block, compiled.end()) << strings.ID(index);
        const auto* text = reinterpret_cast<const wchar_t*>(block->second.data());
        for (UINT skip = 0; skip < id % 16; ++skip)
            text += 1 + *text;
        EXPECT_EQ(std::wstring(text + 1, *text), ScriptText(strings.Text(index))) << strings.ID(index);
    }
}

} // namespace
} // namespace cbuilder::resources
