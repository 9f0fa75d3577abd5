// The string and symbol lists' rules.
#include "ResourceEditorLists.h"

#include "ResourceNumber.h"

#include <algorithm>
#include <cstdint>

namespace cbuilder::resources {

namespace {

// Works on the row texts alone: two functions seek the largest number among them, passing over
// texts that ResourceNumberValue rejects, and the third seeks an equal ID.
constexpr int FirstSystemValue = 30000;

} // namespace

int NextSymbolValue(const std::vector<std::string>& values)
{
    std::optional<int> largest;
    for (const std::string& text : values) {
        const std::optional<std::int32_t> value = ResourceNumberValue(text);
        if (value && *value < FirstSystemValue)
            largest = std::max(largest.value_or(*value), static_cast<int>(*value));
    }
    // The values 5, 0x10 and 40000 give 17. Negative values count as well, so a lone -5 gives -4.
    return largest ? *largest + 1 : 1;
}

std::string ProposedStringID(const std::vector<std::string>& ids)
{
    // 64 bits leave room for the step past the largest 32-bit value, 2147483647.
    std::optional<std::int64_t> largest;
    for (const std::string& id : ids) {
        // Because the count starts at 1, a lone ID of 0 or -3 proposes "2".
        if (const std::optional<std::int32_t> value = ResourceNumberValue(id))
            largest = std::max<std::int64_t>(largest.value_or(1), *value);
    }
    return largest ? std::to_string(*largest + 1) : "";
}

bool IdentifierTaken(const std::vector<std::string>& ids, const std::string& newID,
                     const std::optional<std::string>& editedID)
{
    // An ID left unchanged is accepted even when another row carries it too.
    if (editedID && *editedID == newID)
        return false;
    return std::find(ids.begin(), ids.end(), newID) != ids.end();
}

} // namespace cbuilder::resources
