// Tables for the kinds, names and first contents of new files.
#include "NewFileRules.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

// Covers the steps from a choice on the file page to a new file: a tag finds the kind, the kind's
// extension completes the name, and a form gets a starting text that carries its file's name.
TEST(NewFileRules, KindsOfTheFilePage)
{
    struct Case { int tag; const char* caption; int fileType; const char* defExt; bool form; int picture; };
    // Tag and file type are different numbers: tags 1, 4 and 5 all have type 1, and the text file
    // has tag 6 but type 4.
    const Case cases[] = {{1, "C++ file", 1, "CPP", false, 1}, {2, "H file", 2, "H", false, 2},
                          {3, "Form file", 3, "FORM", true, 3}, {4, "VB file", 1, "BAS", false, 1},
                          {5, "JAVA file", 1, "JAVA", false, 1}, {6, "Text file", 4, "TXT", false, 4}};
    ASSERT_EQ(NewFileKinds().size(), 6u);
    for (const Case& c : cases) {
        const NewFileKind* kind = NewFileKindOf(c.tag);
        ASSERT_NE(kind, nullptr) << c.tag;
        EXPECT_STREQ(kind->caption, c.caption);
        EXPECT_EQ(kind->fileType, c.fileType);
        EXPECT_STREQ(kind->defExt, c.defExt);
        EXPECT_EQ(kind->form, c.form);
        EXPECT_EQ(kind->picture, c.picture);
    }
    // Tags start at 1, so 0 and one past the last both give null.
    EXPECT_EQ(NewFileKindOf(0), nullptr);
    EXPECT_EQ(NewFileKindOf(7), nullptr);
}

TEST(NewFileRules, ANameWithoutAnExtensionGetsTheKindsOwn)
{
    struct Case { const char* name; const char* defExt; const char* completed; };
    // An extension already there stays as it is, even when it is not the kind's own: a.b.c is kept
    // for CPP.
    const Case cases[] = {
        {"c:\\p\\main", "CPP", "c:\\p\\main.CPP"},
        {"c:\\p\\notes", "TXT", "c:\\p\\notes.TXT"},
        {"c:\\p\\notes.txt", "TXT", "c:\\p\\notes.txt"},
        {"c:\\my.folder\\main", "H", "c:\\my.folder\\main.H"},  // a dot in the folder does not count
        {"c:\\p\\a.b.c", "CPP", "c:\\p\\a.b.c"},
        {"main", "CPP", "main.CPP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompleteNewFileName(c.name, c.defExt), c.completed) << c.name;
}

TEST(NewFileRules, TheEmptyFormIsSevenCrLfLinesNamedAfterTheFile)
{
    EXPECT_EQ(EmptyFormFileText("c:\\p\\Dialog1.FORM"),
              "BeginForm Form\r\n(Name) = Dialog1\r\n(Left)=0\r\n(Top)=0\r\n(Width)=50\r\n(Height)=50\r\nEndForm\r\n");
    // The form's name ends at the first dot after the folder, so main.dlg.form gives "main" and
    // the dot in p.q does not count.
    EXPECT_NE(EmptyFormFileText("c:\\p.q\\main.dlg.form").find("(Name) = main\r\n"), std::string::npos);
}
