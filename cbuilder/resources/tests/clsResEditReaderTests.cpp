// The reader of resource scripts: the demo project's script and each shape
// of script the reader takes or refuses.
#include "clsResEdit.h"

#include "ScriptOnDisk.h"

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

using testing::ResourceTestFolder;
using LoadedScript = testing::ScriptOnDisk;

// Positions run from 1 throughout the model, so Item(1), Text(1) and Key(1) are the first ones in
// script order. Each ASSERT on a count stops the test before later lines read entries that are not
// there.
TEST(clsResEditReader, DemoProjectScript)
{
    ResourceTestFolder folder;
    folder.CopyFixture("project");
    clsResEdit model(folder.services);
    ASSERT_TRUE(model.LoadResFile(folder.Path("resource.rc")));
    EXPECT_EQ(model.FileName, folder.Path("resource.rc"));
    EXPECT_FALSE(model.Dirty);
    EXPECT_TRUE(model.LastTimeLoaded.has_value());

    ASSERT_EQ(model.m_icons.Count(), 1);
    EXPECT_EQ(model.m_icons.Item(1).Name, "IDI_MAIN");
    // A picture path comes back complete, built from the script's folder, but keeps the separator
    // the script wrote: a backslash here, a forward slash for the bitmap below.
    EXPECT_EQ(model.m_icons.Item(1).FileName, folder.Path("Res\\main.ico"));
    // The picture itself is loaded along with the script, not only its name.
    EXPECT_NE(model.m_icons.Item(1).icon(), nullptr);
    ASSERT_EQ(model.m_bitmaps.Count(), 1);
    EXPECT_EQ(model.m_bitmaps.Item(1).FileName, folder.Path("Res/tool.bmp"));
    ASSERT_EQ(model.m_cursors.Count(), 1);
    EXPECT_EQ(model.m_cursors.Item(1).Name, "IDC_HAND");

    ASSERT_EQ(model.m_menus.Count(), 2);
    const clsResMenu& main = *model.m_menus.Find("idr_main");
    EXPECT_FALSE(main.ShortStatement);
    ASSERT_EQ(main.MenuCount(), 6);
    // Texts keep the script's escapes unresolved. This literal is a backslash followed by t, not a
    // TAB character, and doubled quotes likewise stay doubled in the texts further down.
    EXPECT_EQ(main.Text(2), "&Open...\\tCtrl+O");
    EXPECT_EQ(main.ID(2), "ID_FILE_OPEN");
    // The level counts the POPUP blocks around an entry: 0 directly in the menu, 1 inside one
    // popup, 2 inside a popup within a popup.
    EXPECT_EQ(main.level(2), 1);
    EXPECT_TRUE(main.Separator(3));
    EXPECT_TRUE(main.Grayed(4));
    EXPECT_EQ(main.Text(6), "&About \"\"Demo\"\"");
    EXPECT_TRUE(main.Checked(6));

    const clsResMenu& popup = *model.m_menus.Find("IDR_POPUP");
    EXPECT_TRUE(popup.ShortStatement);
    ASSERT_EQ(popup.MenuCount(), 4);
    EXPECT_EQ(popup.Text(2), "Cu&t, then paste");
    EXPECT_EQ(popup.level(4), 2);
    EXPECT_EQ(popup.Text(4), "Say \\\"hi\\\"");
    EXPECT_TRUE(popup.Inactive(4));

    ASSERT_EQ(model.m_accel.Count(), 1);
    const clsResAccel& accel = model.m_accel.Item(1);
    ASSERT_EQ(accel.count(), 4);
    // A character key keeps its quotes as part of the key, which tells it apart from a key name
    // such as VK_F1 or a plain number such as 65.
    EXPECT_EQ(accel.Key(1), "\"^C\"");
    EXPECT_FALSE(accel.Virtual(1));
    EXPECT_EQ(accel.Key(2), "VK_F1");
    EXPECT_TRUE(accel.Virtual(2) && accel.Control(2) && accel.Noinvert(2));
    EXPECT_TRUE(accel.Alt(3));
    EXPECT_EQ(accel.Key(4), "65");
    EXPECT_TRUE(accel.Shift(4));

    ASSERT_EQ(model.m_strings.count(), 3);
    EXPECT_EQ(model.m_strings.ID(1), "IDS_HELLO");
    EXPECT_EQ(model.m_strings.Text(1), "Hello, world");
    EXPECT_EQ(model.m_strings.ID(2), "IDS_TABBED");
    EXPECT_EQ(model.m_strings.Text(2), "Name:\\tValue");
    EXPECT_EQ(model.m_strings.Text(3), "He said \"\"yes\"\"");

    EXPECT_TRUE(model.m_includes.AlreadyIncluded);
    EXPECT_EQ(model.m_includes.FileName, "resource.h");
    EXPECT_EQ(model.m_includes.count(), 16);
}

