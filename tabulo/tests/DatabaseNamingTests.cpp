// The rules that keep the programmer's names inside the wizard's SQL, tell
// the driver from the file's signature, mark the drivers' own tables and
// find the help file.
#include "DaoConstants.h"
#include "DatabaseSignature.h"
#include "HelpFile.h"
#include "IdentifierQuoting.h"

#include <gtest/gtest.h>

namespace {

using namespace tabulo;

// Only the quote character in use is doubled: with a backtick, x]y stays as it is and x`y becomes
// x``y. Otherwise a quote in a name would end the identifier and the rest would be read as SQL.
TEST(DatabaseNaming, NamesAreQuotedAndTheQuoteDoubled)
{
    EXPECT_EQ(QuotedIdentifier(L"Order Details", L"\""), std::wstring(L"\"Order Details\""));
    EXPECT_EQ(QuotedIdentifier(L"a\"; DROP TABLE t; --", L"\""), std::wstring(L"\"a\"\"; DROP TABLE t; --\""));
    EXPECT_EQ(QuotedIdentifier(L"x]y", L"`"), std::wstring(L"`x]y`"));
    EXPECT_EQ(QuotedIdentifier(L"x`y", L"`"), std::wstring(L"`x``y`"));
    // Without a quote character only plain names can be used at all.
    EXPECT_EQ(QuotedIdentifier(L"Orders_1", L" "), std::wstring(L"Orders_1"));
    // A blank is what ODBC drivers report when they have no quote character. The name cannot be
    // written then, and no value is returned.
    EXPECT_FALSE(QuotedIdentifier(L"Order Details", L" "));
    // The condition is false for every row, so the statement gives the columns without any data.
    EXPECT_EQ(ColumnsStatement(L"it's", L"\""), std::wstring(L"SELECT * FROM \"it's\" WHERE 1=0"));
}

TEST(DatabaseNaming, SignatureChoosesTheDriver)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would be cut at the first one.
    EXPECT_EQ(DatabaseKindOf("SQLite format 3\0..............."s), DatabaseKind::SQLite);
    EXPECT_EQ(DatabaseKindOf("\0\1\0\0Standard Jet DB\0............"s), DatabaseKind::Jet);
    EXPECT_EQ(DatabaseKindOf("\0\1\0\0Standard ACE DB\0............"s), DatabaseKind::Jet);
    // Whatever lacks a Jet or ACE signature counts as SQLite, even an empty file.
    EXPECT_EQ(DatabaseKindOf("plain text"), DatabaseKind::SQLite);
    EXPECT_EQ(DatabaseKindOf(""), DatabaseKind::SQLite);
}

TEST(DatabaseNaming, DriversOwnTablesAreSystemTables)
{
    EXPECT_FALSE(IsUserTable(TableAttributesOf(L"sqlite_sequence")));
    EXPECT_FALSE(IsUserTable(TableAttributesOf(L"MSysObjects")));
    EXPECT_TRUE(IsUserTable(TableAttributesOf(L"Customers")));
    EXPECT_FALSE(IsUserTable(dbHiddenObject));
    // The DAO system attribute is 0x80000002; either of its two bits alone is enough to rule a
    // table out.
    EXPECT_FALSE(IsUserTable(2));
    EXPECT_FALSE(IsUserTable(static_cast<long>(0x80000000u)));
}

TEST(DatabaseNaming, HelpFileOfTheInstallation)
{
    // A last folder named Bin, in either case and with or without a closing backslash, gives way
    // to Help; after other folders Help is appended.
    EXPECT_EQ(HelpFilePath(L"C:\\Tools\\Velkast\\Bin"), L"C:\\Tools\\Velkast\\Help\\Tabulo.chm");
    EXPECT_EQ(HelpFilePath(L"C:\\velkast\\Velkast\\bin\\"), L"C:\\velkast\\Velkast\\Help\\Tabulo.chm");
    EXPECT_EQ(HelpFilePath(L"C:\\Program Files\\Tools\\"), L"C:\\Program Files\\Tools\\Help\\Tabulo.chm");
    EXPECT_EQ(HelpFilePath(L"D:\\apps"), L"D:\\apps\\Help\\Tabulo.chm");
}

} // namespace
