/*
 * Supplies the engine's error type, the name conversions and the default behaviour of a recordset
 * without rows. The row methods throw kNotSupported unless a derived class overrides them.
 */
#include "DaoObjects.h"

namespace tabulo::dao {

namespace {

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    // Anything beyond ASCII becomes '?', so what() may lose characters that Description() keeps.
    for (wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

[[noreturn]] void Unsupported()
{
    throw DaoError(kNotSupported, L"Operation is not supported for this type of object.");
}

} // namespace

DaoError::DaoError(long number, const std::wstring& description)
    : std::runtime_error(Narrow(description)), number_(number), description_(description)
{
}

void Recordset::SetIndex(const std::wstring&) { Unsupported(); }
void Recordset::Seek(const std::wstring&, const std::vector<StoreValue>&) { Unsupported(); }
bool Recordset::NoMatch() const { Unsupported(); }
void Recordset::MoveNext() { Unsupported(); }
bool Recordset::EOF_() const { Unsupported(); }
StoreValue Recordset::Value(const std::wstring&) const { Unsupported(); }

std::wstring WideName(const std::string& name)
{
    std::wstring wide;
    // The cast through unsigned char keeps 0xE9 as 0x00E9; a negative char would be sign-extended
    // to 0xFFE9.
    for (char c : name)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return wide;
}

std::string NarrowName(const std::wstring& name)
{
    return Narrow(name);
}

} // namespace tabulo::dao
