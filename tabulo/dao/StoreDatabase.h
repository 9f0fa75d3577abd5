// The template store seen as a database of the engine: its tables are table
// definitions, and a recordset on a table reads its rows through an index.
#pragma once

#include "DaoObjects.h"

namespace tabulo::dao {

class StoreDatabase : public Database {
public:
    explicit StoreDatabase(TemplateStore store);

    std::vector<TableDef> TableDefs() override;
    std::vector<QueryDef> QueryDefs() override;
    std::unique_ptr<Recordset> OpenRecordset(const std::wstring& name) override;

private:
    TemplateStore store_;
};

} // namespace tabulo::dao
