// The generated C++ texts over the shipped template store and schemas held
// in memory.
#include "CodeGenerator.h"
#include "DaoConstants.h"
#include "GeneratedText.h"
#include "GenerationFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tabulo;
using tabulo::testing::Lf;
using tabulo::testing::Member;
using tabulo::testing::StoreTemplates;

// Handed to the generators where no error is expected. ADD_FAILURE marks the test failed but does
// not leave the function, so the text comparison that follows still runs and shows what was
// produced.
void NoBox(const std::wstring& text)
{
    ADD_FAILURE() << "unexpected box";
    (void)text;
}

// The Customers table: an auto-increment ID, a Name that refuses a zero
// length, a City that allows it.
FieldLookup CustomersFields()
{
    // Stands in for the database engine. The third value of a field says whether a zero length is
    // allowed, and a name outside the map gives nullopt, as an unknown field would.
    return [](const std::wstring& name) -> std::optional<RecordsetField> {
        // Static, so the map is built on the first call only and the lambda needs no capture; it
        // therefore stays valid after CustomersFields has returned.
        static const std::map<std::wstring, RecordsetField> fields{
            {L"ID", {dbLong, dbAutoIncrField, true}},
            {L"Name", {dbText, 0, false}},
            {L"Notes", {dbMemo, 0, false}},
            {L"City", {dbText, 0, true}},
        };
        auto found = fields.find(name);
        return found == fields.end() ? std::nullopt : std::optional(found->second);
    };
}

// The base input that other tests copy and then change. The four members cover the four ways of
// saving a field: skipped, guarded by length, guarded by VT_EMPTY, and plain. Changing a member
// here changes the expected texts of several tests.
GenerationInput CustomersClass()
{
    GenerationInput input;
    input.make = WhatToMake::Class;
    input.objName = L"CCustomers";
    input.recordSource = L"Customers";
    input.definitionFile = L"CCustomers.h";
    input.members = {Member(L"ID", L"m_ID", L"long", dbLong), Member(L"Name", L"m_Name", L"VelkString"),
                     Member(L"Notes", L"m_Notes", L"VelkVariant", dbMemo), Member(L"City", L"m_City", L"VelkString")};
    return input;
}

TEST(ClassGeneration, ImplementationGuardsZeroLengthFieldsAndSkipsAutoIncrement)
{
    // False selects the DAO wrapper, whose accessors are GetCollect_ and SetCollect_; with true
    // the same fields come out as GetFieldVal_ and SetFieldVal_.
    StoreTemplates store(false);
    const std::wstring text = Lf(ClassImplementationText(CustomersClass(), store.Get(), CustomersFields(), NoBox));
    // The whole text is compared, so order, tabs and blank lines count too. ID is loaded but only
    // commented on when saving, since it carries dbAutoIncrField. Name gets a length() test
    // because it refuses a zero length, while City, also text, allows it and is written without
    // one. Notes is a variant and is tested against VT_EMPTY instead.
    EXPECT_EQ(text, L"#include \"stdafx.h\"\n"
                    L"#include \"CCustomers.h\"\n\n"
                    L"void CCustomers::LoadRecord()\n{\n"
                    L"\t\tm_ID = GetCollect_Long(\"ID\");\n"
                    L"\t\tm_Name = GetCollect_String(\"Name\");\n"
                    L"\t\tm_Notes = GetCollect_Variant(\"Notes\");\n"
                    L"\t\tm_City = GetCollect_String(\"City\");\n"
                    L"}\n\n"
                    L"void CCustomers::SaveRecord()\n{\n"
                    L"\t\t// Field 'ID' can not be set because it is auto-incremental field!\n"
                    L"\t\tif (m_Name.length())\n\t\t\tSetCollect_String(\"Name\", m_Name);\n"
                    L"\t\tif (m_Notes.vt != VT_EMPTY)\n\t\t\tSetCollect_Variant(\"Notes\", m_Notes);\n"
                    L"\t\tSetCollect_String(\"City\", m_City);\n"
                    L"}");
}

