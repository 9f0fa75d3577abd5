// Which driver reads a database file: told by the file's first bytes, not
// by its name.
#pragma once

#include <string>
#include <string_view>

namespace tabulo {

enum class DatabaseKind { SQLite, Jet };

// The header of a database file (at least its first 32 bytes when it has
// them). SQLite files begin "SQLite format 3" and a NUL; Jet and ACE files
// carry "Standard Jet DB" or "Standard ACE DB" from their fifth byte on.
// Anything else goes to the SQLite driver, which reads a file that is no
// database far enough to say so in its own words.
DatabaseKind DatabaseKindOf(std::string_view header);

// The engine's attributes of a table: the system bit for the tables a
// driver or engine keeps for itself ("sqlite_..." and Jet's "MSys...").
long TableAttributesOf(const std::wstring& tableName);

} // namespace tabulo
