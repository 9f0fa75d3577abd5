/*
 * Feeds the generation tests with templates, either from the shipped store file or from a small
 * store put together in memory. Both ways meet in one constructor that parses the text, so a
 * test's own store goes through the same reader as the real one. TableText builds a table,
 * StoreFile puts the header before the tables, and the result goes to StoreTemplates.
 */
#include "GenerationFixture.h"

#include <fstream>
#include <iterator>

namespace tabulo::testing {

namespace {

std::string ShippedStoreText()
{
    std::ifstream file(SHIPPED_STORE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

StoreTemplates::StoreTemplates(bool ado) : StoreTemplates(ShippedStoreText(), ado)
{
}

// Members initialise in the order they are declared: lookup_ takes database_ and templates_ takes
// lookup_, so reordering them in the class would hand over unbuilt objects.
StoreTemplates::StoreTemplates(const std::string& storeText, bool ado)
    : database_(ReadTemplateStore(storeText)), lookup_(database_), templates_(lookup_, ado)
{
}

MemberRow Member(const std::wstring& field, const std::wstring& member, const std::wstring& type, int daoType)
{
    return MemberRow{field, member, type, daoType};
}

std::string TableText(const std::string& table, const std::string& field,
                      std::initializer_list<std::pair<std::string, std::string>> rows)
{
    std::string text = "Table " + table + "\r\nField Name: Text\r\nField " + field +
                       ": Memo\r\nIndex PrimaryKey: Name\r\n";
    // The line break added after the value belongs to the closing EOT line, so the stored text is
    // the value without it.
    for (const auto& [key, value] : rows)
        text += "Row\r\nName: " + key + "\r\n" + field + " <<EOT\r\n" + value + "\r\nEOT\r\nEnd\r\n";
    return text;
}

std::string StoreFile(std::initializer_list<std::string> tables)
{
    std::string text = "Velkast template store 1\r\n";
    for (const std::string& table : tables)
        text += table;
    return text;
}

std::wstring Lf(const std::wstring& text)
{
    std::wstring shown;
    // Drops a CR only directly before an LF: "a\r\nb\r" becomes "a\nb\r".
    for (size_t at = 0; at < text.size(); ++at)
        if (!(text[at] == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n'))
            shown += text[at];
    return shown;
}

} // namespace tabulo::testing
