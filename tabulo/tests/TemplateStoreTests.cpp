/*
 * Tests the reader of the template store's text format, from exact values through damaged input to
 * the shipped file. Small stores are given as string literals, so each expected value or line
 * number can be traced by eye. A good store is then queried by table, field position and index,
 * while a bad one must throw StoreDamage. The last test ties the shipped data to the lookups the
 * wizard makes.
 */
#include "StoreKeys.h"
#include "TemplateStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

using tabulo::StoreValue;

// Holds a comment, a blank line, a text block, a hex block and a row that leaves out a field. The
// text contains percent signs, a tab, a backslash and an empty line, which a careless reader would
// alter.
const char kSmallStore[] =
    "Velkast template store 1\r\n"
    "# a comment\r\n"
    "\r\n"
    "Table tblHowToCreate\r\n"
    "Field Name: Text\r\n"
    "Field Text: Memo\r\n"
    "Field Data: Binary\r\n"
    "Index PrimaryKey: Name\r\n"
    "Row\r\n"
    "Name: H Class File\r\n"
    "Text <<EOT\r\n"
    "#include \"%deffile%\"\r\n"
    "\tclass %objname% : public Velk<Rec> // 100% \\n\r\n"
    "\r\n"
    "EOT\r\n"
    "Data <<HEX\r\n"
    "00 ff\r\n"
    " 7A\r\n"
    "HEX\r\n"
    "End\r\n"
    "Row\r\n"
    "Name: Empty\r\n"
    "Text <<X\r\n"
    "X\r\n"
    "End\r\n";

TEST(TemplateStore, ValuesAreKeptByteForByte)
{
    const tabulo::TemplateStore store = tabulo::ReadTemplateStore(kSmallStore);
    const tabulo::StoreTable* table = store.Table("TBLHOWTOCREATE");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 2u);
    // Values sit in a row by field position, so the position is looked up once and used for both
    // rows.
    const auto text = *table->FieldPosition("text");
    // The break before EOT is not part of the value. The single CR LF at the end comes from the
    // last text line, and the empty line after it adds nothing more.
    EXPECT_EQ(std::get<std::string>(table->rows[0][text]),
              "#include \"%deffile%\"\r\n\tclass %objname% : public Velk<Rec> // 100% \\n\r\n");
    EXPECT_EQ(std::get<std::string>(table->rows[1][text]), "");
    // Spaces and line breaks between hex pairs are skipped and both letter cases are read, so "00
    // ff" and " 7A" give three bytes.
    EXPECT_EQ(std::get<std::vector<unsigned char>>(table->rows[0][*table->FieldPosition("Data")]),
              (std::vector<unsigned char>{0x00, 0xff, 0x7a}));
    // A field the row never mentions holds monostate, which differs from the empty string of an
    // empty block.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table->rows[1][*table->FieldPosition("Data")]));

    // Text keys are sought without case.
    const tabulo::StoreIndex* primary = table->Index("primarykey");
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(tabulo::CompareRowKey(*primary, table->rows[0], {StoreValue(std::string("h class FILE"))}), 0);
}

TEST(TemplateStore, DamagedFilesAreRefusedWithTheirLine)
{
    struct Case {
        const char* text;
        int line;
    };
    // Lines count from 1, and an unclosed construct is reported where it opened: a row without
    // "End" at its "Row" line, a text block without its closing mark at the "<<EOT" line.
    // Duplicates are reported at the second occurrence. Keys "a" and "A" collide because text keys
    // ignore case; that shows only across rows, so the line is 0.
    const Case cases[] = {
        {"", 1},
        {"Velkast template store 2\n", 1},
        {"Velkast template store 1\nField Name: Text\n", 2},
        {"Velkast template store 1\nTable T\nField Name: Number\n", 3},
        {"Velkast template store 1\nTable T\nField Name Text\n", 3},
        {"Velkast template store 1\nTable T\nField N: Text\nField n: Text\n", 4},
        {"Velkast template store 1\nTable T\nTable t\n", 3},
        {"Velkast template store 1\nTable T\nField N: Text\nIndex PrimaryKey: M\n", 4},
        {"Velkast template store 1\nTable T\nField N: Long\nRow\nN: ten\nEnd\n", 5},
        {"Velkast template store 1\nTable T\nField N: Long\nRow\nN: 1\n", 4},
        {"Velkast template store 1\nTable T\nField N: Text\nRow\nM: 1\nEnd\n", 5},
        {"Velkast template store 1\nTable T\nField N: Text\nRow\nN: 1\nN: 2\nEnd\n", 6},
        {"Velkast template store 1\nTable T\nField N: Text\nRow\nN <<EOT\nabc\n", 5},
        {"Velkast template store 1\nTable T\nField N: Binary\nRow\nN: 0g\nEnd\n", 5},
        {"Velkast template store 1\nTable T\nField N: Binary\nRow\nN: 012\nEnd\n", 5},
        {"Velkast template store 1\nTable T\nField N: Text\nRow\nN: a\nEnd\nField M: Text\n", 7},
        {"Velkast template store 1\nTable T\nField N: Text\nstray line\n", 4},
        {"Velkast template store 1\nTable T\nField N: Text\nIndex PrimaryKey: N\n"
         "Row\nN: a\nEnd\nRow\nN: A\nEnd\n",
         0},
    };
    for (const Case& c : cases) {
        try {
            tabulo::ReadTemplateStore(c.text);
            // Reached only when nothing was thrown, so a damaged store that is accepted fails the
            // test instead of passing silently.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tabulo::StoreDamage& damage) {
            EXPECT_EQ(damage.Line(), c.line) << c.text << "\n" << damage.what();
            EXPECT_NE(std::string(damage.what()).find("tabuloData.txt"), std::string::npos);
        }
    }
}

TEST(TemplateStore, ShippedStoreHasADataTypeRowForEveryFieldType)
{
    // Binary mode keeps CR LF as it stands in the file, so the reader sees the same bytes on every
    // platform.
    std::ifstream file(SHIPPED_STORE, std::ios::binary);
    ASSERT_TRUE(file) << SHIPPED_STORE;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const tabulo::TemplateStore store = tabulo::ReadTemplateStore(text);
    const tabulo::StoreTable* types = store.Table("tblDataTypes");
    ASSERT_NE(types, nullptr);
    ASSERT_NE(types->Index("PrimaryKey"), nullptr);
    ASSERT_NE(types->Index("Data Type"), nullptr);
    for (const char* field : {"Data Type", "C Name", "Control Class", "DAO Name"})
        EXPECT_TRUE(types->FieldPosition(field)) << field;

    // The member list seeks (type, 0): each type the engine gives has that row.
    const tabulo::StoreIndex& primary = *types->Index("PrimaryKey");
    // A set, because a type may have several rows and only its presence matters.
    std::set<long> found;
    for (const auto& row : types->rows) {
        // The key is made from the row's own type and 0, so the comparison is equal only for rows
        // whose second key field is 0.
        if (tabulo::CompareRowKey(primary, row, {StoreValue(std::get<long>(row[primary.fields[0]])), StoreValue(0L)}) == 0)
            found.insert(std::get<long>(row[primary.fields[0]]));
    }
    // Equality works both ways: a missing type fails, and so does an added one such as 13 or 14.
    EXPECT_EQ(found, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}));
}

} // namespace