TEST(clsResEditReader, LineEndsAndByteOrderMark)
{
    // Each '|' is replaced by the line end under test. One body therefore gives six scripts: three
    // kinds of line end, each with and without the three-byte UTF-8 mark in front.
    const std::string body = "IDR_M MENU DISCARDABLE|BEGIN|MENUITEM \"A\", ID_A|END|STRINGTABLE|BEGIN|IDS_A \"a\"|END";
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        std::string text;
        for (char c : body)
            text += c == '|' ? end : std::string(1, c);
        for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF")}) {
            LoadedScript script;
            ASSERT_TRUE(script.Load(prefix + text)) << script.model.LastLoadError().reason;
            EXPECT_EQ(script.model.m_menus.Count(), 1);
            EXPECT_EQ(script.model.m_strings.count(), 1);
        }
    }
}

TEST(clsResEditReader, RefusesUtf16AndMissingFiles)
{
    LoadedScript script;
    // The length is given because the text holds zero bytes: without it the string would end after
    // the third byte. FF FE is the little-endian UTF-16 mark.
    EXPECT_FALSE(script.Load(std::string("\xFF\xFE" "I\0D\0", 6)));
    EXPECT_NE(script.model.LastLoadError().reason.find("UTF-16"), std::string::npos);
    // A refused script leaves no file name behind, which also keeps a later Save from writing over
    // that file.
    EXPECT_EQ(script.model.FileName, "");
    EXPECT_FALSE(script.model.LoadResFile(script.folder.Path("none.rc")));
    EXPECT_EQ(script.model.LastLoadError().line, 0);
}

TEST(clsResEditReader, StatementShapes)
{
    struct Case {
        const char* name;
        const char* text;
        int menus;
        int entries;   // of the first menu
        int accel;
    };
    // The memory options and the space before the opener are free, and { } serve as well as BEGIN
    // and END, but the keyword must be in upper case. Statements the model has no place for are
    // not errors: they load, and add nothing to the menus or accelerators.
    const Case cases[] = {
        {"three-word menu", "M MENU DISCARDABLE\nBEGIN\nMENUITEM \"A\",ID_A\nEND\n", 1, 1, 0},
        {"two-word menu", "M MENU\nBEGIN\nMENUITEM \"A\",ID_A\nEND\n", 1, 1, 0},
        {"opener on the statement", "M MENU {\n  MENUITEM \"A\",ID_A\n}\n", 1, 1, 0},
        {"options before the opener",
         "M MENU\nLANGUAGE 9, 1\n// note\n\nCHARACTERISTICS 2\nVERSION 3\nDISCARDABLE\n  BEGIN // opens\n"
         "MENUITEM \"A\",ID_A\n  END // closes\n",
         1, 1, 0},
        {"lower case is not a menu", "M menu DISCARDABLE\nBEGIN\nEND\n", 0, 0, 0},
        {"comment line", "// M MENU DISCARDABLE\n", 0, 0, 0},
        {"block comment over lines", "/*\nM MENU DISCARDABLE\nBEGIN\n*/\n", 0, 0, 0},
        {"item continued on the next line", "M MENU\nBEGIN\nMENUITEM \"A\",\n  ID_A, GRAYED\nEND\n", 1, 1, 0},
        {"MENUEX stays text", "M MENUEX\nBEGIN\nMENUITEM \"A\", 1, MFT_STRING\nEND\n", 0, 0, 0},
        {"two-word accelerators", "T ACCELERATORS\n{\n\"a\", ID_A\n VK_F2, ID_B, VIRTKEY\n}\n", 0, 0, 1},
        {"dialog and version blocks stay text",
         "D DIALOG 0,0,10,10\nBEGIN\nICON IDI_X, -1, 0,0,0,0\nEND\n1 VERSIONINFO\nBEGIN\nEND\n"
         "1 TEXTINCLUDE\nBEGIN\n\"#include \"\"x.h\"\"\\0\"\nEND\n1 RCDATA\nBEGIN\n1\nEND\nX MYTYPE \"x.bin\"\n",
         0, 0, 0},
    };
    for (const Case& c : cases) {
        LoadedScript script;
        // Each case has to load, also those expected to give no resources; the case name tells
        // which row failed.
        ASSERT_TRUE(script.Load(c.text)) << c.name << ": " << script.model.LastLoadError().reason;
        EXPECT_EQ(script.model.m_menus.Count(), c.menus) << c.name;
        // Rows without a menu have no Item(1) to ask, so their entry count is not looked at.
        if (c.menus > 0)
            EXPECT_EQ(script.model.m_menus.Item(1).MenuCount(), c.entries) << c.name;
        EXPECT_EQ(script.model.m_accel.Count(), c.accel) << c.name;
    }
}

