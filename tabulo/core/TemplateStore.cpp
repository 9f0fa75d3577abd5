/*
 * Parses the store's text in one forward pass into tables held in memory. LineReader hands out
 * lines as views and counts them; StoreReader sends each item line to its handler, which works on
 * the table added last. The order of lines therefore matters: a table, its fields, an index after
 * the fields it names, then the rows. The first problem throws StoreDamage, so no partial store is
 * returned. Primary keys are checked after the last line.
 */
#include "TemplateStore.h"

#include "StoreKeys.h"
#include "TextCompare.h"

#include <charconv>

namespace tabulo {

namespace {

struct Line {
    std::string_view text;  // without its line end
    size_t start = 0;       // offset of the line in the file
    size_t next = 0;        // offset of the following line
};

// The file cut into lines, LF or CR LF ended.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    int Number() const { return number_; }

    // Returns the next line and moves past its end. A last line without a line end is returned
    // whole, and a line end that closes the text starts no further empty line.
    Line Next()
    {
        Line line;
        line.start = at_;
        const size_t end = text_.find('\n', at_);
        line.next = end == std::string_view::npos ? text_.size() : end + 1;
        line.text = text_.substr(at_, (end == std::string_view::npos ? text_.size() : end) - at_);
        if (!line.text.empty() && line.text.back() == '\r')
            line.text.remove_suffix(1);
        at_ = line.next;
        // Counted with the read, so Number() names the line just returned, starting at 1.
        ++number_;
        return line;
    }

    std::string_view Between(size_t from, size_t to) const { return text_.substr(from, to - from); }

private:
    std::string_view text_;
    size_t at_ = 0;
    int number_ = 0;
};

// Control does not come back from here, so callers may use a pointer, optional or position right
// after the check that calls it.
[[noreturn]] void Damaged(int line, const std::string& problem)
{
    throw StoreDamage(line, problem);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The separators are barred because declarations are split at them, and outer blanks because the
// names in an index list are trimmed before lookup.
bool IsName(std::string_view name)
{
    return !name.empty() && name.find_first_of(":,") == std::string_view::npos && Trimmed(name) == name;
}

std::optional<StoreFieldKind> KindNamed(std::string_view kind)
{
    if (kind == "Text")
        return StoreFieldKind::Text;
    if (kind == "Memo")
        return StoreFieldKind::Memo;
    if (kind == "Long")
        return StoreFieldKind::Long;
    if (kind == "Binary")
        return StoreFieldKind::Binary;
    return std::nullopt;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Pairs digits across blanks and line ends: "4A 6F" gives the bytes 74 and 111, and an empty text
// gives none. Errors carry the line where the value starts, even when the bad digit stands further
// down.
std::vector<unsigned char> HexBytes(std::string_view text, int line)
{
    std::vector<unsigned char> bytes;
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        const int digit = HexDigit(c);
        if (digit < 0)
            Damaged(line, "\"" + std::string(1, c) + "\" is no hexadecimal digit");
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<unsigned char>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0)
        Damaged(line, "an odd number of hexadecimal digits");
    return bytes;
}

long Number(std::string_view text, int line)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be reached as well:
    // "12a" is refused, as are an empty text and a number too big for long.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        Damaged(line, "\"" + std::string(text) + "\" is no whole number");
    return value;
}

// Copies the value out of the file's text as the kind its field declares. An empty Text or Memo
// value becomes an empty string, not Null.
StoreValue ValueOf(const StoreField& field, std::string_view text, int line)
{
    switch (field.kind) {
    case StoreFieldKind::Long:
        return Number(Trimmed(text), line);
    case StoreFieldKind::Binary:
        return HexBytes(text, line);
    default:
        return std::string(text);
    }
}

class StoreReader {
public:
    explicit StoreReader(std::string_view text) : lines_(text) {}

