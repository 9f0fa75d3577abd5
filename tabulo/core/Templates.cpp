/*
 * Turns lookups by key into the template texts and data for code generation. Each read goes
 * through lookup_, and the ado flag picks the table, except for the side files, whose table has
 * one name for both wrappers. A failure thrown by the lookup passes on to the caller.
 */
#include "Templates.h"

namespace tabulo {

namespace {

// what() holds narrow text, so characters past ASCII become "?" there, while description_ keeps
// them.
std::string NarrowDescription(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 0x80 ? char(c) : '?';
    return narrow;
}

} // namespace

EngineFailure::EngineFailure(const std::wstring& description)
    : std::runtime_error(NarrowDescription(description)), description_(description)
{
}

std::wstring TableSuffix(bool ado)
{
    return ado ? L"_ADO" : L"";
}

std::wstring WidenStoreText(const std::string& bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    // Without the step through unsigned char, the byte 0xE9 in a signed char would widen as a
    // negative value instead of 0xE9.
    for (char c : bytes)
        text += wchar_t(static_cast<unsigned char>(c));
    return text;
}

// The lookup is kept by reference and must outlive this object.
Templates::Templates(TemplateLookup& lookup, bool ado) : lookup_(lookup), ado_(ado)
{
}

std::optional<std::wstring> Templates::Text(const std::wstring& table, const std::wstring& key,
                                            const std::wstring& field) const
{
    const std::optional<StoreValue> value = lookup_.Find(table, key, field);
    if (!value)
        return std::nullopt;
    // A value that is Null or of another kind gives an empty text, which callers can tell from a
    // lookup that found nothing.
    const std::string* text = std::get_if<std::string>(&*value);
    return text ? WidenStoreText(*text) : std::wstring();
}

std::wstring Templates::WholeFile(const std::wstring& name) const
{
    return Text(L"tblHowToCreate" + TableSuffix(ado_), name, L"Text").value_or(L"");
}

std::optional<FetchStatements> Templates::Fetch(const std::wstring& memberType) const
{
    const std::wstring table = L"tblFetch" + TableSuffix(ado_);
    std::optional<std::wstring> get = Text(table, memberType, L"How To Get");
    if (!get)
        return std::nullopt;
    return FetchStatements{*get, Text(table, memberType, L"How To Set").value_or(L"")};
}

std::optional<std::wstring> Templates::ControlFragment(const std::wstring& key) const
{
    return Text(L"tblControls" + TableSuffix(ado_), key, L"How To Create");
}

std::optional<std::vector<unsigned char>> Templates::SideFileData(const std::wstring& name) const
{
    const std::optional<StoreValue> value = lookup_.Find(L"tblDTXData", name, L"Data");
    if (!value)
        return std::nullopt;
    if (const auto* bytes = std::get_if<std::vector<unsigned char>>(&*value))
        return *bytes;
    return std::vector<unsigned char>();
}

} // namespace tabulo