TEST(ClassGeneration, HeaderDeclaresMembersInOrder)
{
    StoreTemplates store(true);
    const std::wstring text = Lf(ClassHeaderText(CustomersClass(), store.Get(), NoBox));
    // The include guard is the class name in upper case: CCustomers gives __CCUSTOMERS_H__.
    EXPECT_NE(text.find(L"#ifndef __CCUSTOMERS_H__"), std::wstring::npos);
    EXPECT_NE(text.find(L"public VelkADORecordset"), std::wstring::npos);
    EXPECT_NE(text.find(L"VelkADORecordset(\"Customers\")"), std::wstring::npos);
    // The searched text runs from the first member to the closing brace, so a member out of order,
    // an extra one in between or one after m_City would make the search fail.
    EXPECT_NE(text.find(L"\tlong m_ID;\n\tVelkString m_Name;\n\tVelkVariant m_Notes;\n\tVelkString m_City;\n};"),
              std::wstring::npos);
}

// An EngineFailure thrown by the field lookup must not leave the generator: its message goes to
// the box and the text built up to then is still returned.
TEST(ClassGeneration, EngineFailureShowsTheBoxAndKeepsTheTextSoFar)
{
    StoreTemplates store(true);
    std::wstring shown;
    // Throws at the first field asked for, so no load or save line can be completed.
    const FieldLookup failing = [](const std::wstring&) -> std::optional<RecordsetField> {
        throw EngineFailure(L"Disk or network error.");
    };
    // The box is a lambda that keeps its text in shown, which stays empty if the generator reports
    // nothing.
    const std::wstring text =
        ClassImplementationText(CustomersClass(), store.Get(), failing, [&](const std::wstring& box) { shown = box; });
    EXPECT_EQ(shown, L"Error while creating implementation file:\r\nDisk or network error.");
    EXPECT_NE(text.find(L"void CCustomers::LoadRecord()"), std::wstring::npos);
    // The class name is already filled in while the block placeholder still stands, which shows
    // that the failure struck between those two replacements and that the unfinished text was not
    // thrown away.
    EXPECT_NE(text.find(L"%loadrec_block%"), std::wstring::npos);
}

TEST(ClassGeneration, MissingTemplateGivesEmptyText)
{
    // A store without any table. A template that cannot be found yields an empty text, not an
    // exception, and NoBox would fail the test if the header generator reported it.
    StoreTemplates store(tabulo::testing::StoreFile({}), false);
    EXPECT_EQ(ClassHeaderText(CustomersClass(), store.Get(), NoBox), L"");
    EXPECT_EQ(WindowImplementationText(CustomersClass(), store.Get()), L"");
}

TEST(Placeholders, ReplacementHoldingItsPlaceholderIsInsertedOnce)
{
    // The search goes on behind the inserted text. If it started again at the insertion, the %x%
    // inside [%x%] would be found anew each time and the replacement would not end.
    EXPECT_EQ(ReplacePlaceholder(L"a %x% b %x%", L"%x%", L"[%x%]"), L"a [%x%] b [%x%]");
    // Adjacent placeholders with an empty replacement: after the first is removed the second
    // stands at the same position and must still be found.
    EXPECT_EQ(ReplacePlaceholder(L"%x%%x%", L"%x%", L""), L"");
    EXPECT_EQ(ReplacePlaceholder(L"no placeholder", L"%x%", L"y"), L"no placeholder");

    // A member type that spells the placeholder it is written into.
    StoreTemplates store(tabulo::testing::StoreFile(
                             {tabulo::testing::TableText("tblHowToCreate", "Text", {{"H Class File", "[%memberVars%]"}})}),
                         false);
    // The member line is a tab, the type, the name and a semicolon. With the type %memberVars%
    // that line holds the very placeholder it replaces, and it has to stay in the text as it is,
    // between the brackets of the one-line template.
    GenerationInput input = CustomersClass();
    input.members = {Member(L"A", L"m_A", L"%memberVars%")};
    EXPECT_EQ(Lf(ClassHeaderText(input, store.Get(), NoBox)), L"[\t%memberVars% m_A;\n]");
}