TEST(clsResEditReader, AcceleratorLines)
{
    LoadedScript script;
    // Five lines between BEGIN and END make three entries: the second line only adds options to
    // the first entry, and the comma that ends "VK_F5," carries the entry on to the next line.
    ASSERT_TRUE(script.Load("T ACCELERATORS DISCARDABLE\nBEGIN\n\"a\", ID_A\nVIRTKEY, SHIFT\n\",\", ID_C, ASCII\n"
                            "VK_F5,\n  ID_F5, VIRTKEY, ALT\nEND\n"));
    const clsResAccel& table = script.model.m_accel.Item(1);
    // An entry without a type is an entry; a line of option words alone
    // gives them to the entry before it.
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table.Key(1), "\"a\"");
    EXPECT_TRUE(table.Virtual(1) && table.Shift(1));
    // The comma inside the quotes is the key itself and does not separate fields.
    EXPECT_EQ(table.Key(2), "\",\"");
    EXPECT_FALSE(table.Virtual(2));
    EXPECT_EQ(table.Key(3), "VK_F5");
    EXPECT_EQ(table.ID(3), "ID_F5");
    EXPECT_TRUE(table.Alt(3));
}

TEST(clsResEditReader, StringTableShapes)
{
    LoadedScript script;
    // The comma after an ID is optional, the text may follow on the next line, and comments may
    // stand alone or after an entry. The last table carries its LANGUAGE between the statement and
    // BEGIN, where it counts for that table.
    ASSERT_TRUE(script.Load("STRINGTABLE\n{\n  // comment\n  IDS_A, \"a,  b\"\n  IDS_B\n    \"on the next line\"\n"
                            "  3 \"three\" // trailing\n}\n"
                            "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\nSTRINGTABLE\nBEGIN\nIDS_A \"de\"\nEND\n"
                            "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\nSTRINGTABLE\nBEGIN\nIDS_C \"c\"\nEND\n"
                            "STRINGTABLE\nLANGUAGE LANG_GERMAN, SUBLANG_GERMAN\nBEGIN\nIDS_D \"d\"\nEND\n"));
    // Tables of another language than the first one's stay plain text.
    const clsResString& strings = script.model.m_strings;
    // Only the first table counts: IDS_A, IDS_B and 3. It stands before any LANGUAGE statement,
    // and even the neutral language is different from that, so IDS_C is left out like the German
    // entries.
    ASSERT_EQ(strings.count(), 3);
    EXPECT_EQ(strings.ID(1), "IDS_A");
    // Commas and repeated blanks inside the quotes belong to the text.
    EXPECT_EQ(strings.Text(1), "a,  b");
    EXPECT_EQ(strings.Text(2), "on the next line");
    EXPECT_EQ(strings.ID(3), "3");
}

TEST(clsResEditReader, PicturesIncludesAndDuplicates)
{
    LoadedScript script;
    script.folder.Write("sym.h", "#define IDI_A 1\n");
    // The file exists but holds no picture, so IDI_C fails for its content while IDI_B fails for a
    // missing file.
    script.folder.Write("Res\\text.ico", "not an icon");
    // Six ICON lines leave three icons. idi_a repeats IDI_A in other letter case, IDI_B and IDI_C
    // have no usable file, and IDI_A, IDI_D and IDI_E remain. Of the includes, windows.h and
    // nothere.h are passed over and sym.h, which defines a symbol, becomes the header.
    ASSERT_TRUE(script.Load("#include <windows.h>\n#include \"nothere.h\"\n#include \"sym.h\" // symbols\n"
                            "#include \"other.h\"\n"
                            "IDI_A ICON DISCARDABLE \"Res\\\\main.ico\"\n"
                            "idi_a ICON \"Res\\\\main.ico\"\n"
                            "IDI_B ICON \"Res\\\\missing.ico\"\n"
                            "IDI_C ICON \"Res\\\\text.ico\"\n"
                            "IDI_D ICON \"Res\\\\\\\\main.ico\"\n"
                            "IDI_E ICON " + script.folder.Path("Res\\main.ico") + "\n"
                            "IDC_A CURSOR \"Res\\\\main.ico\"\n"
                            "M MENU DISCARDABLE\nBEGIN\nMENUITEM \"A\",ID_A\nEND\n"
                            "m MENU DISCARDABLE\nBEGIN\nPOPUP \"Other language\"\nBEGIN\nMENUITEM \"B\",ID_B\nEND\nEND\n"));
    const clsResEdit& model = script.model;
    ASSERT_EQ(model.m_icons.Count(), 3);
    EXPECT_EQ(model.m_icons.Item(2).Name, "IDI_D");
    // The script has four backslashes in a row here; they shrink to a single separator in the
    // path.
    EXPECT_EQ(model.m_icons.Item(2).FileName, script.folder.Path("Res\\main.ico"));
    EXPECT_EQ(model.m_icons.Item(3).FileName, script.folder.Path("Res\\main.ico"));
    // An icon file named by a CURSOR statement is not taken as a cursor.
    EXPECT_EQ(model.m_cursors.Count(), 0);
    ASSERT_EQ(model.m_menus.Count(), 1);
    // The first of two menus with the same name wins. The second, m, would have given two entries,
    // its popup and B.
    EXPECT_EQ(model.m_menus.Item(1).MenuCount(), 1);
    EXPECT_EQ(model.m_includes.FileName, "sym.h");
    EXPECT_TRUE(model.m_includes.AlreadyIncluded);
}

