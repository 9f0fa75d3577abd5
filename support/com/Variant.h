// Variant: owns one VARIANT and clears it when it goes.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>
#include <string_view>

namespace velkast::com {

// An automation boolean: VARIANT_TRUE is -1, not the C++ true.
inline VARIANT_BOOL AsVariantBool(bool flag)
{
    return flag ? VARIANT_TRUE : VARIANT_FALSE;
}

class Variant {
public:
    Variant() { VariantInit(&value_); }
    Variant(long number);
    Variant(int number) : Variant(static_cast<long>(number)) {}
    Variant(short number);
    Variant(bool flag);
    Variant(double number);
    Variant(std::wstring_view text);
    Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
    // Holds a reference to an object (VT_DISPATCH).
    Variant(IDispatch* object);
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    ~Variant() { VariantClear(&value_); }

    Variant& operator=(Variant other) noexcept;

    // A reference to target (VT_BYREF | VT_VARIANT), for an argument passed
    // by reference: the callee reads and may write target, which must
    // outlive the reference.
    static Variant ReferenceTo(Variant& target);
    // A reference to a 32-bit number (VT_BYREF | VT_I4), for out arguments.
    static Variant ReferenceTo(long& target);

    const VARIANT& Get() const { return value_; }
    VARIANT* Receive();
    VARTYPE Type() const { return V_VT(&value_); }

    // The value changed to another type, as automation converts it; the
    // conversion's failure is reported through the HRESULT.
    HRESULT ToLong(long& number) const;
    HRESULT ToText(std::wstring& text) const;

private:
    VARIANT value_;
};

} // namespace velkast::com
