// The generated form file's layout and the files "&Finish" writes, over a
// store whose fragments show the placeholders plainly and over the shipped
// one.
#include "FormFileLayout.h"
#include "GeneratedFiles.h"
#include "GenerationFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tabulo;
using tabulo::testing::Lf;
using tabulo::testing::Member;
using tabulo::testing::StoreFile;
using tabulo::testing::StoreTemplates;
using tabulo::testing::TableText;

// Each fragment prints the values it was given, so the tests can read the layout from the text: i
// is the label number from 1, j the member index from 0. There is no GridMDIForm row, which a test
// below relies on.
const std::string kPlainControls = TableText(
    "tblControls", "How To Create",
    {{"Form", "F %objname% %formwidth%x%formheight% %recordname%"},
     {"GridForm", "G %objname% %formwidth%x%formheight%"},
     {"MDIWindow", "M %objname%"},
     {"VelkLabel_Caption", "L%i% %x%,%y% w%width% j%j% %fieldname%"},
     {"VelkTextBox", "T %ctrlname% %x%,%y% w%width% j%j%"},
     {"VelkTextBox for Grid", "GT %ctrlname% %x%,%y%"}});

// Seven pixels a character.
double SevenPixels(const std::wstring& text)
{
    // A fixed width makes the expected positions computable by hand and independent of the fonts
    // of the machine.
    return 7.0 * double(text.size());
}

FormLayoutMetrics Metrics(long rows = 10)
{
    return {rows, SevenPixels};
}

GenerationInput FormOf(size_t members, FormLayout layout = FormLayout::SimpleForm)
{
    GenerationInput input;
    input.make = WhatToMake::Form;
    input.layout = layout;
    input.objName = L"frmC";
    input.recordSource = L"Customers";
    for (size_t i = 1; i <= members; ++i)
        input.members.push_back(Member(L"F" + std::to_wstring(i), L"m_" + std::to_wstring(i), L"VelkTextBox"));
    return input;
}

TEST(FormLayout, RowsPerColumnFromTheScreenHeight)
{
    // The counts fit a thirtieth of the height, rounded and held between 1 and 10: 240 gives 8,
    // 299.6 gives 10 where cutting off would give 9, and 0 still gives one row.
    const std::pair<double, long> cases[] = {{768, 10}, {1024, 10}, {240, 8}, {299.6, 10}, {150, 5}, {20, 1}, {0, 1}};
    for (const auto& [height, rows] : cases)
        EXPECT_EQ(RowsPerColumn(height), rows) << height;
}

TEST(FormLayout, SevenMembersMakeOneColumn)
{
    StoreTemplates store(StoreFile({kPlainControls}), false);
    const std::wstring text = Lf(FormFileText(FormOf(7), store.Get(), Metrics(RowsPerColumn(768))));
    // d = the width of ": F1" = 28.
    EXPECT_EQ(text.substr(0, text.find(L'\n')), L"F frmC 268x200 Customers");
    // Labels start at 44 and the control stands 4 pixels behind its label: 44 + 28 + 4 = 76. Rows
    // begin at 12 and are 24 apart, so the seventh is at 12 + 6 * 24 = 156, and the form's height
    // is 44 more, 200.
    EXPECT_NE(text.find(L"\nL1 44,12 w28 j0 F1\nT m_1 76,12 w28 j0\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\nL7 44,156 w28 j6 F7\nT m_7 76,156 w28 j6\nEnd Form"), std::wstring::npos);
    EXPECT_EQ(text.substr(text.size() - 9), L"\nEnd Form");
}

TEST(FormLayout, FifteenMembersMakeTwoColumnsEachSizedByItsOwnNames)
{
    StoreTemplates store(StoreFile({kPlainControls}), false);
    GenerationInput input = FormOf(15);
    // Index 12 is the thirteenth member, the third row of the second column with ten rows to a
    // column.
    input.members[12].fieldName = L"AVeryLongName";  // in the second column only
    const std::wstring text = Lf(FormFileText(input, store.Get(), Metrics()));
    // Column 1: ": F10" is the widest, 35 pixels. Column 2: ": AVeryLongName", 105.
    EXPECT_NE(text.find(L"\nL10 44,228 w35 j9 F10\n"), std::wstring::npos);
    // The eleventh member starts again at the top. Its control is at 275 + 105 + 4 = 384; the
    // first column keeps its width of 35, untouched by the long name.
    EXPECT_NE(text.find(L"\nL11 275,12 w105 j10 F11\nT m_11 384,12 w105 j10\n"), std::wstring::npos);
    EXPECT_EQ(text.substr(0, text.find(L'\n')), L"F frmC 576x272 Customers");
}

TEST(FormLayout, GridLabelWritesNothingButKeepsItsRow)
{
    StoreTemplates store(StoreFile({kPlainControls}), false);
    GenerationInput input = FormOf(3, FormLayout::DataGrid);
    input.members[1].typeName = L"VelkLabel";
    // The second row, at 36, stays empty and m_3 stands at 60. The height of 104 also counts all
    // three rows.
    EXPECT_EQ(Lf(FormFileText(input, store.Get(), Metrics())), L"G frmC 268x104\nGT m_1 76,12\nGT m_3 76,60\nEnd Form");
}

