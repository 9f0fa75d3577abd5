/*
 * Finds one field of one row by opening the table, choosing its primary key and seeking the key.
 * The index must be set first, as a store recordset refuses to seek without one.
 */
#include "EngineTemplates.h"

namespace tabulo::dao {

std::optional<StoreValue> EngineTemplates::Find(const std::wstring& table, const std::wstring& key,
                                                const std::wstring& field)
{
    try {
        std::unique_ptr<Recordset> rows = store_.OpenRecordset(table);
        rows->SetIndex(L"PrimaryKey");
        rows->Seek(L"=", {StoreValue(NarrowName(key))});
        if (rows->NoMatch())
            return std::nullopt;
        return rows->Value(field);
    } catch (const DaoError& error) {
        // A table without a "PrimaryKey" index also raises kItemNotFound and so counts as a
        // missing row.
        if (error.Number() == kItemNotFound || error.Number() == kNoSuchTable)
            return std::nullopt;
        throw EngineFailure(error.Description());
    }
}

} // namespace tabulo::dao
