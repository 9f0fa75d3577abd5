// The writer of resource scripts: what it copies, regenerates, drops and
// adds, where new resources go, the symbol header, and failures that leave
// both files as they were.
#include "clsResEdit.h"

#include "ResourceModelDump.h"
#include "ScriptOnDisk.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace cbuilder::resources {
namespace {

using testing::DumpModel;
using testing::MarkEverythingDirty;
using testing::ResourceTestFolder;
using testing::ScriptOnDisk;

// Gives the demo script as raw bytes, line ends included. The text is a copy, so it stays valid
// after the temporary folder object is gone.
std::string Demo()
{
    ResourceTestFolder data;
    data.CopyFixture("project/resource.rc");
    return data.Read("resource.rc");
}

TEST(clsResEditWriter, CleanModelTouchesNothing)
{
    ScriptOnDisk script;
    ASSERT_TRUE(script.Load("IDR_M MENU\nBEGIN\nEND\n"));
    const auto path = PosixSystem::NativePath(script.folder.Path("test.rc"));
    // The file is given a write time no real save would produce, so that even a rewrite with
    // identical bytes would be noticed.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type{});
    // A mark on one resource is not enough: while the model's own Dirty is false, Save reports
    // success and leaves the file alone.
    script.model.m_menus.Item(1).Dirty = true;
    EXPECT_EQ(script.model.Save(), "");
    EXPECT_EQ(std::filesystem::last_write_time(path), std::filesystem::file_time_type{});
}

TEST(clsResEditWriter, OnlyTheModelDirtyGivesTheSameBytes)
{
    const std::string demo = Demo();
    // Dropping one half of each CR LF pair gives the same script with LF ends and with CR ends.
    std::string lf, cr;
    for (char c : demo)
        if (c != '\r')
            lf += c;
    for (char c : demo)
        if (c != '\n')
            cr += c;
    // Beside the three kinds of line end, the shapes cover a UTF-8 mark and two scripts whose last
    // line has no end. None of these may be normalised when no resource in the script has changed.
    const std::string shapes[] = {demo, lf, cr, "\xEF\xBB\xBF" + demo, lf.substr(0, lf.size() - 1),
                                  "STRINGTABLE\r\nBEGIN\r\n1 \"a\"\r\nEND"};
    for (const std::string& text : shapes) {
        ScriptOnDisk script;
        script.folder.CopyFixture("project");
        ASSERT_TRUE(script.Load(text));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole scripts.
        EXPECT_TRUE(script.SaveAndRead() == text);
    }
}

TEST(clsResEditWriter, EditedIconChangesItsLineOnly)
{
    ScriptOnDisk script;
    script.folder.CopyFixture("project");
    const std::string demo = Demo();
    ASSERT_TRUE(script.Load(demo, "resource.rc"));
    script.model.m_icons.Item(1).Dirty = true;
    std::string expected = demo;
    // The demo line already has the form the writer gives, TABs included, so the path is the only
    // part that can differ after the save.
    const std::string old = "IDI_MAIN\tICON DISCARDABLE\t\"Res\\\\main.ico\"";
    // Without this check a changed fixture would make the replace below throw, since find would
    // return npos as its position.
    ASSERT_NE(expected.find(old), std::string::npos);
    // The path relative to the project folder, its letter case kept.
    script.model.m_icons.Item(1).FileName = script.folder.Path("Res\\Main.ico");
    expected.replace(expected.find(old), old.size(), "IDI_MAIN\tICON DISCARDABLE\t\"Res\\\\Main.ico\"");
    EXPECT_EQ(script.SaveAndRead("resource.rc"), expected);
}

TEST(clsResEditWriter, PicturesRelativeToTheProjectFolder)
{
    ScriptOnDisk script;
    script.folder.CopyFixture("project/Res", "scripts/Res");
    script.folder.Write("scripts\\a.rc", "IDC_HAND CURSOR \"Res\\\\hand.cur\"\nIDB_T BITMAP \"Res/tool.bmp\"\n");
    // The script is in a subfolder of the project. Its picture paths are read from the script's
    // own folder but written from the project folder, so Res\\hand.cur becomes
    // scripts\\Res\\hand.cur. Separators that were already in the path stay as they were, hence
    // the slash before tool.bmp.
    ASSERT_TRUE(script.model.LoadResFile(script.folder.Path("scripts\\a.rc")));
    script.model.m_cursors.Item(1).Dirty = true;
    script.model.m_bitmaps.Item(1).Dirty = true;
    EXPECT_EQ(script.SaveAndRead("scripts\\a.rc"),
              "IDC_HAND\tCURSOR DISCARDABLE\t\"scripts\\\\Res\\\\hand.cur\"\n"
              "IDB_T\tBITMAP DISCARDABLE\t\"scripts\\\\Res/tool.bmp\"\n");
}

TEST(clsResEditWriter, DeletedAndRegeneratedBlocks)
{
    ScriptOnDisk script;
    ASSERT_TRUE(script.Load("// top\nM MENU\n{\n  MENUITEM \"A\", ID_A\n}\n// between\n"
                            "T ACCELERATORS\nBEGIN\n\"a\", ID_A\nEND\n// end"));
    // Only the block itself goes; the comment lines before and after it stay, and no empty line is
    // left in its place.
    script.model.m_menus.Item(1).Deleted = true;
    clsResAccel& table = script.model.m_accel.Item(1);
    table.Dirty = true;
    // Growing the count keeps entry 1 and makes room for entry 2. Entry 1 was read without a type
    // and is written back with ASCII spelled out.
    table.SetCount(2);
    table.SetKey(2, "VK_F3");
    table.SetID(2, "ID_F3");
    table.SetVirtual(2, true);
    // The two-word statement is written back as two words.
    EXPECT_EQ(script.SaveAndRead(), "// top\n// between\nT ACCELERATORS\nBEGIN\n\"a\"\t,ID_A,ASCII\n"
                                    "VK_F3\t,ID_F3,VIRTKEY\nEND\n// end");
}

TEST(clsResEditWriter, WhereNewResourcesGo)
{
    struct Case {
        const char* name;
        const char* script;
        const char* expected;
    };
    // The rows follow the order in which a place is looked for: after the last block the model
    // holds, else after the last //]] line, else at the end of the script. New text takes the
    // script's line ends, and CR LF when the script is empty.
    const Case cases[] = {
        {"after the last tagged block",
         "STRINGTABLE\nBEGIN\n1 \"a\"\nEND\n// tail\n",
         "STRINGTABLE\nBEGIN\n1 \"a\"\nEND\nNEW ACCELERATORS PRELOAD MOVEABLE PURE\nBEGIN\n\"n\"\t,ID_N,ASCII\nEND\n"
         "// tail\n"},
        {"after the last marker close",
         "//[[ Form\nF FORM \"f.form\"\n//]]\n// tail\n",
         "//[[ Form\nF FORM \"f.form\"\n//]]\nNEW ACCELERATORS PRELOAD MOVEABLE PURE\nBEGIN\n\"n\"\t,ID_N,ASCII\nEND\n"
         "// tail\n"},
        {"after the last line, given an end",
         "D DIALOG 0,0,1,1\nBEGIN\nEND",
         "D DIALOG 0,0,1,1\nBEGIN\nEND\nNEW ACCELERATORS PRELOAD MOVEABLE PURE\nBEGIN\n\"n\"\t,ID_N,ASCII\nEND\n"},
        {"an empty script", "", "NEW ACCELERATORS PRELOAD MOVEABLE PURE\r\nBEGIN\r\n\"n\"\t,ID_N,ASCII\r\nEND\r\n"},
    };
    for (const Case& c : cases) {
        ScriptOnDisk script;
        ASSERT_TRUE(script.Load(c.script));
        auto table = std::make_unique<clsResAccel>();
        table->Name = "NEW";
        table->SetCount(1);
        // The key is set without quotes and the writer adds them, because the entry is not a
        // virtual key. VK_F3 in the test above is marked virtual and stays bare.
        table->SetKey(1, "n");
        table->SetID(1, "ID_N");
        table->Dirty = true;
        // The model takes over the table here and the local pointer is empty afterwards, so
        // everything has to be set before this line.
        script.model.m_accel.Add(std::move(table), "NEW");
        EXPECT_EQ(script.SaveAndRead(), c.expected) << c.name;
    }
}

TEST(clsResEditWriter, EmptyLineAfterARegeneratedBlockWithCREnds)
{
    ScriptOnDisk script;
    // The ends are mixed on purpose: CR up to the MENUITEM line, CR LF after END, then an empty
    // line with LF alone. The regenerated lines use CR, but END must keep its CR LF or the empty
    // line would vanish.
    ASSERT_TRUE(script.Load("X\rM MENU\rBEGIN\rMENUITEM \"A\", ID_A\rEND\r\n\nY\n"));
    script.model.m_menus.Item(1).Dirty = true;
    // The block's last CR would join the empty line's LF into one line end.
    const std::string saved = script.SaveAndRead();
    EXPECT_EQ(saved, "X\rM\tMENU\rBEGIN\rMENUITEM \"A\",ID_A\rEND\r\n\nY\n");
    ASSERT_TRUE(script.model.LoadResFile(script.folder.Path("test.rc")));
    script.model.m_menus.Item(1).Dirty = true;
    // Loading and saving the result again must not change it; a line end lost in each round would
    // show up here.
    EXPECT_EQ(script.SaveAndRead(), saved);
}

TEST(clsResEditWriter, StringTablesJoinOnceRegenerated)
{
    ScriptOnDisk script;
    ASSERT_TRUE(script.Load("STRINGTABLE\nBEGIN\n1 \"a\"\nEND\nX\nSTRINGTABLE\nBEGIN\n2 \"b\"\nEND\nM MENU\nBEGIN\nEND\nY\n"));
    script.model.m_strings.Dirty = true;
    // Both tables are read into one list, so entry 2 is the string from the second block.
    script.model.m_strings.SetText(2, "B");
    const std::string once = script.SaveAndRead();
    // The joined table takes the place of the first block and the second block disappears, while X
    // between them stays.
    EXPECT_EQ(once, "STRINGTABLE PRELOAD DISCARDABLE\nBEGIN\n1\t\"a\"\n2\t\"B\"\nEND\nX\nM MENU\nBEGIN\nEND\nY\n");
    // A later save of the same model writes the table at the insertion point.
    EXPECT_EQ(script.SaveAndRead(), "X\nM MENU\nBEGIN\nEND\nSTRINGTABLE PRELOAD DISCARDABLE\nBEGIN\n1\t\"a\"\n"
                                    "2\t\"B\"\nEND\nY\n");
}

TEST(clsResEditWriter, MenuVerificationRefusesTheSave)
{
    ScriptOnDisk script;
    ASSERT_TRUE(script.Load("M MENU\nBEGIN\nMENUITEM \"A\", ID_A\nEND\n"));
    clsResMenu& menu = script.model.m_menus.Item(1);
    // A first entry must be at level 0, so level 1 makes the menu invalid.
    menu.Setlevel(1, 1);
    menu.Dirty = true;
    script.model.Dirty = true;
    EXPECT_EQ(script.model.Save(),
              "Error while verifying menu 'M'\r\nInvalid menu level for entry 'A' (first menu item)");
    // The model stays dirty after a refusal, so the edits are still due to be saved once the menu
    // is put right.
    EXPECT_TRUE(script.model.Dirty);
    EXPECT_EQ(script.folder.Read("test.rc"), "M MENU\nBEGIN\nMENUITEM \"A\", ID_A\nEND\n");
    script.model.FileName = "";
    // The menu is still invalid at this point, so this answer shows that the file name is checked
    // before the menus.
    EXPECT_EQ(script.model.Save(), "Empty file name!");
}

TEST(clsResEditWriter, NewSymbolsIncludeTheHeaderAndJoinTheProjectOnce)
{
    ScriptOnDisk script;
    ASSERT_TRUE(script.Load("// script\r\nM MENU\r\nBEGIN\r\nEND\r\n"));
    clsResIncludes& header = script.model.m_includes;
    header.FileName = "resource.h";
    header.SetCount(2);
    header.SetAt(1, "ID_A", "100");
    // A symbol named by a number cannot be a #define, so this entry is held in the table but left
    // out of the header.
    header.SetAt(2, "7", "8");
    header.Dirty = true;
    EXPECT_EQ(script.SaveAndRead(), "#include \"resource.h\"\r\n// script\r\nM MENU\r\nBEGIN\r\nEND\r\n");
    EXPECT_EQ(script.folder.Read("resource.h"), "#define ID_A\t100\r\n");
    // The second save finds the include in place and does not add another. The counts below cover
    // both saves together, so the project is told about the header just once.
    EXPECT_EQ(script.SaveAndRead(), "#include \"resource.h\"\r\n// script\r\nM MENU\r\nBEGIN\r\nEND\r\n");
    EXPECT_EQ(script.folder.project.headersAdded, std::vector<std::string>{script.folder.Path("resource.h")});
    EXPECT_EQ(script.folder.project.projectSaves, 1);
    EXPECT_EQ(script.folder.project.stdafxWrites, 1);
}

TEST(clsResEditWriter, HeaderGoesBackWhereItWasRead)
{
    ScriptOnDisk script;
    script.folder.Write("inc\\res.h", "#define ID_A 1\n");
    // The script spells the path with a doubled backslash, which stands for one separator in the
    // file name.
    ASSERT_TRUE(script.Load("#include \"inc\\\\res.h\"\nX\n"));
    ASSERT_EQ(script.model.m_includes.count(), 1);
    script.model.m_includes.Setvalue(1, "2");
    script.model.m_includes.Dirty = true;
    // The script already includes the header, so its text stays as it was and only the header is
    // rewritten.
    EXPECT_EQ(script.SaveAndRead(), "#include \"inc\\\\res.h\"\nX\n");
    EXPECT_EQ(script.folder.Read("inc\\res.h"), "#define ID_A\t2\n");
    EXPECT_EQ(script.folder.Read("res.h"), "<missing>");
}

TEST(clsResEditWriter, ForeignHeaderIsNotReplaced)
{
    ScriptOnDisk script;
    script.folder.Write("resource.h", "// not ours\n");
    ASSERT_TRUE(script.Load("X\n"));
    clsResIncludes& header = script.model.m_includes;
    header.FileName = "resource.h";
    header.SetCount(1);
    header.SetAt(1, "ID_A", "1");
    header.Dirty = true;
    script.model.Dirty = true;
    EXPECT_NE(script.model.Save().find("does not include it"), std::string::npos);
    EXPECT_TRUE(script.model.Dirty);
    // The refusal comes before either file is written: the script does not gain an include for a
    // header that was not saved.
    EXPECT_EQ(script.folder.Read("test.rc"), "X\n");
    EXPECT_EQ(script.folder.Read("resource.h"), "// not ours\n");
}

// A file system whose writes of one file fail.
class FailingSystem : public PosixSystem {
public:
    FailingSystem() : PosixSystem("") {}
    // A part of a file name; a write to any name containing it fails. Left empty it matches every
    // name, so no write would succeed.
    std::string failing;
    bool WriteFile(const std::string& name, std::string_view bytes) override
    {
        // A matching write returns false without reaching the disk. Names are matched in part, so
        // the .saving file of the same target fails as well.
        return name.find(failing) == std::string::npos && PosixSystem::WriteFile(name, bytes);
    }
};

TEST(clsResEditWriter, FailedWriteLeavesBothFiles)
{
    // One round fails on the script and the other on the header, so whichever file is written
    // first, a failure of the other must not leave it changed.
    for (const std::string failing : {"test.rc", "resource.h"}) {
        ResourceTestFolder folder;
        FailingSystem os;
        os.failing = failing;
        ResourceServices services{os, folder.project, folder.pictures};
        // The starting files are written through the folder and not through os, so the failure set
        // above does not touch them.
        folder.Write("resource.h", "#define ID_A 1\r\n");
        folder.Write("test.rc", "#include \"resource.h\"\r\nM MENU\r\nBEGIN\r\nMENUITEM \"A\", ID_A\r\nEND\r\n");
        clsResEdit model(services);
        ASSERT_TRUE(model.LoadResFile(folder.Path("test.rc")));
        MarkEverythingDirty(model);
        const std::string result = model.Save();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(result.rfind("Run time error: ", 0), 0u) << result;
        EXPECT_NE(result.find(failing), std::string::npos) << result;
        EXPECT_EQ(result.substr(result.size() - 4), "(75)");
        EXPECT_TRUE(model.Dirty);
        EXPECT_EQ(folder.Read("resource.h"), "#define ID_A 1\r\n");
        EXPECT_EQ(folder.Read("test.rc"), "#include \"resource.h\"\r\nM MENU\r\nBEGIN\r\nMENUITEM \"A\", ID_A\r\nEND\r\n");
        // No .saving file may be left beside the originals after a failed save.
        EXPECT_EQ(folder.Read("test.rc.saving"), "<missing>");
        EXPECT_EQ(folder.Read("resource.h.saving"), "<missing>");
    }
}

TEST(clsResEditWriter, DuplicatesAndOtherLanguagesSurviveEverythingChanged)
{
    // The model holds the first M, the first T and the string "one". The second M, the lower-case
    // t and the table with "eins" are a duplicate name or another language, and exist only as
    // script text.
    const std::string text =
        "LANGUAGE 9, 1\nM MENU\nBEGIN\nMENUITEM \"A\", ID_A\nEND\n"
        "STRINGTABLE\nBEGIN\n1 \"one\"\nEND\n"
        "LANGUAGE 7, 1\nM MENU\nBEGIN\nMENUITEM \"Ah\", ID_A\nEND\n"
        "T ACCELERATORS\nBEGIN\n\"a\", ID_A\nEND\nt ACCELERATORS\nBEGIN\n\"b\", ID_A\nEND\n"
        "STRINGTABLE\nBEGIN\n1 \"eins\"\nEND\n";
    ScriptOnDisk script;
    ASSERT_TRUE(script.Load(text));
    MarkEverythingDirty(script.model);
    const std::string saved = script.SaveAndRead();
    // The blank after the comma shows that this block was copied: a regenerated item has none
    // there.
    EXPECT_NE(saved.find("LANGUAGE 7, 1\nM MENU\nBEGIN\nMENUITEM \"Ah\", ID_A\nEND\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("t ACCELERATORS\nBEGIN\n\"b\", ID_A\nEND\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("STRINGTABLE\nBEGIN\n1 \"eins\"\nEND\n"), std::string::npos) << saved;
    // The TAB after the ID shows that this table was regenerated and not copied.
    EXPECT_NE(saved.find("1\t\"one\""), std::string::npos) << saved;
}

TEST(clsResEditWriter, RegeneratedTwiceGivesTheSameTextAndModel)
{
    ScriptOnDisk script;
    script.folder.CopyFixture("project");
    ASSERT_TRUE(script.Load(Demo(), "resource.rc"));
    // The dump is taken before anything is marked, as the state that has to survive regenerating
    // and reading back.
    const std::string before = DumpModel(script.model);
    MarkEverythingDirty(script.model);
    const std::string first = script.SaveAndRead("resource.rc");
    ASSERT_TRUE(script.model.LoadResFile(script.folder.Path("resource.rc")));
    EXPECT_EQ(DumpModel(script.model), before);
    MarkEverythingDirty(script.model);
    // The first regeneration may change the layout of the demo script, but the second has to
    // reproduce the first byte for byte.
    EXPECT_EQ(script.SaveAndRead("resource.rc"), first);
}

} // namespace
} // namespace cbuilder::resources