    TemplateStore Read()
    {
        if (lines_.AtEnd() || lines_.Next().text != kStoreHeader)
            Damaged(1, "the file does not start \"" + std::string(kStoreHeader) + "\"");
        // Each pass handles one item; ReadRow takes all the lines of its row itself, so values do
        // not reach these tests.
        while (!lines_.AtEnd()) {
            const Line line = lines_.Next();
            const std::string_view text = line.text;
            if (Trimmed(text).empty() || StartsWith(text, "#"))
                continue;
            if (StartsWith(text, "Table "))
                AddTable(text.substr(6));
            else if (StartsWith(text, "Field "))
                AddField(text.substr(6));
            else if (StartsWith(text, "Index "))
                AddIndex(text.substr(6));
            else if (text == "Row")
                ReadRow();
            else
                Damaged(lines_.Number(), "\"" + std::string(text) + "\" is no line of a template store");
        }
        for (const StoreTable& table : store_.tables)
            CheckPrimaryKey(table);
        // A plain return would copy the member; the move spares that and leaves this reader spent
        // after one Read.
        return std::move(store_);
    }

private:
    // The reference points into store_.tables and holds until AddTable adds another table.
    StoreTable& CurrentTable(const char* what)
    {
        if (store_.tables.empty())
            Damaged(lines_.Number(), std::string(what) + " before the first table");
        return store_.tables.back();
    }

    // Fields and indexes come before the first row of their table.
    StoreTable& TableBeingDeclared(const char* what)
    {
        StoreTable& table = CurrentTable(what);
        // Each row is sized by the fields known when it is read; a field added later would leave
        // earlier rows too short for its position.
        if (!table.rows.empty())
            Damaged(lines_.Number(), std::string(what) + " after the rows of table " + table.name);
        return table;
    }

    void AddTable(std::string_view name)
    {
        if (!IsName(name))
            Damaged(lines_.Number(), "\"" + std::string(name) + "\" is no table name");
        if (store_.Table(name))
            Damaged(lines_.Number(), "table " + std::string(name) + " comes twice");
        store_.tables.push_back({std::string(name), {}, {}, {}});
    }

    void AddField(std::string_view declaration)
    {
        StoreTable& table = TableBeingDeclared("a field");
        const size_t colon = declaration.find(": ");
        const std::string_view name = declaration.substr(0, colon);
        if (colon == std::string_view::npos || !IsName(name))
            Damaged(lines_.Number(), "a field is declared as \"Field name: kind\"");
        const std::optional<StoreFieldKind> kind = KindNamed(declaration.substr(colon + 2));
        if (!kind)
            Damaged(lines_.Number(), "\"" + std::string(declaration.substr(colon + 2)) +
                                         "\" is no field kind (Text, Memo, Long or Binary)");
        if (table.FieldPosition(name))
            Damaged(lines_.Number(), "field " + std::string(name) + " comes twice in table " + table.name);
        table.fields.push_back({std::string(name), *kind});
    }