TEST(FormLayout, MissingFragmentsAndHostileNames)
{
    StoreTemplates store(StoreFile({kPlainControls}), false);
    GenerationInput input = FormOf(2);
    input.make = WhatToMake::MdiForm;
    input.layout = FormLayout::DataGrid;  // "GridMDIForm" is missing
    // Without the form's own fragment nothing is written, not even the End Form line.
    EXPECT_EQ(FormFileText(input, store.Get(), Metrics()), L"");

    input = FormOf(2);
    input.members[0].typeName = L"VelkUnknown";  // no fragment: its row stays empty
    input.members[1].fieldName = L"a\r\nb%x%";
    const std::wstring text = Lf(FormFileText(input, store.Get(), Metrics()));
    EXPECT_NE(text.find(L"\nL1 44,12 "), std::wstring::npos);
    EXPECT_EQ(text.find(L"T m_1"), std::wstring::npos);
    // The line break in the name is written as the characters FE and FD, so the caption stays on
    // one line, and %x% is not taken for the position. The width is that of the original name: 9
    // characters with the colon and blank, 63 pixels. The literal is split because the b would
    // otherwise be read as a hex digit.
    EXPECT_NE(text.find(L"\nL2 44,36 w63 j1 a\xFE\xFD" L"b%x%\n"), std::wstring::npos);
}

TEST(FinishFiles, FormFilesLieBesideTheImplementation)
{
    StoreTemplates store(true);
    const FieldLookup noFields = [](const std::wstring&) { return std::optional<RecordsetField>(); };
    const ErrorBox noBox = [](const std::wstring&) {};
    // The implementation has a folder and the header has none, which shows that the form and its
    // side file follow the implementation while the header's path is used as given.
    const std::vector<GeneratedFile> files =
        FilesToWrite(FormOf(7), {L"C:\\Prj\\Src\\CCustomers.cpp", L"CCustomers.h"}, store.Get(), Metrics(), noFields, noBox);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].path, L"C:\\Prj\\Src\\CCustomers.form");
    EXPECT_EQ(files[0].kind, kFormFile);
    // The text is taken without Lf here: the carriage return shows that the files are written with
    // CR LF.
    EXPECT_EQ(files[0].text.substr(0, 15), L"BeginForm Form\r");
    EXPECT_EQ(files[0].text.substr(files[0].text.size() - 10), L"\r\nEnd Form");
    EXPECT_EQ(files[1].path, L"C:\\Prj\\Src\\CCustomers.dtx");
    EXPECT_EQ(files[1].kind, kNotAdded);
    ASSERT_TRUE(files[1].binary);
    ASSERT_GE(files[1].data.size(), 12u);
    EXPECT_EQ(files[1].data[0], 2);  // icoWrite and icoRead
    EXPECT_EQ(files[1].data[12], 'B');
    EXPECT_EQ(files[2].path, L"CCustomers.h");
    EXPECT_EQ(files[2].kind, kHeaderFile);
    EXPECT_EQ(files[3].path, L"C:\\Prj\\Src\\CCustomers.cpp");
    EXPECT_EQ(files[3].kind, kImplementationFile);

    GenerationInput grid = FormOf(2, FormLayout::DataGrid);
    const auto gridFiles = FilesToWrite(grid, {L"MyForm.x.cpp", L"MyForm.h"}, store.Get(), Metrics(), noFields, noBox);
    EXPECT_EQ(gridFiles[0].path, L"MyForm.form");
    EXPECT_EQ(gridFiles[0].text.substr(0, 15), L"BeginForm Form\r");
    // A grid form has no pictures, and its side file is just a count of zero in four bytes.
    EXPECT_EQ(gridFiles[1].data, std::vector<unsigned char>(4, 0));

    GenerationInput type = FormOf(2);
    type.make = WhatToMake::Class;
    const auto classFiles = FilesToWrite(type, {L"C.cpp", L"C.h"}, store.Get(), Metrics(), noFields, noBox);
    // A class has no form and no side file, so the header moves up to the first place.
    ASSERT_EQ(classFiles.size(), 2u);
    EXPECT_EQ(classFiles[0].kind, kHeaderFile);
    EXPECT_EQ(classFiles[1].kind, kImplementationFile);
}

TEST(FinishFiles, MissingSideFileRowGivesAnEmptyBlobList)
{
    // This store holds the control fragments only. The files are still listed when their templates
    // are missing, with a zero count or an empty text, so the positions in the list do not shift.
    StoreTemplates store(StoreFile({kPlainControls}), false);
    const auto files = FilesToWrite(FormOf(1), {L"a.cpp", L"a.h"}, store.Get(), Metrics(),
                                    [](const std::wstring&) { return std::optional<RecordsetField>(); },
                                    [](const std::wstring&) {});
    EXPECT_EQ(files[1].data, std::vector<unsigned char>(4, 0));
    EXPECT_EQ(files[2].text, L"");
}

TEST(FinishFiles, NamesOfThePaths)
{
    EXPECT_EQ(BaseNameOf(L"C:\\Prj\\Src\\CCustomers.cpp"), L"CCustomers");
    // The base name ends at the first dot, not at the last.
    EXPECT_EQ(BaseNameOf(L"My.Form.cpp"), L"My");
    // The folder keeps its closing backslash, so a file name can be appended directly; a bare file
    // name gives an empty folder.
    EXPECT_EQ(FolderOf(L"C:\\Prj\\Src\\CCustomers.cpp"), L"C:\\Prj\\Src\\");
    EXPECT_EQ(FolderOf(L"CCustomers.cpp"), L"");
    EXPECT_EQ(FilePartOf(L"C:\\a\\b.h"), L"b.h");
}

} // namespace
