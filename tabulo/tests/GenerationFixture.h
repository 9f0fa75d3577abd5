// The shipped template store, or a small one of the test's own, read
// through the engine as "&Finish" reads it, and member lists made briefly.
#pragma once

#include "CodeGenerator.h"
#include "EngineTemplates.h"
#include "StoreDatabase.h"

#include <memory>
#include <string>

namespace tabulo::testing {

class StoreTemplates {
public:
    // The shipped store.
    explicit StoreTemplates(bool ado);
    // A store made of this text.
    StoreTemplates(const std::string& storeText, bool ado);

    const Templates& Get() const { return templates_; }

private:
    dao::StoreDatabase database_;
    dao::EngineTemplates lookup_;
    Templates templates_;
};

MemberRow Member(const std::wstring& field, const std::wstring& member, const std::wstring& type, int daoType = 10);

// A table keyed by "Name" with one text field and the rows given as key,
// text pairs; StoreFile puts tables into a whole store.
std::string TableText(const std::string& table, const std::string& field,
                      std::initializer_list<std::pair<std::string, std::string>> rows);
std::string StoreFile(std::initializer_list<std::string> tables);

// What the text shows with CR LF written as "\n".
std::wstring Lf(const std::wstring& text);

} // namespace tabulo::testing
