// The project model: files, classes and members, their keys and lookups,
// the tree operations they drive, and reparsing after an edit.
#include "ModelError.h"
#include "TestSupport.h"
#include "TreeViewCore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace codescan::test {
namespace {

// Tests the model through a TreeViewCore working in a scratch folder, with a recording tree that
// logs its calls as text. A typical test writes a source file, adds it, which also parses it, and
// then checks lookups or the log. The log grows from the start of a test, so tests of a later step
// clear it first. Comparing the whole log fixes the order and rules out extra calls, while Called
// checks presence alone.
class ModelTest : public ::testing::Test {
protected:
    ModelTest()
    {
        project.NewProject(folder.File("Model.vkp"), LANGUAGE_C, 0);
        project.SetTree(&tree);
    }
    ~ModelTest() override { project.SetTree(nullptr); }

    std::shared_ptr<clsOneFile> AddSource(const std::string& name, const std::string& text, std::int16_t kind)
    {
        WriteBytes(folder.File(name), text);
        return project.files().Add(folder.File(name), kind);
    }

    bool Called(const std::string& call) const
    {
        return std::find(tree.calls.begin(), tree.calls.end(), call) != tree.calls.end();
    }

    // Members are destroyed in reverse order, so the project goes before the tree it drives and
    // the folder that holds its files.
    ScratchFolder folder;
    RecordingTree tree;
    TreeViewCore project;
};

TEST_F(ModelTest, AddParsesAndDrivesTheTreeInOrder)
{
    auto file = AddSource("a.cpp", "int g_n;\nvoid Run()\n{\n}\n", FILETYPE_IMPLEMENTATION);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Dirty);
    EXPECT_EQ(file->RelativeFilename(), "a.cpp");
    // The file node comes first, the members follow in source order, and the class node comes
    // after its members.
    const std::vector<std::string> expected{
        "AddFileNode a.cpp",
        "AddVariableNode Globals::g_n in a.cpp",
        "AddFunctionNode Globals::Run in a.cpp",
        "AddClassNode Globals in a.cpp",
    };
    EXPECT_EQ(tree.calls, expected);
}

TEST_F(ModelTest, AddRefusesEmptyAndRepeatedNames)
{
    // A name made of just a line break counts as empty and raises an error, whereas a repeated
    // name further down gives a null result.
    EXPECT_THROW(project.files().Add("\r\n", FILETYPE_IMPLEMENTATION), ModelError);
    WriteBytes(folder.File("Same.h"), "");
    auto first = project.files().Add(folder.File("Same.h") + "\r\n", FILETYPE_DEFINITION);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RelativeFilename(), "Same.h");
    std::string otherCase = folder.File("SAME.H");
    EXPECT_FALSE(project.files().Add(otherCase, FILETYPE_DEFINITION));
    EXPECT_EQ(project.files().Count(), 1);
}

TEST_F(ModelTest, ItemByPositionKeyAndNamePart)
{
    auto a = AddSource("a.cpp", "", FILETYPE_IMPLEMENTATION);
    WriteBytes(folder.File("b.h"), "");
    auto b = project.files().Add("b.h", FILETYPE_DEFINITION);
    clsAllFiles& files = project.files();
    EXPECT_EQ(files.item(2), b);
    EXPECT_EQ(files.item(3), nullptr);
    EXPECT_EQ(files.item(folder.File("A.CPP")), a);
    // The folder does not match, so the file is found by its name part.
    EXPECT_EQ(files.item("C:\\elsewhere\\b.h"), b);
    // A text holding a number is a key, not a position.
    EXPECT_EQ(files.item("2"), nullptr);
    EXPECT_EQ(files.FindFile(folder.File("b.h")), b);
    // FindFile respects case, unlike item, which found a.cpp as A.CPP above.
    EXPECT_EQ(files.FindFile(folder.File("B.h")), nullptr);
}

