// New forms from the gallery, natively: the gallery's templates read by the
// profile functions, the proposed names and placeholders, the checks of file
// names, and the files written into an open project with the real gallery
// template and the MinGW back-end's makefile. Also what the file name
// dialog's "..." offers the save-file dialog.
#include "ChangeFileNameFilter.h"
#include "FormGallery.h"
#include "NewFormFiles.h"
#include "NewFormNames.h"

#include "NativeLibrary.h"
#include "UtilsProjectSettings.h"

#include <filesystem>

namespace cbuilder::testing {
namespace {

using namespace cbuilder::codegen;

// Gives each test an open project and a gallery holding one real template, so a test that needs a
// second or a broken template writes it itself.
class NewFormTest : public NativeLibraryTest {
protected:
    // The base fixture is set up first, because the steps after it use the library and the project
    // folder. The MINGW option is what makes the makefile check in the project test meaningful.
    void SetUp() override
    {
        NativeLibraryTest::SetUp();
        OpenProject("demo.vkp");
        InstallAllTemplates();
        SetCompilerOption("MINGW");
        // The .fdt description names the other four files, so all five must be installed for the
        // template to be complete.
        for (const char* file : {"Empty form.fdt", "Empty form.form", "Empty form.cpp", "Empty form.h", "Empty form.ico"})
            InstallTemplate(std::string("forms/") + file);
    }

    // Ends in a backslash, because ChoiceOf and the tests append file names to it directly.
    std::string Gallery() const { return library_.builderFolder + "\\galery\\forms\\"; }

    // Builds the choice the way a user's pick would give it: the template's files with full paths,
    // and the names proposed for the class. A file the description leaves out has an empty name,
    // so its path becomes the gallery folder alone; the missing-template test relies on this.
    NewFormChoice ChoiceOf(const FormTemplate& form, const std::string& formClass) const
    {
        return {Gallery() + form.Form, Gallery() + form.Implementation, Gallery() + form.Definition,
                ProposedNewFormNames(formClass)};
    }

    // Answers every question with `answer` and records it.
    YesNoQuestion Answering(bool answer)
    {
        // The lambda holds `this`, so it may be called only while the fixture lives. Recording
        // each question lets a test prove that none was asked, or exactly which one.
        return [this, answer](const std::string& question) {
            questions_.push_back(question);
            return answer;
        };
    }

