// ComPtr: owns one reference to a COM interface and releases it when it goes.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <utility>

namespace velkast::com {

template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes a new reference to an interface the caller keeps owning.
    explicit ComPtr(Interface* pointer) : pointer_(pointer) { AddRef(); }
    ComPtr(const ComPtr& other) : pointer_(other.pointer_) { AddRef(); }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    // Adopts a reference the caller already owns (an out parameter filled by a call).
    static ComPtr Attach(Interface* pointer)
    {
        ComPtr result;
        result.pointer_ = pointer;
        return result;
    }

    void Reset()
    {
        if (pointer_)
            std::exchange(pointer_, nullptr)->Release();
    }

    // Hands the reference to the caller (an out parameter of our own).
    Interface* Detach() { return std::exchange(pointer_, nullptr); }

    // Address to receive a new reference; whatever was held is released first.
    Interface** Receive()
    {
        Reset();
        return &pointer_;
    }
    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

    template <class Other>
    HRESULT As(ComPtr<Other>& other) const
    {
        if (!pointer_)
            return E_POINTER;
        return pointer_->QueryInterface(__uuidof(Other), other.ReceiveVoid());
    }

    Interface* Get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    void AddRef()
    {
        if (pointer_)
            pointer_->AddRef();
    }

    Interface* pointer_ = nullptr;
};

} // namespace velkast::com
