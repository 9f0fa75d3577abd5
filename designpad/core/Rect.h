// Rectangles and points in form units or surface pixels, with the
// containment rules of window rectangles (right and bottom edges excluded).
#pragma once

#include <algorithm>
#include <cstdint>

namespace designpad {

// The largest coordinate magnitude a site rectangle may have; rectangles
// from a file beyond it are refused, so arithmetic on them cannot overflow.
constexpr std::int32_t kCoordinateLimit = 1 << 24;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Rectangles of the model stay within kCoordinateLimit, so these fit.
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool Intersects(const Rect& other) const
    {
        return std::max(left, other.left) < std::min(right, other.right)
            && std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    Rect Inflated(std::int32_t by) const { return {left - by, top - by, right + by, bottom + by}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The smallest rectangle holding both; an empty rectangle adds nothing.
inline Rect UnionOf(const Rect& a, const Rect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace designpad