TEST_F(ModelTest, FunctionKeysOverloadsAndVariableNames)
{
    auto header = AddSource("d.h", "class CView {\nvoid Draw( int x );\nvoid Set(int);\nvoid Set(long);\n"
                                   "int count;\nlong Count;\n};\n",
                            FILETYPE_DEFINITION);
    auto source = AddSource("d.cpp", "void CView::Draw(int x)\n{\n}\n", FILETYPE_IMPLEMENTATION);
    auto view = header->GetClass("cview");
    ASSERT_TRUE(view);
    // The key is the name with its parameter list, without blanks and in upper case: "Draw( int x
    // )" becomes "DRAW(INTX)". The lookup ignores case, as the next check shows.
    EXPECT_TRUE(view->func("DRAW(INTX)"));
    EXPECT_TRUE(source->GetClass("CView")->func("draw(intx)"));
    EXPECT_EQ(view->CountFunc(), 3);
    // "int count" and "long Count" share one key, so they make one variable: the first name stays
    // and the later type replaces the earlier one.
    EXPECT_EQ(view->CountVars(), 1);
    EXPECT_EQ(view->var(1)->Name, "count");
    EXPECT_EQ(view->var(1)->Params, "long");
    EXPECT_EQ(view->IsFunctionDefined("Set"), 3);
    EXPECT_EQ(view->IsFunctionDefined("set"), -1);
    EXPECT_EQ(project.files().FindFunction("Draw", FILETYPE_IMPLEMENTATION), source);
}

TEST_F(ModelTest, ClassLookupsAndEnumeration)
{
    auto header = AddSource("x.h", "class A {\nint m_a;\n};\nclass B {\nint m_b;\n};\n", FILETYPE_DEFINITION);
    auto source = AddSource("x.cpp", "void A::Go()\n{\n}\n", FILETYPE_IMPLEMENTATION);
    header->GetClass("B")->UserData = "form:B";
    header->GetClass("B")->UserId = 8;
    clsAllFiles& files = project.files();
    EXPECT_EQ(files.FindClass("a", FILETYPE_IMPLEMENTATION), source->GetClass("A"));
    EXPECT_EQ(files.FindClass_File("A", FILETYPE_DEFINITION), header);
    EXPECT_EQ(files.FindClass("B", FILETYPE_IMPLEMENTATION), nullptr);
    EXPECT_EQ(files.FindClass_ByUserData("form:B", FILETYPE_DEFINITION), header->GetClass("B"));
    // User data is compared with case, while class names are not.
    EXPECT_EQ(files.FindClass_ByUserData("FORM:B", FILETYPE_DEFINITION), nullptr);

    std::vector<std::string> seen;
    files.EnumAllClasses([&](const std::string& name, const std::string& data, std::int32_t id) {
        seen.push_back(name + "/" + data + "/" + std::to_string(id));
    }, FILETYPE_DEFINITION);
    EXPECT_EQ(seen, (std::vector<std::string>{"A//0", "B/form:B/8"}));

    int calls = 0;
    files.EnumAllClasses([&](const std::string&, const std::string&, std::int32_t) { ++calls; }, FILETYPE_FORM);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(files.EnumAllClasses([&](const std::string&, const std::string&, std::int32_t) {
        ++calls;
        throw std::runtime_error("sink failed");
    }, FILETYPE_DEFINITION), std::runtime_error);
    // The header holds two classes, so a single call shows that the exception ended the
    // enumeration and reached the caller.
    EXPECT_EQ(calls, 1);

    // Within a file, an absent class raises an error, while an absent file in the collection gives
    // null.
    EXPECT_THROW(header->item(5), ModelError);
    EXPECT_THROW(header->item("Nope"), ModelError);
    EXPECT_EQ(header->item("b"), header->GetClass("B"));
}