// Turns the class input into a form input. The members keep their class types such as long and
// VelkString, so tests that look at controls put their own members in place of them.
GenerationInput CustomersForm(FormLayout layout)
{
    GenerationInput input = CustomersClass();
    input.make = WhatToMake::Form;
    input.layout = layout;
    input.objName = L"frmCustomers";
    input.definitionFile = L"frmCustomers.h";
    return input;
}

// In a grid a label is left out of the header, the control list and the column bindings, yet it
// still counts as a column, so the controls behind it keep the number of their place in the member
// list.
TEST(GridGeneration, LabelHasNoMemberNorControlButKeepsItsColumnNumber)
{
    StoreTemplates store(true);
    GenerationInput input = CustomersForm(FormLayout::DataGrid);
    // The label stands in the middle on purpose: at the end, a wrong column count would not show.
    input.members = {Member(L"ID", L"m_ID", L"VelkTextBox"), Member(L"Name", L"m_lblName", L"VelkLabel"),
                     Member(L"City", L"m_City", L"VelkComboBox")};
    // In order: the control, its field, the table that fills the list, the bound column and the
    // column shown. The last three return as the arguments of the FillBoundList call.
    input.combos = {{L"m_City", L"City", L"Cities", L"CityName", L"CityName"}};
    const std::wstring header = Lf(WindowHeaderText(input, store.Get()));
    EXPECT_NE(header.find(L"\tVelkTextBox m_ID;\n\tVelkComboBox m_City;\n};"), std::wstring::npos);
    EXPECT_EQ(header.find(L"m_lblName"), std::wstring::npos);
    // Numbered caption labels belong to the simple form; a grid must not declare them.
    EXPECT_EQ(header.find(L"Label_"), std::wstring::npos);
    EXPECT_NE(header.find(L"class frmCustomers : public VelkWindow, public VelkADORecordset"), std::wstring::npos);

    const std::wstring code = Lf(WindowImplementationText(input, store.Get()));
    EXPECT_NE(code.find(L"\tAddControl(m_ID,\"TextBox\",\"m_ID\");\n\tAddControl(m_City,\"ComboBox\",\"m_City\");\n"),
              std::wstring::npos);
    EXPECT_EQ(code.find(L"m_lblName"), std::wstring::npos);
    // A combo box reports typing as Change and a choice from the list as Click, so both events are
    // tied to the same handler.
    EXPECT_NE(code.find(L"\tBEGIN_CONTROL_EVENTS(\"m_City\")\n"
                        L"\t\tON_AX_EVENT(frmCustomers,When_ControlContentChange,-700/*Change*/,0)\n"
                        L"\t\tON_AX_EVENT(frmCustomers,When_ControlContentChange,-600/*Click*/,0)\n"
                        L"\t\tON_AX_EVENT(frmCustomers,When_ControlKeyDown,-602/*KeyDown*/,-2)\n"),
              std::wstring::npos);
    // The members have the indexes 0, 1 and 2 and the label is 1, so the columns bound are 0 and
    // 2. Numbering only the controls would bind m_City to column 1, the label's. The combo box
    // also passes TRUE.
    EXPECT_NE(code.find(L"\tif(m_dbGrid) {\n"
                        L"\t\tm_dbGrid->AddControlForCol(0,&m_ID);\n"
                        L"\t\tm_dbGrid->AddControlForCol(2,&m_City, TRUE);\n"
                        L"\t}\n"),
              std::wstring::npos);
    EXPECT_NE(code.find(L"\tVelkADOFillBoundList(m_database, m_City,\"Cities\",\"CityName\",\"CityName\");\n"),
              std::wstring::npos);
    // No percent sign may remain, which means that every placeholder of the templates was
    // replaced. This works because none of the names used here holds one.
    EXPECT_EQ(code.find(L'%'), std::wstring::npos);
}

// The expected lines that differ between the ADO and the DAO wrapper. What both share is written
// once in the test, so a new difference needs a field here and a value in both cases.
struct WrapperCase {
    bool ado;
    const wchar_t* refreshOpen;
    const wchar_t* textLine;
    const wchar_t* comboRefresh;
    const wchar_t* comboUpdate;
    const wchar_t* fill;
};

