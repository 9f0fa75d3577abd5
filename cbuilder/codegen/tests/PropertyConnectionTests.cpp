// The property wizard's rules: the statement of a connection, the
// connection file's lines and its name, the list's moves, and the checks of
// a new connection.
#include "ConnectionFile.h"
#include "ConnectionNames.h"
#include "ConnectionSource.h"
#include "ConnectionTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velkast::codegen;

namespace {

// The arguments follow the order of the record's fields, which is also the order of the fields in
// a line of the connection file. An empty function means a plain assignment.
oneConnection_ Connection(std::string source, std::string sourceProperty, std::string sourceClass, std::string dest,
                          std::string destProperty, std::string destClass, std::string function = "")
{
    return {std::move(source), std::move(sourceProperty), std::move(sourceClass), std::move(dest),
            std::move(destProperty), std::move(destClass), std::move(function)};
}

// The table's source names in order.
std::string Order(const ConnectionTable& table)
{
    // Joins the names without a separator, so the result is readable only for the one-letter names
    // that TableOf gives.
    std::string order;
    for (const oneConnection_& record : table.Records())
        order += record.SourceName;
    return order;
}

// Makes one row per letter: "abc" gives three rows whose sources are a, b and c. Order turns the
// table back into such a text, so a move can be checked as a change of letters.
ConnectionTable TableOf(const std::string& names)
{
    ConnectionTable table;
    // The rows differ in the source name only, which is enough to keep them from being duplicates
    // of each other.
    for (char name : names)
        table.AddConnection(Connection(std::string(1, name), "P", "", "d", "Q", ""));
    return table;
}

} // namespace

TEST(MakeOneSourceLine, StatementsOfConnections)
{
    // The function "=" gives the same statement as an empty one. A text box hands out its text
    // through an argument, so its statement becomes a block with a temporary, and a second one if
    // the function also reads the destination.
    struct Case {
        oneConnection_ connection;
        const char* line;
    } cases[] = {
        // Classes the library does not describe keep the plain Get/Set pair.
        {Connection("txtName", "Text", "", "lblName", "Caption", ""), "lblName.SetCaption(txtName.GetText());"},
        {Connection("a", "X", "MSComctlLib.Slider", "b", "Y", "Other.Ctl", "="), "b.SetY(a.GetX());"},
        // A shape's name goes to upper case behind "shp_"; the record's field is assigned.
        {Connection("lblA", "Caption", "Control!Label", "rect1", "FillColor", "Shape!Rect"),
         "m_shapes.GetShape(shp_RECT1)->clrFill = lblA.GetCaption();"},
        {Connection("x", "Y", "", "rect1", "Colour", "Shape!Rect"), "m_shapes.GetShape(shp_RECT1)->Colour = x.GetY();"},
        {Connection("circle2", "BorderWidth", "Shape!Circle", "vsb", "Value", "Control!VScroll"),
         "vsb.SetValue(m_shapes.GetShape(shp_CIRCLE2)->nBorderWidth);"},
        // A function: each tag replaced, the source property by its read expression.
        {Connection("a", "X", "", "b", "Y", "", "Format(<srcProp>)"), "b.SetY(Format(a.GetX()));"},
        {Connection("a", "X", "", "b", "Y", "", "f(<src>, <dest>, <destProp>)"), "b.SetY(f(a, b, b.GetY()));"},
        // The library's own member forms.
        {Connection("lblA", "Caption", "Control!Label", "lblB", "Caption", "Control!Label"),
         "lblB.SetCaption(lblA.GetCaption());"},
        {Connection("txtName", "Text", "Control!TextBox", "lblName", "Caption", "Control!Label"),
         "{ VelkString sourceText; txtName.GetText(sourceText); lblName.SetCaption(sourceText); }"},
        {Connection("chk", "Value", "Control!CheckBox", "hsb", "Value", "Control!HScroll"), "hsb.SetValue(chk.GetCheck());"},
        {Connection("lbl", "Caption", "Control!Label", "cmdGo", "Caption", "Control!Button"), "cmdGo.SetText(lbl.GetCaption());"},
        {Connection("txt", "Text", "Control!TextBox", "cmb", "Text", "Control!ComboBox", "Upper(<srcProp>, <destProp>)"),
         "{ VelkString sourceText; txt.GetText(sourceText); VelkString destText; cmb.GetText(destText); "
         "cmb.SetText(Upper(sourceText, destText)); }"},
        // A function that does not read the source needs no temporary.
        {Connection("txt", "Text", "Control!TextBox", "lbl", "Caption", "Control!Label", "\"fixed\""),
         "lbl.SetCaption(\"fixed\");"},
    };
    // The names of both ends label the failure, since the rows have no title of their own.
    for (const Case& c : cases)
        EXPECT_EQ(MakeOneSourceLine(c.connection), c.line) << c.connection.SourceName << "->" << c.connection.DestName;
}