    // Grows over the whole test, across several calls of WriteNewForm, and is not cleared in
    // between.
    std::vector<std::string> questions_;
};

TEST_F(NewFormTest, TheGalleryListsItsTemplatesFilesOnly)
{
    // Has the content of a description but not its extension, so it must be left out. The next
    // file has the extension in capitals and must be listed.
    WriteFile(Gallery() + "readme.txt", "[General]\r\nName=not a template\r\n");
    WriteFile(Gallery() + "Second.FDT", "[General]\r\nName=Second\r\n[Files]\r\nForm=b.form\r\n");
    std::vector<FormTemplate> gallery = ReadFormGallery(*os_, Gallery());
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(gallery.size(), 2u);
    // The order in which the folder is read is not part of the rule, so the entries are sorted by
    // name before they are checked.
    std::sort(gallery.begin(), gallery.end(), [](auto& a, auto& b) { return a.Name < b.Name; });
    EXPECT_EQ(gallery[0].Name, "Empty form");
    EXPECT_EQ(gallery[0].Form, "Empty form.form");
    EXPECT_EQ(gallery[0].Implementation, "Empty form.cpp");
    EXPECT_EQ(gallery[0].Definition, "Empty form.h");
    EXPECT_EQ(gallery[0].Icon, "Empty form.ico");
    EXPECT_EQ(gallery[1].Name, "Second");
    // The description of "Second" has no Implementation entry; a missing key reads as an empty
    // text and does not drop the template.
    EXPECT_EQ(gallery[1].Implementation, "");

    // An existing folder without templates and a folder that does not exist must look the same to
    // the caller: an empty list.
    std::filesystem::create_directories(Native(Path("empty")));
    EXPECT_TRUE(ReadFormGallery(*os_, Path("empty\\")).empty());
    EXPECT_TRUE(ReadFormGallery(*os_, Path("missing\\")).empty());
}

TEST_F(NewFormTest, EveryPlaceholderIsReplacedEachTime)
{
    const NewFormNames names = ProposedNewFormNames("frmHello");
    EXPECT_EQ(names.formImplementation, "frmHello.cpp");
    EXPECT_EQ(names.formDefinition, "frmHello.h");
    EXPECT_EQ(names.formFile, "frmHello.form");
    // The doubled tag at the end checks that replacing goes on right after a replacement.
    // %appName% gives the form's name here, not the project's.
    EXPECT_EQ(ReplaceFormPlaceholders("%frmName% %frmHFile% %frmCPPFile% %frmFORMFile% %appName% %frmName%%frmName%",
                                      names),
              "frmHello frmHello.h frmHello.cpp frmHello.form frmHello frmHellofrmHello");
    // Tags are matched with case, and an unknown tag stays in the text as it is.
    EXPECT_EQ(ReplaceFormPlaceholders("%frmname% %other%", names), "%frmname% %other%");
    // The side file takes the form file's name with .dtx in place of .form, behind the given
    // folder.
    EXPECT_EQ(SideFileOfForm("C:\\p\\", "frmHello.form"), "C:\\p\\frmHello.dtx");
}

TEST_F(NewFormTest, FileNamesAreNamesInTheProjectFolder)
{
    struct Case {
        const char* text;
        const char* name;  // null: refused
    };
    // A full path is accepted only if its folder is the project folder, compared without case, and
    // is then cut to the bare name. Subfolders, other folders, "..", blanks, quotes, semicolons
    // and letters outside ASCII are refused, and so is the folder with no name behind it.
    for (const Case& c : {Case{"frmHello.cpp", "frmHello.cpp"}, Case{"my-form_2.h", "my-form_2.h"},
                          Case{"C:\\Work\\Demo\\frmHello.form", "frmHello.form"},
                          Case{"c:\\work\\demo\\other.cpp", "other.cpp"},
                          Case{"C:\\Work\\Demo\\sub\\a.cpp", nullptr}, Case{"C:\\Elsewhere\\a.cpp", nullptr},
                          Case{"..\\a.cpp", nullptr}, Case{"a b.cpp", nullptr}, Case{"a\"b.h", nullptr},
                          Case{"a;rm.h", nullptr}, Case{"caf\xE9.h", nullptr}, Case{"..", nullptr},
                          Case{"", nullptr}, Case{"C:\\Work\\Demo\\", nullptr}}) {
        const std::optional<std::string> name = NewFormFileName(c.text, "C:\\Work\\Demo\\");
        if (c.name)
            EXPECT_EQ(name.value_or("<refused>"), c.name) << c.text;
        else
            EXPECT_FALSE(name) << c.text;
    }
}

TEST_F(NewFormTest, TheFormsFilesJoinTheProjectByTheirKinds)
{
    const FormTemplate form = ReadFormGallery(*os_, Gallery()).at(0);
    // The answer is no on purpose: in a folder without these files nothing may be asked, and a
    // stray question would end in `declined`.
    ASSERT_EQ(WriteNewForm(library_, ChoiceOf(form, "frmHello"), Answering(false)), NewFormOutcome::written);

    EXPECT_TRUE(questions_.empty());
    EXPECT_TRUE(MessageTexts().empty());
    // Four zero bytes. The length has to be given, because a literal would end at its first zero.
    EXPECT_EQ(ReadFile(Path("frmHello.dtx")), std::string(4, '\0'));
    const std::string header = ReadFile(Path("frmHello.h"));
    EXPECT_NE(header.find("class frmHello : public VelkWindow\r\n"), std::string::npos) << header;
    EXPECT_NE(header.find("// frmHello: the class of the form in frmHello.form, implemented in frmHello.cpp.\r\n"),
              std::string::npos)
        << header;
    // The marked Controls section must arrive empty and with both markers in place.
    EXPECT_NE(header.find("\r\n//[[ Controls\r\n//]]\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(Path("frmHello.cpp")).find("BOOL frmHello::PreCreateWindow(LPCREATESTRUCT lpStruct)\r\n"),
              std::string::npos);
    EXPECT_NE(ReadFile(Path("frmHello.form")).find("\t(Name) = frmHello\r\n"), std::string::npos);

    std::vector<std::string> stored;
    // The project's items are counted from 1, so the loop runs up to and including Count().
    for (std::int32_t i = 1; i <= project_->Count(); ++i)
        stored.push_back(project_->Item(i)->RelativeFilename() + ":" + std::to_string(project_->Item(i)->FileType()));
    // The number behind the colon is the stored file type: 3 for the form, 1 for the
    // implementation, 2 for the header.
    for (const char* expected : {"frmHello.form:3", "frmHello.cpp:1", "frmHello.h:2"})
        EXPECT_NE(std::find(stored.begin(), stored.end(), expected), stored.end()) << expected;
    EXPECT_GE(project_->saves, 1);
    // Joining the project is more than the item list: the header must also appear in stdafx.h, the
    // form in the resource script and the form's name in the makefile.
    EXPECT_NE(ReadFile(Path("stdafx.h")).find("frmHello.h"), std::string::npos);
    EXPECT_NE(ReadFile(Path("resource.rc")).find("frmHello.form"), std::string::npos) << ReadFile(Path("resource.rc"));
    EXPECT_NE(ReadFile(Path("MingwMakefile")).find("frmHello"), std::string::npos) << ReadFile(Path("MingwMakefile"));
}

TEST_F(NewFormTest, AMissingTemplateFileStopsBeforeAnythingIsWritten)
{
    // Leaves out the Implementation entry, while the form and the header it names do exist.
    WriteFile(Gallery() + "Broken.fdt", "[General]\r\nName=Broken\r\n[Files]\r\nForm=Empty form.form\r\n"
                                        "Definition=Empty form.h\r\n");
    const std::vector<FormTemplate> gallery = ReadFormGallery(*os_, Gallery());
    const auto broken = std::find_if(gallery.begin(), gallery.end(), [](auto& t) { return t.Name == "Broken"; });
    ASSERT_NE(broken, gallery.end());
    // Answering yes must not help: a missing template file is no question to the user.
    ASSERT_EQ(WriteNewForm(library_, ChoiceOf(*broken, "frmHello"), Answering(true)), NewFormOutcome::templateMissing);
    // The path in the message ends at the gallery folder, because the missing name is empty.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"File " + Gallery() + " is missing; operation will abort"});
    // Two of the three template files could have been copied, so finding none of the outputs shows
    // that all sources are checked before the first write.
    for (const char* file : {"frmHello.dtx", "frmHello.form", "frmHello.cpp", "frmHello.h", "stdafx.h"})
        EXPECT_FALSE(Exists(Path(file))) << file;
    EXPECT_EQ(project_->Count(), 0);
}

TEST_F(NewFormTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    const FormTemplate form = ReadFormGallery(*os_, Gallery()).at(0);
    // Only one of the files to be written exists, so exactly one question is expected below.
    WriteFile(Path("frmHello.cpp"), "mine");
    ASSERT_EQ(WriteNewForm(library_, ChoiceOf(form, "frmHello"), Answering(false)), NewFormOutcome::declined);
    EXPECT_EQ(questions_,
              std::vector<std::string>{"File " + Path("frmHello.cpp") + " already exists. Do you want to replace it?"});
    EXPECT_EQ(ReadFile(Path("frmHello.cpp")), "mine");
    // A no for one file stops the whole form: the files without a conflict are not written either,
    // and the project gets no items.
    EXPECT_FALSE(Exists(Path("frmHello.form")));
    EXPECT_FALSE(Exists(Path("frmHello.dtx")));
    EXPECT_EQ(project_->Count(), 0);

    // The same choice again, now with yes, replaces the text "mine" by the template's.
    ASSERT_EQ(WriteNewForm(library_, ChoiceOf(form, "frmHello"), Answering(true)), NewFormOutcome::written);
    EXPECT_NE(ReadFile(Path("frmHello.cpp")).find("frmHello::PreCreateWindow"), std::string::npos);
}

TEST(ChangeFileNameFilter, TheNamesExtensionComesFirst)
{
    struct Case {
        const char* field;
        const char* filter;
        const char* initialName;
    };
    // The extension is all that follows the first dot of the name, so "a.b.cpp" gives "b.cpp",
    // while the dot in the folder "w.x" does not count. With an extension, the initial name is
    // that extension; without one, it is the name itself and only the filter for all files
    // remains.
    for (const Case& c : {Case{"C:\\work\\form1.cpp", "cpp files (*.cpp)|*.cpp|All files (*.*)|*.*", "cpp"},
                          Case{"form1.cpp", "cpp files (*.cpp)|*.cpp|All files (*.*)|*.*", "cpp"},
                          Case{"C:\\w.x\\a.b.cpp", "b.cpp files (*.b.cpp)|*.b.cpp|All files (*.*)|*.*", "b.cpp"},
                          Case{"readme", "All files (*.*)|*.*", "readme"},
                          Case{"", "All files (*.*)|*.*", ""}}) {
        const SaveDialogStart start = SaveDialogStartFor(c.field);
        EXPECT_EQ(start.filter, c.filter) << c.field;
        EXPECT_EQ(start.initialName, c.initialName) << c.field;
    }
}

} // namespace
} // namespace cbuilder::testing
