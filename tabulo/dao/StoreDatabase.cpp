/*
 * Serves the parsed template store from memory as tables with rows. A recordset never moves or
 * copies rows: it keeps a list of row numbers, reordered when an index is chosen, and a position
 * in that list. A lookup runs through SetIndex, Seek, NoMatch and then Value; a walk uses MoveNext
 * until EOF_.
 */
#include "StoreDatabase.h"

#include "DaoConstants.h"
#include "StoreKeys.h"

namespace tabulo::dao {

namespace {

int FieldTypeOf(StoreFieldKind kind)
{
    switch (kind) {
    case StoreFieldKind::Memo:
        return dbMemo;
    case StoreFieldKind::Long:
        return dbLong;
    case StoreFieldKind::Binary:
        return dbLongBinary;
    // Every kind not named above is presented as text.
    default:
        return dbText;
    }
}

// A table recordset: the rows in file order until an index is chosen, then
// in that index's order; the current row is a position in that order.
class TableRecordset : public Recordset {
public:
    explicit TableRecordset(const StoreTable& table) : table_(table)
    {
        for (const StoreField& field : table.fields)
            fields_.push_back({WideName(field.name), FieldTypeOf(field.kind), 0, true});
        for (size_t i = 0; i < table.rows.size(); ++i)
            order_.push_back(i);
    }

    const std::vector<Field>& Fields() const override { return fields_; }

    void SetIndex(const std::wstring& indexName) override
    {
        // An unknown name leaves no index current, even if one was chosen before, so a later Seek
        // is refused.
        index_ = table_.Index(NarrowName(indexName));
        if (!index_)
            throw DaoError(kItemNotFound, L"'" + indexName + L"' isn't an index in this table.");
        order_ = RowsInIndexOrder(table_, *index_);
        at_ = 0;
    }

    void Seek(const std::wstring& comparison, const std::vector<StoreValue>& key) override
    {
        if (!index_)
            throw DaoError(kNotSupported, L"Operation is not supported without a current index.");
        if (comparison != L"=")
            throw DaoError(kNotSupported, L"Only the comparison \"=\" is supported.");
        // A linear scan in index order, so among rows with equal keys the first in that order is
        // found.
        for (size_t i = 0; i < order_.size(); ++i) {
            if (CompareRowKey(*index_, table_.rows[order_[i]], key) == 0) {
                at_ = i;
                noMatch_ = false;
                return;
            }
        }
        // The position is left alone, but Value refuses to read until a later Seek succeeds.
        noMatch_ = true;
    }

    bool NoMatch() const override { return noMatch_; }

    void MoveNext() override
    {
        // Moving onto the end is allowed once, from the last row; moving on from there throws. An
        // empty table is at its end from the start.
        if (at_ >= order_.size())
            throw DaoError(kNoCurrentRecord, L"No current record.");
        ++at_;
    }

    bool EOF_() const override { return at_ >= order_.size(); }

    StoreValue Value(const std::wstring& fieldName) const override
    {
        // The name is checked before the position, so an unknown field gives kItemNotFound even
        // when there is no current row.
        const std::optional<size_t> field = table_.FieldPosition(NarrowName(fieldName));
        if (!field)
            throw DaoError(kItemNotFound, L"Item not found in this collection.");
        if (at_ >= order_.size() || noMatch_)
            throw DaoError(kNoCurrentRecord, L"No current record.");
        return table_.rows[order_[at_]][*field];
    }

private:
    // Refers into the StoreDatabase that opened the recordset, which must therefore outlive it.
    const StoreTable& table_;
    std::vector<Field> fields_;
    const StoreIndex* index_ = nullptr;
    // Positions in table_.rows: with {2, 0, 1} and at_ at 1, the current row is row 0 of the file.
    std::vector<size_t> order_;
    size_t at_ = 0;
    bool noMatch_ = false;
};

} // namespace

StoreDatabase::StoreDatabase(TemplateStore store) : store_(std::move(store)) {}

std::vector<TableDef> StoreDatabase::TableDefs()
{
    std::vector<TableDef> tables;
    for (const StoreTable& table : store_.tables)
        tables.push_back({WideName(table.name), 0});
    return tables;
}

std::vector<QueryDef> StoreDatabase::QueryDefs()
{
    // The store has tables only, so there are no queries to list.
    return {};
}

std::unique_ptr<Recordset> StoreDatabase::OpenRecordset(const std::wstring& name)
{
    const StoreTable* table = store_.Table(NarrowName(name));
    if (!table)
        throw DaoError(kNoSuchTable, L"The database engine cannot find the input table or query '" + name +
                                 L"'. Make sure it exists and that its name is spelled correctly.");
    return std::make_unique<TableRecordset>(*table);
}

} // namespace tabulo::dao