TEST(SimpleFormGeneration, ComboFormOnEitherWrapper)
{
    const WrapperCase cases[] = {
        {true, L"\t\tif (get_EditMode() == adEditNone) {\n",
         L"\t\t\tm_txtName.SetText(GetFieldVal_String(\"Name\"));\n",
         L"\t\t\tVelkADOSetBoundList(this,\"City\",m_City);\n",
         L"\t\t\tSetFieldVal_Int(\"City\",m_City.GetItemData(m_City.GetListIndex()));\n",
         L"//Combo boxes will be filled with possible values here!\n"
         L"\tVelkADOFillBoundList(m_database, m_City,\"Cities\",\"ID\",\"CityName\");\n"},
        {false, L"\t\tif (GetEditMode() == dbEditNone) {\n",
         L"\t\t\tm_txtName.SetText(GetCollect_String(\"Name\"));\n",
         L"\t\t\tVelkDaoSetBoundList(this,\"City\",m_City);\n",
         L"\t\t\tSetCollect_Int(\"City\",m_City.GetItemData(m_City.GetListIndex()));\n",
         L"//Combo boxes will be filled with possible values here!\n"
         L"\tVelkDaoFillBoundList(m_database, m_City,\"Cities\",\"ID\",\"CityName\");\n"},
    };
    for (const WrapperCase& c : cases) {
        SCOPED_TRACE(c.ado ? "ADO" : "DAO");
        // The store is made anew for each wrapper, since the wrapper is chosen when it is
        // constructed.
        StoreTemplates store(c.ado);
        GenerationInput input = CustomersForm(FormLayout::SimpleForm);
        input.members = {Member(L"Name", L"m_txtName", L"VelkTextBox"), Member(L"City", L"m_City", L"VelkComboBox"),
                         Member(L"Active", L"m_chkActive", L"VelkCheckBox", dbBoolean)};
        input.combos = {{L"m_City", L"City", L"Cities", L"ID", L"CityName"}};
        const std::wstring header = Lf(WindowHeaderText(input, store.Get()));
        // Each member gets a caption label in front of its control, numbered from 1 by its place:
        // the second member, City, has Label_2.
        EXPECT_NE(header.find(L"\tVelkLabel Label_1;\n\tVelkTextBox m_txtName;\n\tVelkLabel Label_2;\n"
                              L"\tVelkComboBox m_City;\n\tVelkLabel Label_3;\n\tVelkCheckBox m_chkActive;\n"),
                  std::wstring::npos);
        const std::wstring code = Lf(WindowImplementationText(input, store.Get()));
        EXPECT_NE(code.find(L"\tAddControl(Label_2,\"Label\",\"Label_2\");\n\tAddControl(m_City,\"ComboBox\",\"m_City\");\n"),
                  std::wstring::npos);
        // The pieces are joined before the search, so they must follow one another directly: each
        // control is filled and its tag cleared before the next one. The first piece is made a
        // std::wstring because two pointers cannot be added.
        EXPECT_NE(code.find(std::wstring(c.refreshOpen) + c.textLine + L"\t\t\tm_txtName.m_tag[0] = TAG_CLEAR;\n" +
                            c.comboRefresh + L"\t\t\tm_City.m_tag[0] = TAG_CLEAR;\n"),
                  std::wstring::npos);
        // The searched text crosses the else, which ties the icons and buttons to the end of the
        // first branch and the emptied controls to the start of the second.
        EXPECT_NE(code.find(L"\t\t\ticoWrite.SetVisible(FALSE);\n\t\t\ticoRead.SetVisible(TRUE);\n"
                            L"\t\t\tEnableWindow(cmdUpdate.m_hWnd, FALSE);\n\t\t\tEnableWindow(cmdDelete.m_hWnd, TRUE);\n"
                            L"\t\t} else {\n\t\t\tm_txtName.SetText(\"\");\n"),
                  std::wstring::npos);
        EXPECT_NE(code.find(L"\t\t\tm_City.SetListIndex(-1);\n"), std::wstring::npos);
        // Refreshing sets the tag to TAG_CLEAR, and the update writes the combo box only when the
        // tag has another value, so a control left alone does not overwrite its field.
        EXPECT_NE(code.find(L"\t\tif(m_City.m_tag[0] != TAG_CLEAR) {\n" + std::wstring(c.comboUpdate) + L"\t\t}\n"),
                  std::wstring::npos);
        // A check box has no text to change; its Click event is tied to the handler the text boxes
        // use.
        EXPECT_NE(code.find(L"\tBEGIN_CONTROL_EVENTS(\"m_chkActive\")\n"
                            L"\t\tON_AX_EVENT(frmCustomers,When_TextBoxChange,-600 /*Click*/,0)\n"),
                  std::wstring::npos);
        EXPECT_NE(code.find(c.fill), std::wstring::npos);
        // The other wrapper's prefix must appear nowhere, which catches a fragment taken from the
        // wrong set even when no line above looks at it.
        EXPECT_EQ(code.find(c.ado ? L"VelkDao" : L"VelkADO"), std::wstring::npos);
        EXPECT_EQ(code.find(L'%'), std::wstring::npos);
    }
}