    // Turns field names into positions at once, so an index can only name fields declared above
    // it. With Data Type and Sequence as the first two fields, "PrimaryKey: Data Type, Sequence"
    // stores 0 and 1.
    void AddIndex(std::string_view declaration)
    {
        StoreTable& table = TableBeingDeclared("an index");
        const size_t colon = declaration.find(": ");
        const std::string_view name = declaration.substr(0, colon);
        if (colon == std::string_view::npos || !IsName(name))
            Damaged(lines_.Number(), "an index is declared as \"Index name: field, field\"");
        if (table.Index(name))
            Damaged(lines_.Number(), "index " + std::string(name) + " comes twice in table " + table.name);
        StoreIndex index{std::string(name), {}};
        std::string_view rest = declaration.substr(colon + 2);
        while (true) {
            const size_t comma = rest.find(',');
            const std::string_view fieldName = Trimmed(rest.substr(0, comma));
            const std::optional<size_t> position = table.FieldPosition(fieldName);
            // An empty item, as after a trailing comma, is refused here too, since no field has an
            // empty name.
            if (!position)
                Damaged(lines_.Number(), "index " + std::string(name) + " names no field of table " + table.name +
                                             ": \"" + std::string(fieldName) + "\"");
            index.fields.push_back(*position);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        table.indexes.push_back(std::move(index));
    }

    void ReadRow()
    {
        StoreTable& table = CurrentTable("a row");
        std::vector<StoreValue> row(table.fields.size());
        std::vector<bool> given(table.fields.size(), false);
        // Kept now because the counter moves on, and a missing "End" is reported at the line of
        // its "Row".
        const int rowLine = lines_.Number();
        while (true) {
            if (lines_.AtEnd())
                Damaged(rowLine, "the row has no line \"End\"");
            const Line line = lines_.Next();
            if (line.text == "End")
                break;
            const int valueLine = lines_.Number();
            const size_t colon = line.text.find(':');
            const size_t here = line.text.find(" <<");
            // A colon anywhere makes it a one-line value, so "Note: a <<b" gives the text "a <<b".
            const bool longValue = colon == std::string_view::npos && here != std::string_view::npos;
            const std::string_view name = line.text.substr(0, longValue ? here : colon);
            if (!longValue && colon == std::string_view::npos)
                Damaged(valueLine, "\"" + std::string(line.text) + "\" is no value of a row");
            const std::optional<size_t> position = table.FieldPosition(name);
            if (!position)
                Damaged(valueLine, "table " + table.name + " has no field \"" + std::string(name) + "\"");
            if (given[*position])
                Damaged(valueLine, "field " + std::string(name) + " is given twice in one row");
            given[*position] = true;
            // LongValue reads on through its closing line, so a line "End" inside such a value
            // does not close the row.
            const std::string_view text = longValue ? LongValue(line.text.substr(here + 3), valueLine)
                                                    : ShortValue(line.text.substr(colon + 1));
            row[*position] = ValueOf(table.fields[*position], text, valueLine);
        }
        table.rows.push_back(std::move(row));
    }

    static std::string_view ShortValue(std::string_view afterColon)
    {
        // Only one blank belongs to the separator; further ones are part of the value.
        if (!afterColon.empty() && afterColon.front() == ' ')
            afterColon.remove_prefix(1);
        return afterColon;
    }

    // The bytes up to the line that holds the tag alone.
    std::string_view LongValue(std::string_view tag, int startLine)
    {
        if (tag.empty())
            Damaged(startLine, "a value of several lines names its closing tag after \"<<\"");
        size_t from = 0;
        bool first = true;
        size_t lastLineEnd = 0;
        while (true) {
            if (lines_.AtEnd())
                Damaged(startLine, "the value has no closing line \"" + std::string(tag) + "\"");
            const Line line = lines_.Next();
            if (first)
                from = line.start;
            // The line must equal the tag exactly, and a tag found at once gives an empty value.
            // After the lines a and b, each ended by CR LF, the value is a, CR LF, b.
            if (line.text == tag)
                return first ? std::string_view() : lines_.Between(from, lastLineEnd);
            // The value ends before this line's own end, once a closing line follows.
            lastLineEnd = line.start + line.text.size();
            first = false;
        }
    }

    // Sorting puts equal keys next to each other, so comparing each row with the one before it
    // finds a duplicate. Two Null keys count as equal. A table without this index is not checked.
    void CheckPrimaryKey(const StoreTable& table)
    {
        const StoreIndex* primary = table.Index(kPrimaryKey);
        if (!primary)
            return;
        const std::vector<size_t> order = RowsInIndexOrder(table, *primary);
        for (size_t i = 1; i < order.size(); ++i) {
            std::vector<StoreValue> key;
            for (size_t field : primary->fields)
                key.push_back(table.rows[order[i - 1]][field]);
            if (CompareRowKey(*primary, table.rows[order[i]], key) == 0)
                Damaged(0, "two rows of table " + table.name + " have the same primary key");
        }
    }

    LineReader lines_;
    TemplateStore store_;
};

} // namespace

// A line of 0, used when no single line is to blame, leaves the number out of the message.
StoreDamage::StoreDamage(int line, const std::string& problem)
    : std::runtime_error(line > 0 ? "tabuloData.txt, line " + std::to_string(line) + ": " + problem
                                  : "tabuloData.txt: " + problem),
      line_(line)
{
}

std::optional<size_t> StoreTable::FieldPosition(std::string_view fieldName) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (EqualNoCase(fields[i].name, fieldName))
            return i;
    }
    return std::nullopt;
}

// The pointer leads into indexes, so it ends with the table or when an index is added.
const StoreIndex* StoreTable::Index(std::string_view indexName) const
{
    for (const StoreIndex& index : indexes) {
        if (EqualNoCase(index.name, indexName))
            return &index;
    }
    return nullptr;
}

const StoreTable* TemplateStore::Table(std::string_view tableName) const
{
    for (const StoreTable& table : tables) {
        if (EqualNoCase(table.name, tableName))
            return &table;
    }
    return nullptr;
}

// The store owns copies of all it holds, so text need only live through this call.
TemplateStore ReadTemplateStore(std::string_view text)
{
    return StoreReader(text).Read();
}

} // namespace tabulo