TEST(MakeSourceCode, EachLineEndsWithCrLf)
{
    // No connections give an empty text, not a lone line end.
    EXPECT_EQ(MakeSourceCode({}), "");
    EXPECT_EQ(MakeSourceCode({Connection("a", "X", "", "b", "Y", ""), Connection("c", "X", "", "d", "Y", "")}),
              "b.SetY(a.GetX());\r\nd.SetY(c.GetX());\r\n");
}

TEST(ConnectionFile, LinesOfTheFile)
{
    // A line has six fields, each closed by a TAB, and then the function, which may be empty.
    // Blanks around the function are cut, so "  =  " loads as "=", and a further TAB ends it, so
    // "f", TAB, "extra" loads as "f".
    struct Case {
        const char* line;
        bool loads;
        const char* function;
    } cases[] = {
        {"a\tX\tControl!Label\tb\tY\tShape!Rect\tf(<srcProp>)", true, "f(<srcProp>)"},
        {"a\tX\tC\tb\tY\tD\t", true, ""},
        {"a\tX\tC\tb\tY\tD", false, ""},      // the sixth field has no TAB behind it
        {"a\tX\tC\tb\tY\tD\t  =  ", true, "="},
        {"a\tX\tC\tb\tY\tD\tf\textra", true, "f"},
        {"a\tX\t\tb\tY\tD\t", false, ""},     // an empty class
        {"", false, ""},
        {"\t\t\t\t\t\t", false, ""},
        {"a b\tX\tC\tb\tY\tD\t", false, ""},  // names and properties must be C++ names
        {"a\tX\tC\tb\tclass\tD\t", false, ""},
        {"a\t(Name)\tC\tb\tY\tD\t", false, ""},
    };
    for (const Case& c : cases) {
        std::optional<oneConnection_> connection = LoadOneConnection(c.line);
        // Stops at the first wrong row and names its line; the function is looked at only if a
        // record was loaded.
        ASSERT_EQ(connection.has_value(), c.loads) << c.line;
        if (connection)
            EXPECT_EQ(connection->Function, c.function) << c.line;
    }
}

TEST(ConnectionFile, WrittenFileReadsBackWithDuplicates)
{
    const oneConnection_ one = Connection("txtA", "Text", "Control!TextBox", "lblB", "Caption", "Control!Label");
    // The same connection twice: the writer must not merge the two.
    const std::string text = ConnectionFileText("frmMain", {one, one});
    // The form's name is the first line. Each record ends in a TAB before its line end because the
    // function is empty, and without that TAB the line would not load again.
    EXPECT_EQ(text, "frmMain\r\ntxtA\tText\tControl!TextBox\tlblB\tCaption\tControl!Label\t\r\n"
                    "txtA\tText\tControl!TextBox\tlblB\tCaption\tControl!Label\t\r\n");
    // A line that does not load is skipped, and the connections before it are kept.
    const ConnectionFileContent content = ReadConnectionFile(text + "broken line\r\n");
    EXPECT_EQ(content.formName, "frmMain");
    EXPECT_EQ(content.connections, (std::vector<oneConnection_>{one, one}));
    // Even the first line may be missing; the form's name is then empty.
    EXPECT_EQ(ReadConnectionFile("").formName, "");
}

TEST(ConnectionFile, SuffixOnlyWithoutAnyDot)
{
    // The dot is looked for in the whole path. "C:\my.forms\main" therefore gets no suffix, though
    // its file name has no dot.
    EXPECT_EQ(ConnectionFilePath("C:\\forms\\main"), "C:\\forms\\main.cdt");
    EXPECT_EQ(ConnectionFilePath("C:\\forms\\main.txt"), "C:\\forms\\main.txt");
    EXPECT_EQ(ConnectionFilePath("C:\\my.forms\\main"), "C:\\my.forms\\main");
}

TEST(ConnectionTable, DuplicatesCompareNamesAndPropertiesWithCase)
{
    ConnectionTable table;
    table.AddConnection(Connection("a", "X", "C", "b", "Y", "D"));
    // Only the two names and the two properties are compared. Other classes and another function
    // still make the same connection.
    EXPECT_TRUE(table.DoesConnectionExists(Connection("a", "X", "other", "b", "Y", "other", "f")));
    EXPECT_FALSE(table.DoesConnectionExists(Connection("A", "X", "C", "b", "Y", "D")));
    EXPECT_FALSE(table.DoesConnectionExists(Connection("a", "X", "C", "b", "y", "D")));
}