// The wrapper's picture calls take the field name Photo as a literal and the control m_imgPhoto as
// a variable; mixing up the two would still give text that looks right.
TEST(SimpleFormGeneration, PictureIsLoadedAndSavedByItsFieldName)
{
    for (const bool ado : {true, false}) {
        SCOPED_TRACE(ado ? "ADO" : "DAO");
        StoreTemplates store(ado);
        GenerationInput input = CustomersForm(FormLayout::SimpleForm);
        input.members = {Member(L"Photo", L"m_imgPhoto", L"VelkImage", dbLongBinary)};
        const std::wstring code = Lf(WindowImplementationText(input, store.Get()));
        const std::wstring prefix = ado ? L"VelkADO" : L"VelkDao";
        EXPECT_NE(code.find(L"\t\t\t" + prefix + L"LoadPicture(this,\"Photo\",m_imgPhoto);\n"), std::wstring::npos);
        // With no picture to show, the control is emptied through a null image, where a text box
        // is given an empty string.
        EXPECT_NE(code.find(L"\t\t\tm_imgPhoto.SetImage(NULL);\n"), std::wstring::npos);
        EXPECT_NE(code.find(L"\t\t\t" + prefix + L"SavePicture(this,\"Photo\",m_imgPhoto);\n"), std::wstring::npos);
    }
}

TEST(WindowGeneration, WindowClassFollowsTheFormKind)
{
    StoreTemplates store(false);
    // The comma belongs to the searched text: the window class has to come first in the base list,
    // with the recordset class behind it.
    const std::pair<WhatToMake, const wchar_t*> kinds[] = {
        {WhatToMake::Form, L"public VelkWindow,"}, {WhatToMake::Dialog, L"public VelkDialog,"},
        {WhatToMake::MdiForm, L"public VelkMDIWindow,"}};
    for (const auto& [make, base] : kinds) {
        GenerationInput input = CustomersForm(FormLayout::SimpleForm);
        input.make = make;
        // Lf is not needed, as the searched text holds no line end. The base is streamed so that a
        // failure names the form kind.
        EXPECT_NE(WindowHeaderText(input, store.Get()).find(base), std::wstring::npos) << base;
    }
}

TEST(SelectStatement, FullPartialAndHostileNames)
{
    GenerationInput input = CustomersForm(FormLayout::DataGrid);
    input.members = {Member(L"ID", L"m_ID", L"VelkTextBox"), Member(L"Name", L"m_Name", L"VelkTextBox")};
    // With all fields checked the record source alone is enough; a Select with a field list is
    // built only once the flag is cleared.
    EXPECT_EQ(SelectStatement(input), L"Customers");
    input.allFieldsChecked = false;
    EXPECT_EQ(SelectStatement(input), L"Select [ID],[Name] from [Customers]");
    // A dot separates table and field, and each part gets its own brackets: Orders.ID becomes
    // [Orders].[ID]. A closing bracket inside a name is doubled, so a]b becomes [a]]b] and the
    // name cannot end early.
    input.members = {Member(L"Orders.ID", L"m_ID", L"VelkTextBox"), Member(L"a]b", L"m_ab", L"VelkTextBox")};
    input.recordSource = L"x]y";
    EXPECT_EQ(SelectStatement(input), L"Select [Orders].[ID],[a]]b] from [x]]y]");
}

