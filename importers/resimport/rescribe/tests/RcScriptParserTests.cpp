// The parser on scripts held in memory: the names of dialogs and the names
// the compiler stores them under, the control statements, the text that is
// no statement (comments, strings, continued lines, other resources), the
// conditional sections, the included files, and the builder's own template.
#include "MemoryScripts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velkast::rescribe {
namespace {

using testing::MemoryScripts;
using Names = std::vector<std::string>;

// MemoryScripts finds a file only under exactly the path it was added with, so the files of the
// include tests are spelled from this folder, with the same separators.
const char* const ScriptPath = "C:\\proj\\app.rc";

std::vector<ScriptDialog> Parse(const std::string& script)
{
    // The reader points into the temporary MemoryScripts, which lives until the end of this
    // expression; the dialogs are returned by value and outlast it.
    return MemoryScripts().Add(ScriptPath, script).Parse(ScriptPath);
}

// "name / compiled name" of each dialog.
Names DialogNames(const std::vector<ScriptDialog>& dialogs)
{
    Names names;
    for (const ScriptDialog& dialog : dialogs)
        names.push_back(dialog.name + " / " + dialog.compiledName);
    return names;
}

// The dialog statement of a name with one button.
std::string Dialog(const std::string& name, const std::string& keyword = "DIALOG")
{
    // The text ends with a newline, so that several dialogs can be joined and an #endif put after
    // one starts a line of its own.
    return name + " " + keyword + " 0, 0, 100, 40\nBEGIN\n    PUSHBUTTON \"OK\", IDOK, 8, 8, 50, 14\nEND\n";
}

// The first name is the one the script writes, unless that is a number, which becomes DLG_ and its
// decimal value. The compiled name is taken after the macros are replaced: a number gives the DLG_
// form again, and other names are put in upper case.
TEST(RcScriptParser, DialogsAreNamedAsTheToolAndTheCompilerNameThem)
{
    const std::string script = "#define IDD_ABOUT 101\n"
                               "#define IDD_HEX 0x20\n"
                               "#define IDD_CHAIN IDD_HEX\n"
                               "#define IDD_TEXT \"Text Name\"\n"
                               "#define IDD_NAME otherName\n" +
                               Dialog("100") + Dialog("IDD_ABOUT") + Dialog("aboutBox", "DIALOGEX") +
                               Dialog("\"Quoted Name\"") + Dialog("0x10") + Dialog("010L") + Dialog("(300)") +
                               Dialog("IDD_CHAIN") + Dialog("IDD_TEXT") + Dialog("IDD_NAME");
    // IDD_CHAIN goes through IDD_HEX to 0x20 and so to DLG_32, while its first name stays
    // IDD_CHAIN. 0x10 is 16, 010L is octal with a suffix and gives 8, and the brackets of (300)
    // fall away. IDD_TEXT loses the quotes of its value but keeps the blank.
    const Names expected = {"DLG_100 / DLG_100",         "IDD_ABOUT / DLG_101", "aboutBox / ABOUTBOX",
                            "Quoted Name / QUOTED NAME", "DLG_16 / DLG_16",     "DLG_8 / DLG_8",
                            "DLG_300 / DLG_300",         "IDD_CHAIN / DLG_32",  "IDD_TEXT / TEXT NAME",
                            "IDD_NAME / OTHERNAME"};
    EXPECT_EQ(DialogNames(Parse(script)), expected);
}

// The identifier's place depends on the statement: it follows the text or the icon's name in most
// of them, but comes first in EDITTEXT, COMBOBOX, LISTBOX and SCROLLBAR. The lines before the
// block hold words and commas too, and must give no control.
TEST(RcScriptParser, EveryControlStatementGivesItsIdentifierInTemplateOrder)
{
    const std::vector<ScriptDialog> dialogs = Parse(
        "IDD_ALL DIALOGEX 0, 0, 200, 200\n"
        "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION\n"
        "CAPTION \"All of them\"\n"
        "MENU IDR_MENU\n"
        "FONT 8, \"MS Sans Serif\", 400, 0, 0x1\n"
        "{\n"
        "    LTEXT \"Left\", IDC_LEFT, 1, 1, 10, 10\n"
        "    RTEXT \"Right\", IDC_RIGHT, 1, 1, 10, 10\n"
        "    CTEXT \"Centre\", IDC_CENTRE, 1, 1, 10, 10\n"
        "    PUSHBUTTON \"Push\", IDC_PUSH, 1, 1, 10, 10\n"
        "    DEFPUSHBUTTON \"Default\", IDOK, 1, 1, 10, 10\n"
        "    PUSHBOX \"Box\", IDC_BOX, 1, 1, 10, 10\n"
        "    CHECKBOX \"Check\", IDC_CHECK, 1, 1, 10, 10\n"
        "    AUTOCHECKBOX \"Auto\", IDC_AUTO, 1, 1, 10, 10\n"
        "    STATE3 \"Three\", IDC_THREE, 1, 1, 10, 10\n"
        "    AUTO3STATE \"Auto three\", IDC_AUTOTHREE, 1, 1, 10, 10\n"
        "    RADIOBUTTON \"Radio\", IDC_RADIO, 1, 1, 10, 10\n"
        "    AUTORADIOBUTTON \"Auto radio\", IDC_AUTORADIO, 1, 1, 10, 10\n"
        "    GROUPBOX \"Group\", -1, 1, 1, 10, 10\n"
        "    ICON IDI_APP, IDC_STATIC, 1, 1, 10, 10\n"
        "    EDITTEXT IDC_EDIT, 1, 1, 10, 10, ES_AUTOHSCROLL | NOT WS_BORDER\n"
        "    COMBOBOX IDC_COMBO, 1, 1, 10, 10, CBS_DROPDOWN\n"
        "    LISTBOX IDC_LIST, 1, 1, 10, 10\n"
        "    SCROLLBAR IDC_SCROLL, 1, 1, 10, 10\n"
        // A long statement goes on over lines; LISTBOX after a comma is its
        // class.
        "    CONTROL \"Tree\", IDC_TREE, \"SysTreeView32\", TVS_HASBUTTONS |\n"
        "                    TVS_HASLINES, 1, 1, 10, 10\n"
        "    CONTROL \"\", IDC_CLASS, LISTBOX,\n"
        "            WS_TABSTOP | NOT WS_VISIBLE, 1, 1, 10, 10\n"
        // Creation data in a block of its own.
        "    CONTROL \"Data\", IDC_DATA, \"Button\", 0, 1, 1, 10, 10, 0, 0\n"
        "    BEGIN\n"
        "        1, 2, LTEXT\n"
        "    END\n"
        "    pushbutton \"Lower\", IDC_LOWER + 1, 1, 1, 10, 10\n"
        "}\n");
    // The size is asserted, not just expected, because dialogs[0] of an empty vector is undefined.
    ASSERT_EQ(dialogs.size(), 1u);
    // Identifiers come back as text and are not evaluated: -1 stays, and IDC_LOWER + 1, three
    // words to LineTokens, is one name with its blanks. LISTBOX as a class and LTEXT in the
    // creation data add no entry, and the END of that data must not close the dialog, or IDC_LOWER
    // would be lost.
    const Names expected = {"IDC_LEFT",   "IDC_RIGHT", "IDC_CENTRE",    "IDC_PUSH",      "IDOK",
                            "IDC_BOX",    "IDC_CHECK", "IDC_AUTO",      "IDC_THREE",     "IDC_AUTOTHREE",
                            "IDC_RADIO",  "IDC_AUTORADIO", "-1",        "IDC_STATIC",    "IDC_EDIT",
                            "IDC_COMBO",  "IDC_LIST",  "IDC_SCROLL",    "IDC_TREE",      "IDC_CLASS",
                            "IDC_DATA",   "IDC_LOWER + 1"};
    EXPECT_EQ(dialogs[0].controls, expected);
}

// Each part holds a keyword where it must not count: in a comment, in a quoted text, or in the
// block of another resource. The nested blocks of the menu and of DESIGNINFO must be left at their
// own END, since a wrong depth would hide the dialogs that follow.
TEST(RcScriptParser, CommentsStringsContinuedLinesAndOtherResourcesAreNoStatements)
{
    // IDD_FIRST stands before DIALOG twice, but with a comma between them in DESIGNINFO, so it is
    // listed once. IDC_TWO is reached across a comment, and its statement goes on after a
    // backslash. IDD_SECOND has its whole block on one line, so BEGIN and END cannot be tied to
    // line starts.
    const std::string script =
        "/* IDD_COMMENT DIALOG 0, 0, 1, 1\n"
        "   BEGIN END */\n"
        "// IDD_LINE DIALOG 0, 0, 1, 1\n"
        "IDR_MENU MENU\n"
        "BEGIN\n"
        "    POPUP \"&File\"\n"
        "    BEGIN\n"
        "        MENUITEM \"IDD_MENU DIALOG\", 1\n"
        "    END\n"
        "END\n"
        "STRINGTABLE\n"
        "BEGIN\n"
        "    1 \"Say \"\"END\"\" // not a comment\"\n"
        "END\n"
        "1 TEXTINCLUDE\n"
        "BEGIN\n"
        "    \"#include \"\"afxres.h\"\"\\r\\n\"\n"
        "END\n"
        "GUIDELINES DESIGNINFO\n"
        "BEGIN\n"
        "    IDD_FIRST, DIALOG\n"
        "    BEGIN\n"
        "        LEFTMARGIN, 7\n"
        "    END\n"
        "END\n"
        "IDD_FIRST DIALOG 0, 0, 100, 40\n"
        "CAPTION \"BEGIN /* no comment */ END\"\n"
        "BEGIN\n"
        "    LTEXT \"Text with \"\"END\"\" in it\", IDC_QUOTES, 1, 1, 10, 10 // a comment\n"
        "    LTEXT \"Two\", /* a comment */ IDC_TWO, 1, 1, \\\n"
        "          10, 10\n"
        "    /* LTEXT \"Gone\", IDC_GONE, 1, 1, 10, 10 */\n"
        "END\n"
        "IDD_SECOND DIALOG 0, 0, 100, 40 BEGIN LTEXT \"One line\", IDC_ONE, 1, 1, 10, 10 END\n";
    const std::vector<ScriptDialog> dialogs = Parse(script);
    // The names are compared before the size is asserted, so that a wrong count still shows which
    // dialogs were found.
    EXPECT_EQ(DialogNames(dialogs), (Names{"IDD_FIRST / IDD_FIRST", "IDD_SECOND / IDD_SECOND"}));
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].controls, (Names{"IDC_QUOTES", "IDC_TWO"}));
    EXPECT_EQ(dialogs[1].controls, (Names{"IDC_ONE"}));
}

