// The descriptions a type information object hands out (its attributes, a
// function's or a variable's description), held for a scope and given back
// to it when the scope ends.
#pragma once

#include <oaidl.h>

namespace velkast::com {

template <class Description, class Take, class GiveBack>
class TypeDescription {
public:
    TypeDescription(ITypeInfo& info, Take take, GiveBack giveBack)
        : info_(info)
        , giveBack_(giveBack)
    {
        if (FAILED(take(info, &description_)))
            description_ = nullptr;
    }
    ~TypeDescription()
    {
        if (description_)
            giveBack_(info_, description_);
    }
    TypeDescription(const TypeDescription&) = delete;
    TypeDescription& operator=(const TypeDescription&) = delete;

    // Nothing when the type information could not give it.
    const Description* Get() const { return description_; }
    const Description* operator->() const { return description_; }
    explicit operator bool() const { return description_ != nullptr; }

private:
    ITypeInfo& info_;
    GiveBack giveBack_;
    Description* description_ = nullptr;
};

inline auto TypeAttributesOf(ITypeInfo& info)
{
    return TypeDescription<TYPEATTR, HRESULT (*)(ITypeInfo&, TYPEATTR**), void (*)(ITypeInfo&, TYPEATTR*)>(
        info, [](ITypeInfo& of, TYPEATTR** out) { return of.GetTypeAttr(out); },
        [](ITypeInfo& of, TYPEATTR* attributes) { of.ReleaseTypeAttr(attributes); });
}

inline auto FunctionDescriptionOf(ITypeInfo& info, UINT index)
{
    struct Take {
        UINT index;
        HRESULT operator()(ITypeInfo& of, FUNCDESC** out) const { return of.GetFuncDesc(index, out); }
    };
    return TypeDescription<FUNCDESC, Take, void (*)(ITypeInfo&, FUNCDESC*)>(
        info, Take {index}, [](ITypeInfo& of, FUNCDESC* function) { of.ReleaseFuncDesc(function); });
}

inline auto VariableDescriptionOf(ITypeInfo& info, UINT index)
{
    struct Take {
        UINT index;
        HRESULT operator()(ITypeInfo& of, VARDESC** out) const { return of.GetVarDesc(index, out); }
    };
    return TypeDescription<VARDESC, Take, void (*)(ITypeInfo&, VARDESC*)>(
        info, Take {index}, [](ITypeInfo& of, VARDESC* variable) { of.ReleaseVarDesc(variable); });
}

} // namespace velkast::com
