// The wizard's database engine, a stand-in for the parts of DAO it reads
// through: databases with their table and query definitions, the fields of a
// recordset, and table recordsets sought through an index. Two kinds of
// database stand behind it: the template store and the programmer's own
// database reached through ODBC.
#pragma once

#include "TemplateStore.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabulo::dao {

// An engine error: its number and the description shown to the programmer.
class DaoError : public std::runtime_error {
public:
    DaoError(long number, const std::wstring& description);
    long Number() const { return number_; }
    const std::wstring& Description() const { return description_; }

private:
    long number_;
    std::wstring description_;
};

// The engine's own error numbers for the failures the stand-in reports itself.
inline constexpr long kFileNotFound = 3024;
inline constexpr long kNotADatabase = 3343;
inline constexpr long kItemNotFound = 3265;
inline constexpr long kNotSupported = 3251;
inline constexpr long kNoCurrentRecord = 3021;
inline constexpr long kDriverError = 3146;
inline constexpr long kNoSuchTable = 3078;

struct TableDef {
    std::wstring Name;
    long Attributes = 0;
};

struct QueryDef {
    std::wstring Name;
};

struct Field {
    std::wstring Name;
    int Type = 0;  // the engine's field type number
    long Attributes = 0;
    bool AllowZeroLength = true;
};

// A recordset: its fields always; a table recordset of the template store
// also its rows, in the order of its current index.
class Recordset {
public:
    virtual ~Recordset() = default;
    virtual const std::vector<Field>& Fields() const = 0;

    virtual void SetIndex(const std::wstring& indexName);
    // Seeks the first row whose key under the current index equals key
    // ("=" is the only comparison the wizard uses); NoMatch tells the outcome.
    virtual void Seek(const std::wstring& comparison, const std::vector<StoreValue>& key);
    virtual bool NoMatch() const;
    virtual void MoveNext();
    virtual bool EOF_() const;
    // The value of a field of the current row.
    virtual StoreValue Value(const std::wstring& fieldName) const;
};

class Database {
public:
    virtual ~Database() = default;
    virtual std::vector<TableDef> TableDefs() = 0;
    virtual std::vector<QueryDef> QueryDefs() = 0;
    virtual std::unique_ptr<Recordset> OpenRecordset(const std::wstring& name) = 0;
};

// Names of the store are ASCII; these widen and narrow them byte by byte.
std::wstring WideName(const std::string& name);
std::string NarrowName(const std::wstring& name);

} // namespace tabulo::dao
