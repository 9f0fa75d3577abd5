// Owners of the GDI objects the editor draws with: a pen, brush or font
// deleted when it goes, a memory device context, and an object selected into
// a device context for one scope.
#pragma once

#include <windows.h>

#include <utility>

namespace velkast::hilitor {

class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(HGDIOBJ object) : object_(object) {}
    GdiObject(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~GdiObject()
    {
        if (object_)
            DeleteObject(object_);
    }

    HGDIOBJ Get() const { return object_; }

private:
    HGDIOBJ object_ = nullptr;
};

class MemoryDeviceContext {
public:
    // A context compatible with the screen.
    MemoryDeviceContext() : dc_(CreateCompatibleDC(nullptr)) {}
    MemoryDeviceContext(const MemoryDeviceContext&) = delete;
    MemoryDeviceContext& operator=(const MemoryDeviceContext&) = delete;
    ~MemoryDeviceContext()
    {
        if (dc_)
            DeleteDC(dc_);
    }

    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// Selects an object into a context and puts the previous one back.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject()
    {
        if (previous_)
            SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace velkast::hilitor
