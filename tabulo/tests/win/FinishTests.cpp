// "&Finish" by messages over the SQLite fixture, without a project: the
// files' bytes for a class and for each form kind and layout, the window
// unloaded, and a name that is not a C++ name refused with nothing written.
#include "WizardWindow.h"

#include <fstream>
#include <iterator>

using namespace tabulo;
using namespace tabulo::testing;
using velkast::testing::DialogResponder;

namespace {

// Opening in binary mode keeps the "\r\n" pairs as they stand in the file, which the line-end
// checks below rely on. A file that can not be opened gives an empty string, so the searches in it
// fail as ordinary expectations.
std::string ReadBytes(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The size test must come first: with a text of 3 characters and an end of 5 the unsigned
// difference would wrap round, and compare would throw for a start beyond the text.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class FinishTest : public WizardWindowTest {
protected:
    // Hides the fixture's three-argument form and fixes the recordset to Customers, whose ID and
    // Name columns the tests look for. Callers append "Gen.h" and the like straight to the path it
    // returns.
    std::wstring ToNamesStep(int whatToMake, const std::wstring& folderName)
    {
        return WizardWindowTest::ToNamesStep(whatToMake, L"Customers", folderName);
    }
};

} // namespace

TEST_F(FinishTest, ClassWritesHeaderAndImplementation)
{
    DialogResponder responder(L"");
    const std::wstring folder = ToNamesStep(0, L"finish-class");
    // An old header lies in the way before Finish, so the check for the new first line at position
    // 0 also proves that it is replaced. The temporary stream closes at the end of this statement,
    // before the wizard writes.
    std::ofstream(std::wstring(folder + L"Gen.h").c_str()) << "an old header";
    Finish();
    EXPECT_TRUE(responder.Boxes().empty());
    EXPECT_TRUE(wizard_->Unloaded());
    const std::string header = ReadBytes(folder + L"Gen.h");
    // rfind with a start of 0 can match at position 0 alone, which makes it a "starts with" test.
    EXPECT_EQ(header.rfind("// CCustomers: the rows of \"Customers\" as members.\r\n", 0), 0u);
    EXPECT_NE(header.find("\tlong m_ID;\r\n\tVelkString m_Name;\r\n"), std::string::npos);
    EXPECT_TRUE(EndsWith(header, "#endif // __CCUSTOMERS_H__\r\n"));
    const std::string code = ReadBytes(folder + L"Gen.cpp");
    EXPECT_NE(code.find("#include \"Gen.h\"\r\n"), std::string::npos);
    EXPECT_NE(code.find("\t\t// Field 'ID' can not be set because it is auto-incremental field!\r\n"), std::string::npos);
    EXPECT_NE(code.find("\t\tSetFieldVal_String(\"Name\", m_Name);\r\n"), std::string::npos);
    EXPECT_FALSE(Exists(folder + L"Gen.form"));
    EXPECT_FALSE(Exists(folder + L"Gen.h.tmp~"));
}

TEST_F(FinishTest, EveryFormKindAndLayoutWritesItsFourFiles)
{
    struct Case {
        int what;
        int layout;
        const char* formLine;
        const char* windowClass;
    };
    // The dialog kind, 2, is paired with the simple layout alone; kinds 1 and 3 run with both
    // layouts.
    const Case cases[] = {{1, 0, "BeginForm Form\r\n", "public VelkWindow,"},
                          {2, 0, "BeginForm Form\r\n", "public VelkDialog,"},
                          {3, 0, "BeginForm MDIWindow\r\n", "public VelkMDIWindow,"},
                          {1, 1, "BeginForm Form\r\n", "public VelkWindow,"},
                          {3, 1, "BeginForm MDIWindow\r\n", "public VelkMDIWindow,"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        DialogResponder responder(L"");
        // The first case uses the window the fixture has already made. Finish unloads it, so each
        // later case needs a new one. As n is raised here, the trace of the first case says 0
        // while its folder is finish-form1.
        if (n++ > 0) {
            wizard_ = std::make_unique<frmTabulo>();
            ASSERT_TRUE(wizard_->InitDialog(nullptr, nullptr));
            wizard_->Show();
        }
        Click(wizard_->optWhat[size_t(c.what)]);
        Click(wizard_->optLayout[size_t(c.layout)]);
        const std::wstring folder = ToNamesStep(c.what, L"finish-form" + std::to_wstring(n));
        Finish();
        EXPECT_TRUE(responder.Boxes().empty());
        EXPECT_TRUE(wizard_->Unloaded());
        const std::string form = ReadBytes(folder + L"Gen.form");
        EXPECT_EQ(form.rfind(c.formLine, 0), 0u);
        EXPECT_NE(form.find("(Name)= txtName\r\n"), std::string::npos);
        EXPECT_TRUE(EndsWith(form, "\r\nEnd Form\r\n"));
        const std::string side = ReadBytes(folder + L"Gen.dtx");
        // An assertion, not an expectation, because the next check reads side[0] and a missing
        // file would give an empty string.
        ASSERT_GE(side.size(), 6u);
        EXPECT_EQ(side[0], c.layout == 0 ? 2 : 0);  // icoWrite and icoRead, or no picture
        EXPECT_TRUE(EndsWith(side, "\r\n"));
        EXPECT_NE(ReadBytes(folder + L"Gen.h").find(c.windowClass), std::string::npos);
        const std::string code = ReadBytes(folder + L"Gen.cpp");
        // The simple layout places a label and a control for a field, while the data grid binds
        // the field's control to a column, here txtID to column 0.
        EXPECT_NE(code.find(c.layout == 0 ? "AddControl(Label_1,\"Label\",\"Label_1\");" : "m_dbGrid->AddControlForCol(0,&txtID);"),
                  std::string::npos);
        // A single "%" anywhere in the implementation fails the case, so a change that makes the
        // generator write one on purpose, say in a format string, has to change this check too.
        EXPECT_EQ(code.find('%'), std::string::npos);
    }
}

TEST_F(FinishTest, NameThatIsNoCppNameIsRefusedAndNothingWritten)
{
    DialogResponder responder(L"");
    const std::wstring folder = ToNamesStep(0, L"finish-refused");
    // Replaces the proposed name after the walk, so that Finish is what meets the blank in it.
    wizard_->txtName.SetText(L"My Class");
    Finish();
    const auto boxes = responder.Boxes();
    // Exactly one box is asserted before boxes[0] is read. The window must then still be loaded,
    // which leaves the user able to correct the name.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Enter correct class name!");
    EXPECT_FALSE(wizard_->Unloaded());
    EXPECT_FALSE(Exists(folder + L"Gen.h"));
    EXPECT_FALSE(Exists(folder + L"Gen.cpp"));
}
