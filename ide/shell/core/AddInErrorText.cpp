// The text of an add-in failure's event-log entry.
#include "AddInErrorText.h"

#include <cstdint>
#include <cstdio>

namespace velkast::shell {

std::string AddInErrorText(long number, const std::string& description)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(static_cast<std::uint32_t>(number)));
    return "Error of addin: 0x" + std::string(hex) + "::" + description;
}

}
