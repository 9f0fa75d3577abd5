// The database engine under Wine: the programmer's SQLite database through
// the real ODBC driver, and the shipped template store.
#include "DBEngine.h"
#include "DaoConstants.h"
#include "SqliteFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tabulo;
using namespace tabulo::dao;
using namespace tabulo::testing;

// The database file is made once for the suite and shared by its tests, so no test may change it.
// Its bytes are kept at the start, and tests that read it compare them again at the end.
class DaoOverSqlite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = TestFolder(L"dao");
        file_ = folder_ + L"\\fixture.db";
        MakeSqliteFixture(file_);
        bytes_ = FileBytes(file_);
    }

    static std::wstring folder_;
    static std::wstring file_;
    static std::string bytes_;
};

std::wstring DaoOverSqlite::folder_;
std::wstring DaoOverSqlite::file_;
std::string DaoOverSqlite::bytes_;

TEST_F(DaoOverSqlite, ListsTablesAndQueries)
{
    DBEngine engine;
    auto database = engine.OpenDatabase(file_);
    std::map<std::wstring, long> tables;
    for (const TableDef& table : database->TableDefs())
        tables[table.Name] = table.Attributes;
    // The count is asserted before the lookup, because operator[] on a missing name would insert
    // an entry with attributes 0 and hide the absence.
    ASSERT_EQ(tables.count(L"Customers"), 1u);
    EXPECT_TRUE(IsUserTable(tables[L"Customers"]));
    ASSERT_EQ(tables.count(kOddTable), 1u);
    EXPECT_TRUE(IsUserTable(tables[kOddTable]));
    // The driver's own table is there, with the system bit.
    ASSERT_EQ(tables.count(L"sqlite_sequence"), 1u);
    EXPECT_FALSE(IsUserTable(tables[L"sqlite_sequence"]));
    // A view belongs to QueryDefs alone; listed among the tables too, it would be offered twice.
    EXPECT_EQ(tables.count(L"Customer Names"), 0u);

    const std::vector<QueryDef> queries = database->QueryDefs();
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].Name, L"Customer Names");
    // Dropping the database before comparing the bytes makes the check cover what closing does as
    // well as what reading does.
    database.reset();
    EXPECT_EQ(FileBytes(file_), bytes_);
}

TEST_F(DaoOverSqlite, FieldsWithTypesAndAttributes)
{
    DBEngine engine;
    auto database = engine.OpenDatabase(file_);
    // The fields are copied into a local vector, since the recordset is a temporary that is gone
    // after this line.
    const std::vector<Field> fields = database->OpenRecordset(L"Customers")->Fields();
    const std::vector<std::pair<std::wstring, int>> expected = {
        {L"ID", dbLong},        {L"Name", dbText},       {L"Notes", dbMemo},       {L"Active", dbBoolean},
        {L"Small", dbByte},     {L"Age", dbInteger},     {L"Points", dbLong},      {L"Amount", dbDouble},
        {L"Born", dbDate},      {L"Code", dbBinary},     {L"Photo", dbLongBinary}, {L"Long_Name", dbMemo},
        // The SQLite driver reports these as double and as text.
        {L"Total", dbDouble},   {L"Ratio", dbDouble},    {L"Uid", dbText},
    };
    // Asserted first because the loop indexes both lists by position.
    ASSERT_EQ(fields.size(), expected.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].Name, expected[i].first);
        EXPECT_EQ(fields[i].Type, expected[i].second) << fields[i].Name;
        // Only the first column, ID, carries the auto-increment bit; any other attribute on any
        // field fails.
        EXPECT_EQ(fields[i].Attributes, i == 0 ? dbAutoIncrField : 0) << fields[i].Name;
        EXPECT_TRUE(fields[i].AllowZeroLength);
    }

    // Names that would break a statement built without quoting.
    const std::vector<Field> odd = database->OpenRecordset(kOddTable)->Fields();
    ASSERT_EQ(odd.size(), 4u);
    EXPECT_EQ(odd[0].Name, L"Unit Price");
    EXPECT_EQ(odd[1].Name, L"Order ID");
    EXPECT_EQ(odd[2].Name, L"a]b");
    EXPECT_EQ(odd[3].Name, L"it's");

    const std::vector<Field> view = database->OpenRecordset(L"Customer Names")->Fields();
    ASSERT_EQ(view.size(), 2u);
    EXPECT_EQ(view[1].Name, L"Name");

    // The whole string must be taken as one table name that does not exist. Pasted in unquoted,
    // its quote and semicolon would start a second statement.
    EXPECT_THROW(database->OpenRecordset(L"Customers\"; DROP TABLE Customers; --"), DaoError);
    // Index seeks belong to the template store; a recordset over the programmer's database refuses
    // SetIndex.
    EXPECT_THROW(database->OpenRecordset(L"Customers")->SetIndex(L"PrimaryKey"), DaoError);
    database.reset();
    EXPECT_EQ(FileBytes(file_), bytes_);
}