TEST_F(ModelTest, InProcFindsTheFunctionAroundALine)
{
    auto file = AddSource("p.cpp", "int g;\n\n\n\nvoid One()\n{\n}\nvoid Two()\n{\n}\n", FILETYPE_IMPLEMENTATION);
    EXPECT_EQ(file->InProc(1), nullptr);
    ASSERT_TRUE(file->InProc(5));
    EXPECT_EQ(file->InProc(5)->Name, "One");
    EXPECT_EQ(file->InProc(7)->Name, "One");
    EXPECT_EQ(file->InProc(100)->Name, "Two");
}

TEST_F(ModelTest, ReparseRemovesWhatVanishedAndKeepsSurvivors)
{
    auto file = AddSource("r.cpp",
                          "class Keep {\nint m_stay;\nint m_gone;\nvoid Stay();\nvoid Gone();\n};\n"
                          "class Vanish {\nint m_v;\n};\n",
                          FILETYPE_IMPLEMENTATION);
    auto keep = file->GetClass("Keep");
    auto stay = keep->func("STAY()");
    auto stayVar = keep->var("m_stay");
    // User data and ids do not come from the source text, so a reparse would lose them if it made
    // new objects for surviving members.
    stay->UserData = "handler";
    stay->UserId = 12;
    stayVar->UserData = "bound";
    keep->UserData = "class data";

    tree.calls.clear();
    WriteBytes(folder.File("r.cpp"), "class Keep {\n\nint m_stay;\nvoid Stay();\n};\n");
    file->UpdateFile();

    // These compare pointers: the reparse must update the same objects, so that references held
    // elsewhere stay valid.
    EXPECT_EQ(file->GetClass("Keep"), keep);
    EXPECT_EQ(keep->func("STAY()"), stay);
    EXPECT_EQ(keep->var("m_stay"), stayVar);
    EXPECT_EQ(stay->UserData, "handler");
    EXPECT_EQ(stay->UserId, 12);
    EXPECT_EQ(stayVar->UserData, "bound");
    EXPECT_EQ(keep->UserData, "class data");
    EXPECT_EQ(stayVar->Line, 3);
    EXPECT_EQ(stay->Line, 4);
    EXPECT_EQ(keep->func("GONE()"), nullptr);
    EXPECT_EQ(keep->var("m_gone"), nullptr);
    EXPECT_EQ(file->GetClass("Vanish"), nullptr);
    EXPECT_TRUE(Called("RemoveVariableNode Keep::m_gone in r.cpp"));
    EXPECT_TRUE(Called("RemoveFunctionNode Keep::Gone in r.cpp"));
    EXPECT_TRUE(Called("RemoveVariableNode Vanish::m_v in r.cpp"));
    EXPECT_TRUE(Called("RemoveClassNodes Vanish in r.cpp"));
    EXPECT_FALSE(Called("RemoveFunctionNode Keep::Stay in r.cpp"));
    EXPECT_FALSE(Called("RemoveClassNodes Keep in r.cpp"));

    // With the source gone from disk, an update leaves the file without classes.
    std::filesystem::remove(folder.File("r.cpp"));
    file->UpdateFile();
    EXPECT_EQ(file->Count(), 0);
}

TEST_F(ModelTest, GlobalsFunctionsArePublic)
{
    auto file = AddSource("g.cpp", "private:\nvoid f();\nint g_n;\n", FILETYPE_IMPLEMENTATION);
    auto globals = file->GetClass("Globals");
    // The "private:" at file level applies to the variable g_n, but a function in Globals is made
    // public regardless.
    EXPECT_EQ(globals->func(1)->Scope, PUBLIC_SCOPE);
    EXPECT_EQ(globals->var(1)->Scope, PRIVATE_SCOPE);
}

TEST_F(ModelTest, FormsAndOtherFilesAreNeverParsed)
{
    // The text is a valid declaration, so a count of 0 shows that the file's kind, not its
    // content, keeps it from being parsed.
    auto form = AddSource("main.form", "int looks_like_code;\n", FILETYPE_FORM);
    EXPECT_EQ(form->Count(), 0);
    form->UpdateFile();
    EXPECT_EQ(form->Count(), 0);
    EXPECT_EQ(form->RelativeFilename(), "main.form");
}

