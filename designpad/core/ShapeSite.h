// ShapeSite: a vector shape on the form ("Shape!" kinds): circle, line,
// rectangle, rounded rectangle or polygon, with its few values and, for a
// polygon, its node list.
#pragma once

#include "ShapeNodes.h"
#include "SiteBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace designpad {

enum ShapeKind : std::int32_t {
    kCircle = 1,
    kLine = 2,
    kRectangle = 3,
    kPolygon = 4,
    kRoundRect = 5,
};

enum ShapeDispid : std::int32_t {
    kDispBorderColor = 1,
    kDispFillColor = 2,
    kDispBorderWidth = 3,
    kDispLineStyle = 4,
};

// The kind of a "Shape!" class string, compared without regard to case; any
// other word makes a circle.
ShapeKind ShapeKindOf(std::string_view className);
// "Rectangle", "Line", "Poly", "RoundRect" or "Circle".
const char* ShapeBaseName(ShapeKind kind);

class ShapeSite : public SiteBase {
public:
    using SiteBase::SiteBase;

    bool CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag) override;
    Point SetSize(Point size) override;
    void SetSelected(bool selected) override;

    // PropertyObject
    int ReadControlProps(Properties& set) override;
    Result GetPropertyValue(std::int32_t dispid, Value& value) override;
    Result SetPropertyValue(std::int32_t dispid, const Value& value) override;
    bool GetDisplayValue(int index, std::int32_t dispid, std::string& text) override;
    bool WriteOwnState(QPropertyBag& bag) override;

    // ReadProperty_Direct: "Nodes" gives the node table's initialiser text.
    std::optional<std::string> ReadPropertyDirect(std::string_view name) const;
    // Moves and sizes the shape so that its nodes touch its left and top
    // edges and span it; marks the form dirty when anything moved.
    void NormalizeNodes();

    ShapeKind Kind() const { return kind_; }
    const NodeList& Nodes() const { return nodes_; }
    NodeList& Nodes() { return nodes_; }
    std::int32_t BorderColor() const { return borderColor_; }
    std::int32_t FillColor() const { return fillColor_; }
    std::int32_t BorderWidth() const { return borderWidth_; }
    std::int32_t LineStyle() const { return lineStyle_; }

private:
    void ReadValues(QPropertyBag& bag);

    ShapeKind kind_ = kCircle;
    std::int32_t borderColor_ = 0;
    std::int32_t fillColor_ = 32768;
    std::int32_t borderWidth_ = 1;
    std::int32_t lineStyle_ = 3;
    NodeList nodes_;
};

} // namespace designpad