TEST(clsResEditReader, RefusedBlocksGiveTheirLine)
{
    struct Case {
        std::string text;
        int line;
        const char* reason;
    };
    std::string deep = "M MENU\nBEGIN\n";
    for (int i = 0; i < 70; ++i)
        deep += "POPUP \"p\"\nBEGIN\n";
    std::string manyAccel = "T ACCELERATORS\nBEGIN\n";
    for (int i = 0; i < 4097; ++i)
        manyAccel += "\"a\", ID_A, ASCII\n";
    std::string manyStrings = "STRINGTABLE\nBEGIN\n";
    for (int i = 0; i < 4097; ++i)
        manyStrings += std::to_string(i) + " \"s\"\n";
    // A missing BEGIN or END is reported on the line of the statement that needs it, a bad entry
    // on its own line. In the third row the BEGIN of the dialog must not be taken for the one the
    // accelerator table lacks.
    const Case cases[] = {
        {"// x\nM MENU DISCARDABLE\nMENUITEM \"A\", ID_A\nEND\n", 2, "No BEGIN"},
        {"M MENU DISCARDABLE\nBEGIN\nMENUITEM \"A\", ID_A\n", 1, "No END"},
        {"T ACCELERATORS\n\nX DIALOG 0,0,1,1\nBEGIN\nEND\n", 1, "No BEGIN"},
        {"T ACCELERATORS\nBEGIN\n\"a\", ID_A\nBEGIN\nEND\n", 4, "A block opens"},
        {"\n\nSTRINGTABLE\nBEGIN\n1 \"a\"\n", 3, "No END"},
        {deep, 130, "deeper than 64"},
        {"M MENU\nBEGIN\nMENUITEM \"A\", ID_A\nBEGIN\nEND\nEND\n", 4, "after no POPUP"},
        {"M MENU\nBEGIN\nMENUITEM A, ID_A\nEND\n", 3, "not one quoted text"},
        {"M MENU\nBEGIN\nMENUITEM \"A\", ID_\"A\"\nEND\n", 3, "ID holds a quote"},
        {"T ACCELERATORS\nBEGIN\n\"a\"b, ID_A\nEND\n", 3, "not one word"},
        {"STRINGTABLE\nBEGIN\n\"x\"\nEND\n", 3, "has no ID"},
        {"STRINGTABLE\nBEGIN\n1 \"a\" \"b\"\nEND\n", 3, "not an ID and a quoted text"},
        {"M MENU\nBEGIN\nMENUITEM \"A\", ID_A\nEND /* comment\nIDI_X ICON \"x.ico\" */\n", 4, "runs on"},
        {manyAccel, 4099, "more than 4096"},
        {manyStrings, 4099, "more than 4096"},
    };
    for (const Case& c : cases) {
        LoadedScript script;
        EXPECT_FALSE(script.Load(c.text));
        const ResourceLoadError& error = script.model.LastLoadError();
        EXPECT_EQ(error.line, c.line) << c.reason;
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        // A refusal leaves nothing half read: resources taken before the bad line must not stay in
        // the model.
        EXPECT_EQ(script.model.m_menus.Count() + script.model.m_accel.Count() + script.model.m_strings.count(), 0);
        EXPECT_EQ(script.model.FileName, "");
        // Nothing is written back from a refused script.
        script.model.Dirty = true;
        EXPECT_EQ(script.model.Save(), "Empty file name!");
    }
}

TEST(clsResEditReader, MenuOf32767EntriesAndNoMore)
{
    // END is left off so that the same text can be closed at the limit or given one entry more.
    std::string text = "M MENU\nBEGIN\n";
    for (int i = 0; i < 32767; ++i)
        text += "MENUITEM \"A\", ID_A\n";
    LoadedScript script;
    ASSERT_TRUE(script.Load(text + "END\n"));
    EXPECT_EQ(script.model.m_menus.Item(1).MenuCount(), 32767);
    LoadedScript over;
    EXPECT_FALSE(over.Load(text + "MENUITEM \"B\", ID_B\nEND\n"));
    EXPECT_EQ(over.model.LastLoadError().line, 32770);
}

} // namespace
} // namespace cbuilder::resources