TEST_F(DaoOverSqlite, MissingFileIsNotCreatedAndNoDatabaseIsRefused)
{
    DBEngine engine;
    const std::wstring missing = folder_ + L"\\missing.db";
    try {
        engine.OpenDatabase(missing);
        ADD_FAILURE() << "opened a missing file";
    } catch (const DaoError& error) {
        EXPECT_EQ(error.Number(), kFileNotFound);
    }
    // SQLite normally creates a file it is asked to open, so a mistyped path could leave an empty
    // database behind. The error alone would not show that.
    EXPECT_FALSE(FileExists(missing));

    const std::wstring text = folder_ + L"\\notes.mdb";
    // 2048 bytes of "x" carry no database header, so this reaches the refusal for content although
    // the file name ends in .mdb.
    WriteFile(text, std::string(2048, 'x'));
    try {
        engine.OpenDatabase(text);
        ADD_FAILURE() << "opened a file of no database";
    } catch (const DaoError& error) {
        EXPECT_NE(error.Description().find(L"not a database"), std::wstring::npos) << error.what();
    }
    EXPECT_EQ(FileBytes(text), std::string(2048, 'x'));

    // A damaged Jet file goes to the MDBTools driver, which says nothing.
    const std::string jet = std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(4096, '\x5a');
    const std::wstring damaged = folder_ + L"\damaged.mdb";
    WriteFile(damaged, jet);
    try {
        engine.OpenDatabase(damaged);
        ADD_FAILURE() << "opened a damaged Jet file";
    } catch (const DaoError& error) {
        // With no reason from the driver, the engine must supply its own sentence, so the user
        // never gets an empty message.
        EXPECT_EQ(error.Description(), L"The database driver could not read this file as a database and gave no reason.");
    }
    EXPECT_EQ(FileBytes(damaged), jet);
}

TEST(DaoOverStore, DataTypesSoughtThroughBothIndexes)
{
    DBEngine engine;
    auto store = engine.OpenTemplateStore(SHIPPED_STORE);
    auto types = store->OpenRecordset(L"tblDataTypes");
    types->SetIndex(L"PrimaryKey");
    // The primary key has two parts, so both values are given, and (10, 0) finds the text type's
    // first row.
    types->Seek(L"=", {StoreValue(10L), StoreValue(0L)});
    ASSERT_FALSE(types->NoMatch());
    EXPECT_EQ(std::get<std::string>(types->Value(L"C Name")), "VelkString");
    EXPECT_EQ(std::get<std::string>(types->Value(L"control class")), "VelkTextBox");
    // The shipped table has no row for type 13, so an exact seek must report no match.
    types->Seek(L"=", {StoreValue(13L), StoreValue(0L)});
    EXPECT_TRUE(types->NoMatch());

    types->SetIndex(L"Data Type");
    types->Seek(L"=", {StoreValue(1L)});
    ASSERT_FALSE(types->NoMatch());
    int rows = 0;
    // Seek stops on the first row of type 1 and MoveNext follows the index order, so equal types
    // lie together and the loop can stop at the first other value. The end is tested first,
    // because there is no row to read past it.
    for (; !types->EOF_() && std::get<long>(types->Value(L"Data Type")) == 1; types->MoveNext())
        ++rows;
    EXPECT_EQ(rows, 3);
    // Unknown index and table names throw, unlike a failed seek, which only sets NoMatch.
    EXPECT_THROW(types->SetIndex(L"Nothing"), DaoError);
    EXPECT_THROW(store->OpenRecordset(L"tblNothing"), DaoError);
}

TEST(DaoOverStore, DamagedStoreIsRefusedWithItsLine)
{
    const std::wstring path = TestFolder(L"store") + L"\\tabuloData.txt";
    WriteFile(path, "Velkast template store 1\r\nTable T\r\nRow\r\n");
    DBEngine engine;
    try {
        engine.OpenTemplateStore(path);
        ADD_FAILURE() << "read a damaged store";
    } catch (const DaoError& error) {
        EXPECT_EQ(error.Description(), L"tabuloData.txt, line 3: the row has no line \"End\"");
    }
}

} // namespace
