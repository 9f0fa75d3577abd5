// Names of the programmer's database in the wizard's own SQL: quoted with
// the driver's quote character, which is doubled inside, so that no name can
// change what the statement means.
#pragma once

#include <optional>
#include <string>

namespace tabulo {

// The quoted name; nothing when the driver has no quote character (a blank)
// and the name is not a plain one of letters, digits and "_".
std::optional<std::wstring> QuotedIdentifier(const std::wstring& name, const std::wstring& quote);

// The statement that describes the columns of a table or query without
// reading a row of it.
std::optional<std::wstring> ColumnsStatement(const std::wstring& name, const std::wstring& quote);

} // namespace tabulo