TEST(HostileNames, FieldNamesStayInsideTheirLiteralsAndComments)
{
    StoreTemplates store(true);
    GenerationInput input = CustomersClass();
    // Between them the names hold a quote, a backslash, a line break and a placeholder of the
    // templates, each of which could break the generated source in its own way.
    input.members = {Member(L"Na\"me\\", L"m_a", L"VelkString"), Member(L"line\nbreak", L"m_b", L"long", dbLong),
                     Member(L"First-Name %objname%", L"m_c", L"VelkString")};
    input.recordSource = L"Cust\"omers";
    const FieldLookup fields = [](const std::wstring& name) -> std::optional<RecordsetField> {
        // Only this field is auto-increment, so its name is also written into a comment, where
        // other rules hold than in a literal.
        if (name == L"line\nbreak")
            return RecordsetField{dbLong, dbAutoIncrField, true};
        return RecordsetField{dbText, 0, true};
    };
    const std::wstring code = Lf(ClassImplementationText(input, store.Get(), fields, NoBox));
    EXPECT_NE(code.find(L"m_a = GetFieldVal_String(\"Na\\\"me\\\\\");"), std::wstring::npos);
    EXPECT_NE(code.find(L"m_b = GetFieldVal_Long(\"line\\nbreak\");"), std::wstring::npos);
    // In a comment the line break becomes a space. Kept as it is, it would end the comment and
    // leave the rest of the name standing as code.
    EXPECT_NE(code.find(L"// Field 'line break' can not be set"), std::wstring::npos);
    // The percent signs are written as octal 045, which is 37, the code of the percent sign. A
    // later replacement of %objname% then finds nothing in the name, while the compiled literal
    // still holds the true characters.
    EXPECT_NE(code.find(L"m_c = GetFieldVal_String(\"First-Name \\045objname\\045\");"), std::wstring::npos);
    EXPECT_NE(Lf(ClassHeaderText(input, store.Get(), NoBox)).find(L"VelkADORecordset(\"Cust\\\"omers\")"),
              std::wstring::npos);
}

TEST(HostileNames, IllegalClassOrMemberNamesAreRefused)
{
    GenerationInput input = CustomersClass();
    EXPECT_EQ(GenerationProblem(input), std::nullopt);
    // In turn: empty, a digit first, a space, a hyphen, a C++ keyword and a quote. All of them get
    // the same message.
    for (const wchar_t* name : {L"", L"1abc", L"my class", L"a-b", L"class", L"x\"y"}) {
        input.objName = name;
        EXPECT_EQ(GenerationProblem(input), std::wstring(L"Enter correct class name!")) << name;
    }
    // The legal class name is put back first, so that the member m-x is the only thing left to
    // object to.
    input.objName = L"CCustomers";
    input.members.push_back(Member(L"x", L"m-x", L"long"));
    EXPECT_TRUE(GenerationProblem(input).has_value());
}

TEST(LiteralText, EscapesWhatWouldEndOrBendTheLiteral)
{
    EXPECT_EQ(CppLiteral(L"plain"), L"\"plain\"");
    // The question mark is escaped because two of them could begin a trigraph. Control characters
    // without a short escape become three octal digits, the longest an octal escape can be, so a
    // digit that follows is not drawn into it.
    EXPECT_EQ(CppLiteralBody(L"a\"b\\c?d\te\r\n%\x01"), L"a\\\"b\\\\c\\?d\\te\\r\\n\\045\\001");
    // Each character is replaced on its own: CR LF gives two spaces, the tab one.
    EXPECT_EQ(CommentText(L"a\r\nb\tc"), L"a  b c");
}

} // namespace
