// SafeArray: owns one SAFEARRAY and destroys it when it goes.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <utility>

namespace velkast::com {

class SafeArray {
public:
    SafeArray() = default;
    // A one-dimensional array of `count` elements of `type`, indexed from 0.
    SafeArray(VARTYPE type, ULONG count) : array_(SafeArrayCreateVector(type, 0, count)) {}
    SafeArray(const SafeArray&) = delete;
    SafeArray(SafeArray&& other) noexcept : array_(std::exchange(other.array_, nullptr)) {}
    ~SafeArray()
    {
        if (array_)
            SafeArrayDestroy(array_);
    }

    SafeArray& operator=(const SafeArray&) = delete;
    SafeArray& operator=(SafeArray&& other) noexcept
    {
        std::swap(array_, other.array_);
        return *this;
    }

    static SafeArray Attach(SAFEARRAY* array)
    {
        SafeArray result;
        result.array_ = array;
        return result;
    }

    SAFEARRAY* Get() const { return array_; }
    SAFEARRAY* Detach() { return std::exchange(array_, nullptr); }

    // Number of elements of a one-dimensional array.
    LONG Count() const
    {
        LONG lower = 0, upper = -1;
        if (!array_ || FAILED(SafeArrayGetLBound(array_, 1, &lower)) ||
            FAILED(SafeArrayGetUBound(array_, 1, &upper)))
            return 0;
        return upper - lower + 1;
    }

private:
    SAFEARRAY* array_ = nullptr;
};

} // namespace velkast::com
