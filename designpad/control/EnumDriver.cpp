/*
 * Turns each enumerated item into a late-bound call on the client's object and its answer into a
 * continue flag. SetMember must succeed first, since Answer refuses to call while no member name
 * is stored. The Call overloads only pack their arguments, in order, for Answer.
 */
#include "EnumDriver.h"

#include "Bstr.h"

using velkast::com::Variant;
using velkast::com::WideFromAnsi;

namespace designpad::win {

bool EnumDriver::SetMember(const wchar_t* name)
{
    DISPID id = DISPID_UNKNOWN;
    if (!object_.Object() || FAILED(object_.IdOfName(name, id)))
        return false;
    member_ = name;
    return true;
}

bool EnumDriver::Call(const std::string& first, const std::string& second)
{
    return Answer({Variant(WideFromAnsi(first)), Variant(WideFromAnsi(second))});
}

bool EnumDriver::Call(const std::string& first, const std::string& second, long number)
{
    return Answer({Variant(WideFromAnsi(first)), Variant(WideFromAnsi(second)), Variant(number)});
}

bool EnumDriver::Call(long sequence, const std::string& name, long type, const std::string& enumName)
{
    return Answer({Variant(sequence), Variant(WideFromAnsi(name)), Variant(type), Variant(WideFromAnsi(enumName))});
}

bool EnumDriver::Answer(std::initializer_list<Variant> arguments)
{
    if (member_.empty())
        return false;
    Variant result;
    if (FAILED(object_.Call(member_.c_str(), arguments, &result)))
        return false;
    VARIANT flag;
    VariantInit(&flag);
    // Coercion accepts answers that are not booleans: a number 1 becomes true. An empty result
    // becomes false, so a handler that returns nothing stops after one item.
    if (FAILED(VariantChangeType(&flag, const_cast<VARIANT*>(&result.Get()), 0, VT_BOOL)))
        return false;
    return V_BOOL(&flag) != VARIANT_FALSE;
}

} // namespace designpad::win
