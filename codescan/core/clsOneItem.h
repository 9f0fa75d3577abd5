// One function or one variable of a class in the project model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace codescan {

struct clsOneItem : std::enable_shared_from_this<clsOneItem> {
    std::string Name;
    std::int32_t Line = 0;
    std::int16_t Scope = 0;
    // Seen by the parse under way; members not seen are pruned after it.
    bool Used = false;
    std::string UserData;
    std::int32_t UserId = 0;
    // A function's parameter list with its parentheses, or a variable's type text.
    std::string Params;
    // The member's key in its class; a variable made by a parse leaves it empty.
    std::string KeyVal;
};

} // namespace codescan
