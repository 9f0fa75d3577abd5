// UniqueHandle: owns one kernel handle (a file, a process, an event) and
// closes it when it goes.
#pragma once

#include <windows.h>

#include <utility>

namespace velkast::win32 {

class UniqueHandle {
public:
    UniqueHandle() = default;
    // Adopts a handle as CreateFile and its kin return it; both null and
    // INVALID_HANDLE_VALUE count as no handle.
    explicit UniqueHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~UniqueHandle() { Close(); }

    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }

    // Closes the handle now; answers whether closing succeeded (for files,
    // the last chance to learn of a failed write).
    bool Close()
    {
        if (!handle_)
            return true;
        return CloseHandle(std::exchange(handle_, nullptr)) != FALSE;
    }

    HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    HANDLE handle_ = nullptr;
};

} // namespace velkast::win32
