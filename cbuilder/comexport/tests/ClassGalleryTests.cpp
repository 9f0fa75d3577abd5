// Inserting a class from the gallery into a project parsed by CodeScan's own
// core: the files written from the real templates, the project saved and
// its stdafx.h and makefile regenerated; the refusals that write nothing;
// and the questions before an existing class or file is replaced.
#include "ComExportFixture.h"

#include "ClassGallery.h"

#include <algorithm>

namespace cbuilder::comexport::testing {
namespace {

// Each test gets a fresh fixture with the standard template installed and a small project open.
// The callback that Insert hands to InsertVelkClass stores every question in questions and replies
// with answer, so a test scripts the user by setting answer beforehand and reads afterwards what
// was asked.
class ClassGalleryTest : public ComExportTest {
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the base has to be called by hand, and
        // before the steps below that use what the base fixture holds.
        ComExportTest::SetUp();
        for (const char* name : {"template.cpp", "template.h", "description.txt"})
            InstallTemplate(std::string("Class Wizards/Standard class/") + name);
        // The project starts with main.cpp as its one file; the later checks that Count() is still
        // 1 rest on this.
        OpenWritten({{"main.cpp", "#include \"stdafx.h\"\nint main() { return 0; }\n"}}, "file 1 main.cpp\n");
    }

    GalleryInsertOutcome Insert(const std::string& className, const std::string& implementation,
                                const std::string& definition, const std::string& templateName = "Standard class")
    {
        // The template name goes first in the braces although Insert takes it last. The lambda
        // captures this, so it reads answer when a question is asked, not when the lambda is made.
        return InsertVelkClass(library_, {templateName, className, implementation, definition},
                               [this](const std::string& question) {
                                   questions.push_back(question);
                                   return answer;
                               });
    }

    // The lookup goes by the full path that Path builds, so a name in a subfolder has to be given
    // with that folder.
    bool InProject(const std::string& name) { return parsed_->FindFile(Path(name)) != nullptr; }