TEST(RcScriptParser, AScriptWithoutDialogsListsNone)
{
    // In the last script the keyword is there but no name stands before it, so it starts no
    // dialog.
    for (const char* script : {"", "// nothing\n", "STRINGTABLE\nBEGIN\n 1 \"x\"\nEND\n", "DIALOG 0, 0, 1, 1"})
        EXPECT_TRUE(Parse(script).empty()) << script;
    // No file was added, so the reader returns nothing for the script itself; that gives an empty
    // list, not an error.
    EXPECT_TRUE(MemoryScripts().Parse(ScriptPath).empty());
    // A dialog cut short is listed with the controls it has.
    const std::vector<ScriptDialog> cut = Parse("IDD_CUT DIALOG 0, 0, 1, 1\nBEGIN\n LTEXT \"x\", IDC_X, 1");
    // The text stops after the first coordinate and has no END; the identifier has been read by
    // then, so the control counts.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].controls, (Names{"IDC_X"}));
}

// Each case: the lines before a dialog and the lines after it, and whether
// the compiler compiles the dialog.
TEST(RcScriptParser, OnlyTheDialogsOfCompiledSectionsAreListed)
{
    struct Case {
        const char* before;
        const char* after;
        bool listed;
    };
    const Case cases[] = {
        {"#ifdef RC_INVOKED\n", "#endif\n", true},
        {"#ifdef APSTUDIO_INVOKED\n", "#endif\n", false},
        {"#ifndef APSTUDIO_INVOKED\n", "#endif\n", true},
        {"#define A\n#ifndef A\n", "#endif\n", false},
        {"#define A\n#undef A\n#ifdef A\n", "#endif\n", false},
        {"#if 0\n", "#endif\n", false},
        {"#if 0\n#elif 1\n", "#endif\n", true},
        {"#if 1\n#else\n", "#endif\n", false},
        {"#if 0\n#elif 0\n#else\n", "#endif\n", true},
        {"#if 1\n#elif 1\n", "#endif\n", false},
        {"#if 0\n#if 1\n#else\n", "#endif\n#endif\n", false},
        {"#if 1\n#if 0\n#else\n", "#endif\n#endif\n", true},
        {"#if defined(RC_INVOKED) && !defined(UNDEFINED)\n", "#endif\n", true},
        {"#if defined RC_INVOKED || defined(UNDEFINED)\n", "#endif\n", true},
        {"#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\n", "#endif\n", true},
        {"#define WINVER 0x0500\n#if WINVER >= 0x0400 && WINVER < 0x0600\n", "#endif\n", true},
        {"#define LEVEL LOW\n#define LOW 2\n#if LEVEL == 2\n", "#endif\n", true},
        {"#if UNDEFINED == 0\n", "#endif\n", true},
        {"#if (1 != 1) || (2 <= 1)\n", "#endif\n", false},
        {"#if RC_INVOKED > 1\n", "#endif\n", false},
        {"#if 1 +\n", "#endif\n", false},
        {"#define LOOP LOOP\n#if LOOP\n", "#endif\n", false},
        {"#  if 1 /* spaced */\n", "#  endif\n", true},
        {"#ifdef _WIN32\n#pragma code_page(1252)\n#endif\n#error no stop\n", "", true},
    };
    for (const Case& c : cases) {
        // IDD_AFTER stands behind the section and is expected in each case: it shows that the
        // #endif lines restored the state, which a missing IDD_INSIDE alone would not.
        const std::vector<ScriptDialog> dialogs =
            Parse(std::string(c.before) + Dialog("IDD_INSIDE") + c.after + Dialog("IDD_AFTER"));
        const Names expected = c.listed ? Names{"IDD_INSIDE / IDD_INSIDE", "IDD_AFTER / IDD_AFTER"}
                                        : Names{"IDD_AFTER / IDD_AFTER"};
        EXPECT_EQ(DialogNames(dialogs), expected) << c.before;
    }
}