TEST_F(ModelTest, HidingAndShowingAFilesMembers)
{
    auto file = AddSource("h.h", "class H {\nint m_x;\nvoid Go();\n};\n", FILETYPE_DEFINITION);
    tree.calls.clear();
    file->SetPresentContent(false);
    // Hiding takes out the members, variables first, and then prunes classes left empty. Showing
    // again adds functions first.
    EXPECT_EQ(tree.calls, (std::vector<std::string>{"RemoveVariableNode H::m_x in h.h",
                                                    "RemoveFunctionNode H::Go in h.h", "PruneEmptyClassNodes"}));
    tree.calls.clear();
    // Setting the value it already has must not touch the tree.
    file->SetPresentContent(false);
    EXPECT_TRUE(tree.calls.empty());

    // A hidden file's reparse keeps the tree out of it.
    file->UpdateFile();
    EXPECT_TRUE(tree.calls.empty());

    file->SetPresentContent(true);
    EXPECT_EQ(tree.calls, (std::vector<std::string>{"CollapseClassNodes", "AddFunctionNode H::Go in h.h",
                                                    "AddVariableNode H::m_x in h.h"}));
}

TEST_F(ModelTest, RemoveTakesTheFileOutOfBothViews)
{
    AddSource("k.h", "class K {\nint m_k;\n};\n", FILETYPE_DEFINITION);
    tree.calls.clear();
    EXPECT_FALSE(project.files().Remove(folder.File("other.h")));
    EXPECT_TRUE(project.files().Remove(folder.File("K.H")));
    // The log was not cleared after the failed removal, so this also proves that it made no tree
    // calls. The member's node gets no call of its own.
    EXPECT_EQ(tree.calls, (std::vector<std::string>{"RemoveFileNode k.h", "RemoveClassNodes K in k.h"}));
    EXPECT_EQ(project.files().Count(), 0);
}

TEST_F(ModelTest, UpdateAllFilesCollapsesThenReparsesEveryFile)
{
    auto a = AddSource("u.cpp", "int a;\n", FILETYPE_IMPLEMENTATION);
    WriteBytes(folder.File("u.cpp"), "int b;\n");
    tree.calls.clear();
    project.files().UpdateAllFiles();
    EXPECT_EQ(tree.calls.front(), "CollapseClassNodes");
    EXPECT_TRUE(a->GetClass("Globals")->var("b"));
    EXPECT_FALSE(a->GetClass("Globals")->var("a"));
}

TEST_F(ModelTest, LoadingDropsADuplicateFileWithItsClassNodes)
{
    // One file record with its fields in the order of SaveFileRecord: the file with one class and
    // content shown (-1), then class A with one variable, x of type int, and no functions.
    const std::string record = Str("a.cpp") + Num(FILETYPE_IMPLEMENTATION) + Num(1) + Num(0) + Str("") + Num(-1) +
                               Str("A") + Num(0) + Str("") + Num(0) + Num(1) +
                               Str("x") + Num(1) + Num(0) + Num(0) + Str("") + Str("int") + Num(0);
    const std::string header = Str("VELKAST1.2") + Num(0) + Num(0) + Num(2);
    WriteBytes(folder.File("Dup.vkp"), header + record + record);
    TreeViewCore loaded;
    loaded.SetTree(&tree);
    tree.calls.clear();
    ASSERT_TRUE(loaded.Load(folder.File("Dup.vkp")));
    EXPECT_EQ(loaded.files().Count(), 1);
    // Both copies get their class nodes before joining the collection. The second is then refused
    // as a duplicate and its nodes are taken out, hence two additions, one removal and a single
    // file node.
    EXPECT_EQ(tree.calls, (std::vector<std::string>{"AddClassNode A in a.cpp", "AddFileNode a.cpp",
                                                    "AddClassNode A in a.cpp", "RemoveClassNodes A in a.cpp"}));
    loaded.SetTree(nullptr);
}

} // namespace
} // namespace codescan::test
