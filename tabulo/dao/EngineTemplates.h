// The template store's rows for code generation, sought through the engine
// by the tables' primary key.
#pragma once

#include "DaoObjects.h"
#include "Templates.h"

namespace tabulo::dao {

class EngineTemplates : public TemplateLookup {
public:
    explicit EngineTemplates(Database& store) : store_(store) {}

    // A missing table or field counts as a missing row; other engine errors are
    // EngineFailure.
    std::optional<StoreValue> Find(const std::wstring& table, const std::wstring& key,
                                   const std::wstring& field) override;

private:
    Database& store_;
};

} // namespace tabulo::dao