// Binary mode keeps the carriage returns as they are on disk. A file that cannot be opened gives
// "", which the ASSERTs on the markers then catch.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The builder's template for a project's script: a dialog in its "Form"
// block is compiled, one inside its APSTUDIO_INVOKED section is not.
TEST(RcScriptParser, TheBuildersTemplateListsTheDialogsOfItsBlocks)
{
    std::string script = FileText(BUILDER_RESOURCE_TEMPLATE);
    const std::size_t form = script.find("//[[ Form");
    const std::size_t apstudio = script.find("#endif    // APSTUDIO_INVOKED");
    ASSERT_NE(form, std::string::npos);
    ASSERT_NE(apstudio, std::string::npos);
    // The marker begins with // and so comments out the rest of its line; the dialog has to go in
    // after the next line feed.
    script.insert(script.find('\n', form) + 1, Dialog("IDD_FORM"));
    script.insert(apstudio, Dialog("IDD_DESIGNER"));
    EXPECT_EQ(DialogNames(Parse(script)), (Names{"IDD_FORM / IDD_FORM"}));
}

// The numbers in the compiled names tell which file was read. A header that was not found would
// leave its symbol undefined, and IDD_DEBUG, for one, would keep its own name in place of DLG_101.
TEST(RcScriptParser, QuotedIncludesAreReadWhereTheCompilerFindsThem)
{
    MemoryScripts scripts;
    // Nothing is added for missing.h, so the lines after it show that the reading goes on. The
    // dialogs of included files come first in the list because these lines stand above the
    // script's own dialogs.
    scripts.Add(ScriptPath, "#include \"resource.h\"\n"
                            "#include \"debug.h\"\n"
                            "#include \"release.h\"\n"
                            "#include \"res\\dialogs.rc\"\n"
                            "#include \"missing.h\"\n"
                            "#include <windows.h>\n"
                            "#include \"C:\\shared\\absolute.h\"\n" +
                                Dialog("IDD_MAIN") + Dialog("IDD_DEBUG") + Dialog("IDD_RELEASE"));
    scripts.Add("C:\\proj\\resource.h", "#define IDD_MAIN 100\n#define IDD_NESTED 300\n");
    scripts.Add("C:\\proj\\Debug\\debug.h", "#define IDD_DEBUG 101\n");
    scripts.Add("C:\\proj\\Release\\release.h", "#define IDD_RELEASE 102\n");
    // An include of an included file is looked for beside that file first.
    scripts.Add("C:\\proj\\res\\dialogs.rc", "#include \"nested.h\"\n" + Dialog("IDD_NESTED"));
    // This second definition replaces the 300 from resource.h. If nested.h were looked for only in
    // the script's folders, it would not be found and the dialog would be DLG_300.
    scripts.Add("C:\\proj\\res\\nested.h", "#define IDD_NESTED 301\n");
    scripts.Add("C:\\shared\\absolute.h", Dialog("IDD_SHARED"));
    // Stored under its bare name, so that opening <windows.h> as written would find it and add
    // IDD_SYSTEM to the list.
    scripts.Add("windows.h", Dialog("IDD_SYSTEM"));
    const Names expected = {"IDD_NESTED / DLG_301", "IDD_SHARED / IDD_SHARED", "IDD_MAIN / DLG_100",
                            "IDD_DEBUG / DLG_101", "IDD_RELEASE / DLG_102"};
    EXPECT_EQ(DialogNames(scripts.Parse(ScriptPath)), expected);
}

// A script that includes itself: the nesting stops, and the dialog is
// listed once for each level read.
TEST(RcScriptParser, AnIncludeLoopEnds)
{
    const std::vector<ScriptDialog> dialogs =
        MemoryScripts().Add(ScriptPath, "#include \"app.rc\"\n" + Dialog("IDD_AGAIN")).Parse(ScriptPath);
    // More than one dialog proves that the script was read again through its include, fewer than
    // 100 that the nesting is bounded. The exact depth is left open.
    EXPECT_GT(dialogs.size(), 1u);
    EXPECT_LT(dialogs.size(), 100u);
}

} // namespace
} // namespace velkast::rescribe