TEST(ConnectionTable, MoveItems)
{
    // One move: the starting order, the selected rows, and the order and selection expected
    // afterwards.
    struct Case {
        const char* start;
        // Rows count from 0 and refer to the order before the move.
        std::vector<std::size_t> rows;
        const char* how;  // "up", "down" or "drop"
        // Read only for "drop"; the rows for "up" and "down" hold 0 as filler.
        std::size_t target;
        const char* order;
        // Where the selected rows stand after the move, so that the list can select them again.
        // When nothing moves, these are the rows that were passed in.
        std::vector<std::size_t> moved;
    } cases[] = {
        {"abcde", {1, 2}, "up", 0, "bcade", {0, 1}},      // adjacent rows keep their order
        {"abcde", {1, 3}, "up", 0, "bdace", {0, 1}},      // apart rows gather before the row above
        {"abcde", {1, 3}, "down", 0, "acebd", {3, 4}},    // and after the row below
        {"abcde", {0, 2}, "up", 0, "abcde", {0, 2}},      // the first row cannot go up
        {"abcde", {2, 4}, "down", 0, "abcde", {2, 4}},
        {"abcde", {0, 1}, "drop", 3, "cdabe", {2, 3}},    // on a later row: after it
        {"abcde", {3, 4}, "drop", 1, "adebc", {1, 2}},    // on an earlier row: before it
        {"abcde", {1, 3}, "drop", 2, "acbde", {2, 3}},    // between them: after it
        {"abcde", {1, 3}, "drop", 3, "abcde", {1, 3}},    // on one of themselves: nothing
        {"abcde", {4}, "drop", 0, "eabcd", {0}},
    };
    // Traced for "abcde" with rows 1 and 3 going up: b and d gather before a, the row above b,
    // which gives "bdace" and the new rows 0 and 1. Dropped on row 2 they land behind c, which
    // gives "acbde" and rows 2 and 3.
    for (const Case& c : cases) {
        ConnectionTable table = TableOf(c.start);
        std::vector<std::size_t> moved;
        bool changed = false;
        if (std::string(c.how) == "up")
            changed = table.MoveUp(c.rows, moved);
        else if (std::string(c.how) == "down")
            changed = table.MoveDown(c.rows, moved);
        else
            changed = table.MoveItems(c.rows, c.target, moved);
        EXPECT_EQ(Order(table), c.order) << c.start << ' ' << c.how << ' ' << c.target;
        EXPECT_EQ(moved, c.moved) << c.start << ' ' << c.how << ' ' << c.target;
        // The returned flag must say whether the order really changed, so it is derived from the
        // two texts instead of being listed in the table.
        EXPECT_EQ(changed, std::string(c.order) != c.start);
    }
}

TEST(ConnectionTable, RemoveAndFunction)
{
    ConnectionTable table = TableOf("abcd");
    // Both rows refer to the table before the call, so a and c go. Removing row 0 first and then
    // row 2 of what is left would take d and leave "bc".
    table.Remove({0, 2});
    EXPECT_EQ(Order(table), "bd");
    // Row 1 is d by now, because rows are counted anew after the removal.
    table.SetFunction(1, "=");
    EXPECT_EQ(table[1].Function, "=");
}

TEST(ConnectionRefusal, NamesAndKinds)
{
    // An empty text means the connection is allowed; any other text is the message that refuses
    // it.
    EXPECT_EQ(ConnectionRefusal(Connection("lblA", "Caption", "Control!Label", "lblB", "Caption", "Control!Label")), "");
    // The source name is checked here and the destination property in the next case; the message
    // quotes the part that failed.
    EXPECT_EQ(ConnectionRefusal(Connection("a&b", "Caption", "", "lblB", "Caption", "")),
              "'a&b' is not a legal C++ name; the connection can not be made!");
    EXPECT_EQ(ConnectionRefusal(Connection("a", "X", "", "b", "(Left)", "")),
              "'(Left)' is not a legal C++ name; the connection can not be made!");
    // Both names are legal, so this refusal comes from the kinds alone: a text cannot go straight
    // into a property that takes a number.
    EXPECT_EQ(ConnectionRefusal(Connection("txt", "Text", "Control!TextBox", "hsb", "Value", "Control!HScroll")),
              "'Text' of txt is a text and 'Value' of hsb takes a number; the connection can not be made!");
    // Kinds are known only for the library's own classes.
    EXPECT_EQ(ConnectionRefusal(Connection("txt", "Text", "Control!TextBox", "ax", "Value", "Some.Control")), "");
}