    // Questions pile up over several Insert calls in one test; clear the list before counting
    // those of a later call.
    std::vector<std::string> questions;
    // Yes is the default, so an unexpected question does not stop an insertion; only a check of
    // questions reveals it.
    bool answer = true;
};

TEST_F(ClassGalleryTest, TheStandardTemplateMakesBothFilesAndRegeneratesTheProject)
{
    // The header is named differently from the class, so the include found below must come from
    // the definition file's name and not from "MyList".
    ASSERT_EQ(Insert("MyList", "MyList.cpp", "lists.h"), GalleryInsertOutcome::inserted);
    EXPECT_TRUE(questions.empty());
    const std::string implementation = ReadFile(Path("MyList.cpp"));
    EXPECT_NE(implementation.find("#include \"lists.h\""), std::string::npos);
    EXPECT_NE(implementation.find("MyList::MyList()"), std::string::npos);
    EXPECT_NE(implementation.find("MyList::~MyList()"), std::string::npos);
    // No opening placeholder mark may survive in the implementation.
    EXPECT_EQ(implementation.find("<%"), std::string::npos);
    EXPECT_NE(ReadFile(Path("lists.h")).find("class MyList\r\n"), std::string::npos);
    EXPECT_TRUE(InProject("MyList.cpp"));
    EXPECT_TRUE(InProject("lists.h"));
    // Finding the class by name shows that the new header was parsed, not merely listed in the
    // project.
    EXPECT_TRUE(parsed_->FindClass_File("MyList", FILETYPE_DEFINITION));
    // Only a lower bound: the test leaves open how often one insertion saves.
    EXPECT_GE(parsed_->saves, 1);
    EXPECT_NE(ReadFile(Path("stdafx.h")).find("lists.h"), std::string::npos);
    EXPECT_TRUE(InProject("MingwMakefile"));
}

TEST_F(ClassGalleryTest, ATemplateWithoutItsHeaderGivesTheImplementationAlone)
{
    // This gallery folder holds a template.cpp and nothing else. Its single placeholder becomes
    // the class name, so the whole expected file is "// Lonely" with its line end.
    WriteFile(ClassGalleryFolder(library_) + "Source only\\template.cpp", "// <%class%>\r\n");
    ASSERT_EQ(Insert("Lonely", "Lonely.cpp", "Lonely.h", "Source only"), GalleryInsertOutcome::inserted);
    EXPECT_EQ(ReadFile(Path("Lonely.cpp")), "// Lonely\r\n");
    EXPECT_FALSE(Exists(Path("Lonely.h")));
    EXPECT_FALSE(InProject("Lonely.h"));
    EXPECT_GE(parsed_->saves, 1);
    EXPECT_TRUE(InProject("MingwMakefile"));
}

TEST_F(ClassGalleryTest, AFileInAnotherFolderIsAddedUnderItsRelativeName)
{
    // The folder is made first; the next test shows that a path in a folder that was not made
    // cannot be written.
    os_->CreateFolder(Path("common"));
    ASSERT_EQ(Insert("MyList", Path("common\\MyList.cpp"), "MyList.h"), GalleryInsertOutcome::inserted);
    EXPECT_TRUE(Exists(Path("common\\MyList.cpp")));
    std::vector<std::string> stored;
    // Item counts from 1, so the loop runs up to and including Count().
    for (std::int32_t i = 1; i <= parsed_->Count(); ++i)
        stored.push_back(parsed_->Item(i)->RelativeFilename());
    // Added relative to the project folder (CodeScan's native core keeps it
    // with Linux separators).
    EXPECT_NE(std::find(stored.begin(), stored.end(), "common/MyList.cpp"), stored.end())
        << ::testing::PrintToString(stored);
}

TEST_F(ClassGalleryTest, AFileThatCannotBeWrittenIsSaidAndNotAdded)
{
    // The outcome is still inserted although one of the two files fails: the failure is told by a
    // message, and the header goes into the project all the same.
    ASSERT_EQ(Insert("MyList", Path("missing\\MyList.cpp"), "MyList.h"), GalleryInsertOutcome::inserted);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Can not create file missing\\MyList.cpp"});
    EXPECT_FALSE(InProject("missing\\MyList.cpp"));
    EXPECT_TRUE(InProject("MyList.h"));
}

TEST_F(ClassGalleryTest, RefusalsComeBeforeAnyFileIsWritten)
{
    struct Case {
        const char* templateName;
        const char* className;
        GalleryInsertOutcome outcome;
        const char* message;
    };
    // The last five names fail for different reasons: two operator characters, a keyword, a byte
    // outside ASCII and a leading digit. The escape \xE9 ends before the L because L is no hex
    // digit.
    const Case cases[] = {
        {"", "MyList", GalleryInsertOutcome::noTemplate, "Select on what your class is based on!"},
        {"Standard class", "", GalleryInsertOutcome::illegalName, "Enter valid C++ name for the class!"},
        {"Standard class", "My&List", GalleryInsertOutcome::illegalName, "Enter valid C++ name for the class!"},
        {"Standard class", "a=b", GalleryInsertOutcome::illegalName, "Enter valid C++ name for the class!"},
        {"Standard class", "class", GalleryInsertOutcome::illegalName, "Enter valid C++ name for the class!"},
        {"Standard class", "My\xE9List", GalleryInsertOutcome::illegalName, "Enter valid C++ name for the class!"},
        {"Standard class", "2List", GalleryInsertOutcome::illegalName, "Enter valid C++ name for the class!"},
    };
    for (const Case& c : cases) {
        // Without this the comparison below would also meet the messages of the cases before.
        messages_->shown.clear();
        const std::string name = c.className;
        // The suffix keeps the file names usable when the class name is empty: that case asks for
        // x.cpp and x.h.
        EXPECT_EQ(Insert(name, name + "x.cpp", name + "x.h", c.templateName), c.outcome) << name;
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << name;
        EXPECT_FALSE(Exists(Path(name + "x.cpp"))) << name;
        EXPECT_EQ(parsed_->Count(), 1) << name;
    }
    // Checked once after the loop, so it covers all the cases together.
    EXPECT_EQ(parsed_->saves, 0);
}

TEST_F(ClassGalleryTest, AnExistingClassIsReplacedOnlyAfterYes)
{
    ASSERT_EQ(Insert("MyList", "MyList.cpp", "MyList.h"), GalleryInsertOutcome::inserted);
    // The edit makes an overwrite visible: the text must outlive the refusal and be gone after the
    // yes.
    WriteFile(Path("MyList.cpp"), "// changed by hand\r\n");
    answer = false;
    EXPECT_EQ(Insert("MyList", "MyList.cpp", "MyList.h"), GalleryInsertOutcome::declined);
    EXPECT_EQ(questions, std::vector<std::string>{
                             "Class 'MyList' already exists in the project. Do you want to overwrite it?"});
    EXPECT_EQ(ReadFile(Path("MyList.cpp")), "// changed by hand\r\n");
    answer = true;
    // The declined attempt left its question in the list, which would make the count below 2.
    questions.clear();
    EXPECT_EQ(Insert("MyList", "MyList.cpp", "MyList.h"), GalleryInsertOutcome::inserted);
    EXPECT_EQ(questions.size(), 1u); // the class question covers its files
    EXPECT_NE(ReadFile(Path("MyList.cpp")).find("MyList::MyList()"), std::string::npos);
}

TEST_F(ClassGalleryTest, AFileThatHoldsNoClassOfTheProjectIsReplacedOnlyAfterYes)
{
    WriteFile(Path("notes.h"), "my own notes\r\n");
    answer = false;
    EXPECT_EQ(Insert("MyList", "MyList.cpp", "notes.h"), GalleryInsertOutcome::declined);
    EXPECT_EQ(questions, std::vector<std::string>{"File " + Path("notes.h") +
                                                  " already exists. Do you want to replace it?"});
    EXPECT_EQ(ReadFile(Path("notes.h")), "my own notes\r\n");
    // Only notes.h was in doubt, yet MyList.cpp is not written either: the question comes before
    // the first file is written, so a no leaves nothing half done.
    EXPECT_FALSE(Exists(Path("MyList.cpp")));
    EXPECT_EQ(parsed_->Count(), 1);
    answer = true;
    EXPECT_EQ(Insert("MyList", "MyList.cpp", "notes.h"), GalleryInsertOutcome::inserted);
    EXPECT_NE(ReadFile(Path("notes.h")).find("class MyList"), std::string::npos);
}

TEST_F(ClassGalleryTest, TheGalleryListsItsTemplatesWithTheirDescriptions)
{
    EXPECT_EQ(ClassGalleryTemplates(library_), std::vector<std::string>{"Standard class"});
    EXPECT_NE(ClassTemplateDescription(library_, "Standard class").find("plain C++ class"), std::string::npos);
    // An empty description and a template that does not exist at all get the same substitute text.
    WriteFile(ClassGalleryFolder(library_) + "Empty\\description.txt", "");
    EXPECT_EQ(ClassTemplateDescription(library_, "Empty"), "Explanation not available");
    EXPECT_EQ(ClassTemplateDescription(library_, "Missing"), "Explanation not available");
    // This redirects the library for the rest of the test, so it stands last. A gallery folder
    // that does not exist gives an empty list.
    library_.builderFolder = folder_ + "nowhere";
    EXPECT_TRUE(ClassGalleryTemplates(library_).empty());
}

} // namespace
} // namespace cbuilder::comexport::testing
