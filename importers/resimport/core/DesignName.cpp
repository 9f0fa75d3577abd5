/*
 * Checks design names byte by byte, with a stricter rule for the first byte.
 */
#include "DesignName.h"

namespace velkast::resimport {

namespace {

bool IsNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsNameCharacter(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

} // namespace

bool IsValidDesignName(std::string_view name)
{
    // The cast matters where char is signed: a byte above 127 would be negative and fail the 0x80
    // test.
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!IsNameCharacter(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace velkast::resimport
