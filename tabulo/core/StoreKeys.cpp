/*
 * Orders store values, and from that compares rows with a sought key and sorts a table by an
 * index. Both go through CompareStoreValues, so sorting and seeking agree on which keys are equal.
 */
#include "StoreKeys.h"

#include "TextCompare.h"

#include <algorithm>
#include <numeric>

namespace tabulo {

int CompareStoreValues(const StoreValue& a, const StoreValue& b)
{
    // Values of different kinds are ordered by their place in the variant; Null is its first
    // alternative and so sorts lowest.
    if (a.index() != b.index())
        return a.index() < b.index() ? -1 : 1;
    if (const auto* text = std::get_if<std::string>(&a))
        return CompareNoCase(*text, std::get<std::string>(b));
    if (const auto* number = std::get_if<long>(&a)) {
        const long other = std::get<long>(b);
        return *number == other ? 0 : (*number < other ? -1 : 1);
    }
    if (const auto* bytes = std::get_if<std::vector<unsigned char>>(&a)) {
        const auto& other = std::get<std::vector<unsigned char>>(b);
        return *bytes == other ? 0 : (*bytes < other ? -1 : 1);
    }
    // Only two Nulls get here, and they count as equal.
    return 0;
}

int CompareRowKey(const StoreIndex& index, const std::vector<StoreValue>& row, const std::vector<StoreValue>& key)
{
    // The shorter of the two lists ends the loop, so an empty key matches every row.
    for (size_t i = 0; i < index.fields.size() && i < key.size(); ++i) {
        if (const int order = CompareStoreValues(row[index.fields[i]], key[i]))
            return order;
    }
    return 0;
}

std::vector<size_t> RowsInIndexOrder(const StoreTable& table, const StoreIndex& index)
{
    std::vector<size_t> order(table.rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (size_t field : index.fields) {
            if (const int compared = CompareStoreValues(table.rows[a][field], table.rows[b][field]))
                return compared < 0;
        }
        // Equal rows must give false, since std::stable_sort needs a strict ordering.
        return false;
    });
    return order;
}

} // namespace tabulo
