// The template store: the wizard's tables of templates and data types,
// kept in the program folder as the text file "tabuloData.txt".
//
// The file is made of lines (CR LF in the shipped file). Its first line is
// "Velkast template store 1"; blank lines and lines starting "#" between
// the other items are passed over. Then, for each table:
//
//     Table tblDataTypes
//     Field Data Type: Long           one line per field: name, ": ", kind
//     Field C Name: Text              (Text, Memo, Long or Binary)
//     Index PrimaryKey: Data Type, Sequence
//     Row                             the rows, in the file's order
//     Data Type: 10                   one line per value; a field left out is Null
//     C Name: VelkString
//     End
//
// A value runs from after ": " to the end of its line. A value of several
// lines is written "Name <<TAG", its lines, and a line holding TAG alone:
// everything between is the value, byte for byte (tabs and line ends kept,
// nothing escaped), but for the line end before TAG. A Binary value is
// written in hexadecimal, two digits a byte, blanks and line ends passed
// over. Names of tables, fields and indexes hold no ":" or ",". The index
// "PrimaryKey" is unique. Names and text keys compare without case.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tabulo {

enum class StoreFieldKind { Text, Memo, Long, Binary };

// Null, a text (Text and Memo, ANSI bytes), a number or bytes.
using StoreValue = std::variant<std::monostate, std::string, long, std::vector<unsigned char>>;

struct StoreField {
    std::string name;
    StoreFieldKind kind = StoreFieldKind::Text;
};

struct StoreIndex {
    std::string name;
    std::vector<size_t> fields;  // positions in the table's fields
};

struct StoreTable {
    std::string name;
    std::vector<StoreField> fields;
    std::vector<StoreIndex> indexes;
    std::vector<std::vector<StoreValue>> rows;  // one value per field

    std::optional<size_t> FieldPosition(std::string_view fieldName) const;
    const StoreIndex* Index(std::string_view indexName) const;
};

struct TemplateStore {
    std::vector<StoreTable> tables;

    const StoreTable* Table(std::string_view tableName) const;
};

// A file that is not a whole template store: the line where the reader
// stopped and what it found there.
class StoreDamage : public std::runtime_error {
public:
    StoreDamage(int line, const std::string& problem);
    int Line() const { return line_; }

private:
    int line_;
};

inline constexpr std::string_view kStoreHeader = "Velkast template store 1";
inline constexpr std::string_view kPrimaryKey = "PrimaryKey";

TemplateStore ReadTemplateStore(std::string_view text);

} // namespace tabulo
