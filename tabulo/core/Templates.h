// The templates of code generation, read from the template store's tables
// through the database engine: whole-file templates, the fetch statements
// of a member type, the form-file fragments and the side files' data. The
// tables "tblHowToCreate", "tblFetch" and "tblControls" carry the suffix
// of the wrapper chosen ("_ADO" for ADO, none for DAO).
#pragma once

#include "TemplateStore.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabulo {

// A failure of the database engine while generating, with the description
// shown to the programmer.
class EngineFailure : public std::runtime_error {
public:
    explicit EngineFailure(const std::wstring& description);
    const std::wstring& Description() const { return description_; }

private:
    std::wstring description_;
};

// Rows of the template store by primary key, as the engine seeks them.
class TemplateLookup {
public:
    virtual ~TemplateLookup() = default;
    // The value of field in the row of table whose primary key is key;
    // nothing when the table or the row is missing. Throws EngineFailure.
    virtual std::optional<StoreValue> Find(const std::wstring& table, const std::wstring& key,
                                           const std::wstring& field) = 0;
};

struct FetchStatements {
    std::wstring howToGet;
    std::wstring howToSet;
};

// "_ADO" for the ADO wrapper, empty for DAO.
std::wstring TableSuffix(bool ado);

class Templates {
public:
    Templates(TemplateLookup& lookup, bool ado);

    bool Ado() const { return ado_; }
    // A whole-file template of "tblHowToCreate"; empty when missing.
    std::wstring WholeFile(const std::wstring& name) const;
    // The fetch statements of a member type, nothing for a type without.
    std::optional<FetchStatements> Fetch(const std::wstring& memberType) const;
    // A fragment of "tblControls", nothing when its key is missing.
    std::optional<std::wstring> ControlFragment(const std::wstring& key) const;
    // The "Data" of a "tblDTXData" row, nothing when the row is missing.
    std::optional<std::vector<unsigned char>> SideFileData(const std::wstring& name) const;

private:
    std::optional<std::wstring> Text(const std::wstring& table, const std::wstring& key,
                                     const std::wstring& field) const;

    TemplateLookup& lookup_;
    bool ado_;
};

// A text of the store (ANSI bytes) as the generators' wide text, byte by byte.
std::wstring WidenStoreText(const std::string& bytes);

} // namespace tabulo
