// Reading the results of late-bound calls in Scanrep's client tests.
#pragma once

#include "Variant.h"

#include <gtest/gtest.h>

#include <string>

// A numeric result (a long, or a short as GetAt answers).
inline long LongOf(const velkast::com::Variant& value)
{
    EXPECT_TRUE(value.Type() == VT_I4 || value.Type() == VT_I2) << "type " << value.Type();
    long number = -999;
    value.ToLong(number);
    return number;
}

// A string result. Late-bound, a null string arrives as an empty one.
inline std::wstring TextOf(const velkast::com::Variant& value)
{
    EXPECT_EQ(value.Type(), VT_BSTR);
    if (value.Type() != VT_BSTR)
        return L"<not a string>";
    const BSTR text = V_BSTR(&value.Get());
    return std::wstring(text, SysStringLen(text));
}

// A string result of a call through a dual interface, where a null string
// shows as "<null>", so that null and empty results differ; frees the string.
inline std::wstring TextOf(BSTR text)
{
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : L"<null>";
    SysFreeString(text);
    return result;
}
