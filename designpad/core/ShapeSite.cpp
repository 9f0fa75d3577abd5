// Values, creation and writing of shapes.
#include "ShapeSite.h"

#include "EqualsIgnoringCase.h"
#include "PropertyTypes.h"
#include "QPropertyBag.h"
#include "Surface.h"
#include "ValueText.h"

#include <algorithm>
#include <initializer_list>

namespace designpad {

namespace {

// Keeps the colours, border, line style and polygon nodes of a shape and connects them to the form
// text and the property list. CreateObject sets defaults, lets ReadValues replace those the bag
// has entries for, and then makes the property set. WriteOwnState writes the names ReadValues
// looks up, so the two must stay in step. Polygon nodes are relative to the shape's rectangle;
// while nodes are edited the two may drift apart, and NormalizeNodes fits the rectangle to them
// again when the shape loses its selection.
constexpr const char* kLineStyleTexts[] = {"Horizontal", "Vertical", "Diagonal", "Diagonal Inv."};

std::string LineStyleText(std::int32_t style)
{
    // Styles other than 1, 2 and 4 are shown as 3, "Diagonal", which also keeps the index inside
    // the table. The stored style is not changed.
    const std::int32_t shown = style == 1 || style == 2 || style == 4 ? style : 3;
    return EnumerationText(shown, kLineStyleTexts[shown - 1]);
}

} // namespace

ShapeKind ShapeKindOf(std::string_view className)
{
    static constexpr std::pair<std::string_view, ShapeKind> kKinds[] = {
        {"Shape!Rect", kRectangle}, {"Shape!Line", kLine}, {"Shape!Poly", kPolygon}, {"Shape!RoundRect", kRoundRect}};
    for (const auto& [name, kind] : kKinds)
        if (EqualsIgnoringCase(className, name))
            return kind;
    // A class name that matches none of the four, whatever its case, makes a circle.
    return kCircle;
}

const char* ShapeBaseName(ShapeKind kind)
{
    switch (kind) {
    case kRectangle:
        return "Rectangle";
    case kLine:
        return "Line";
    case kPolygon:
        return "Poly";
    case kRoundRect:
        return "RoundRect";
    default:
        return "Circle";
    }
}

void ShapeSite::ReadValues(QPropertyBag& bag)
{
    // ReadLong leaves a field alone when its entry is missing, so the defaults set by CreateObject
    // survive.
    bag.ReadLong("BorderColor", borderColor_);
    bag.ReadLong("BorderWidth", borderWidth_);
    bag.ReadLong("FillColor", fillColor_);
    bag.ReadLong("LineStyle", lineStyle_);
    std::int32_t count = 0;
    if (kind_ != kPolygon || !bag.ReadLong("NodeCount", count))
        return;
    // The count decides the size the blob must have. If the count is refused or the blob does not
    // fit it, nodes_ stays as it was, which is empty during CreateObject.
    std::optional<std::uint64_t> size = NodesBlobSize(count);
    if (!size)
        return;
    if (std::optional<Bytes> blob = bag.ReadBlob("Nodes", *size))
        if (std::optional<NodeList> nodes = DecodeNodes(*blob, count))
            nodes_ = std::move(*nodes);
}

bool ShapeSite::CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag)
{
    // Emptied first so that the test after reading can tell whether the bag supplied any nodes.
    nodes_.clear();
    rect_ = rect.value_or(kDefaultSiteRect);
    // The kind must be known before ReadValues, which reads nodes for polygons only.
    kind_ = ShapeKindOf(className);
    baseName_ = ShapeBaseName(kind_);
    borderColor_ = surface_.ForeColor() & 0xFFFFFF;
    fillColor_ = 32768;
    borderWidth_ = surface_.BorderWidth();
    lineStyle_ = 3;
    if (bag)
        ReadValues(*bag);
    // A new polygon, or one whose stored nodes were not accepted, gets the triangle. It is sized
    // from rect_, which therefore has to be set earlier.
    if (kind_ == kPolygon && nodes_.empty())
        nodes_ = DefaultNodes(rect_.Width(), rect_.Height());
    created_ = true;
    MakePropertySet(className, bag);
    className_ = className;
    return true;
}

int ShapeSite::ReadControlProps(Properties& set)
{
    set.AddEntry("BorderColor", kDispBorderColor, kTypeColour);
    // Lines and polygons have no fill colour here, and WriteOwnState writes none for them either.
    if (kind_ != kLine && kind_ != kPolygon)
        set.AddEntry("FillColor", kDispFillColor, kTypeColour);
    set.AddEntry("BorderWidth", kDispBorderWidth, kTypeLong);
    if (kind_ == kLine)
        set.AddEntry("LineStyle", kDispLineStyle, kTypeEnumeration);
    return 0;
}

Result ShapeSite::GetPropertyValue(std::int32_t dispid, Value& value)
{
    switch (dispid) {
    case kDispBorderColor:
        value = Value::Long(borderColor_);
        return Result::ok;
    case kDispFillColor:
        value = Value::Long(fillColor_);
        return Result::ok;
    case kDispBorderWidth:
        value = Value::Long(borderWidth_);
        return Result::ok;
    case kDispLineStyle:
        // The style goes out as text, while SetPropertyValue stores a number.
        value = Value::Text(LineStyleText(lineStyle_));
        return Result::ok;
    default:
        return Result::notImplemented;
    }
}

Result ShapeSite::SetPropertyValue(std::int32_t dispid, const Value& value)
{
    // The conversion comes before the property is looked at, so a value that is no number gives
    // failed for any dispid and changes nothing.
    std::optional<std::int32_t> number = value.ToLong();
    if (!number)
        return Result::failed;
    switch (dispid) {
    case kDispBorderColor:
        borderColor_ = *number;
        break;
    case kDispFillColor:
        fillColor_ = *number;
        break;
    case kDispBorderWidth:
        borderWidth_ = *number;
        break;
    case kDispLineStyle:
        lineStyle_ = *number;
        break;
    default:
        return Result::notImplemented;
    }
    surface_.Repaint(GetUpdateRect(), true);
    return Result::ok;
}

bool ShapeSite::GetDisplayValue(int index, std::int32_t dispid, std::string& text)
{
    if (dispid != kDispLineStyle || index < 0 || index > 3)
        return false;
    // The list index counts from 0 and the styles from 1, so index 2 gives the text of style 3.
    text = LineStyleText(index + 1);
    return true;
}

bool ShapeSite::WriteOwnState(QPropertyBag& bag)
{
    switch (kind_) {
    case kCircle:
    case kRectangle:
    case kRoundRect:
        return bag.WriteInt("FillColor", fillColor_) && bag.WriteInt("BorderColor", borderColor_)
            && bag.WriteInt("BorderWidth", borderWidth_);
    case kLine:
        return bag.WriteInt("BorderColor", borderColor_) && bag.WriteInt("BorderWidth", borderWidth_)
            && bag.WriteInt("LineStyle", lineStyle_);
    case kPolygon:
        // Count and blob must describe the same list: 3 nodes write a count of 3 and 36 bytes, and
        // ReadValues drops a blob of any other size.
        return bag.WriteInt("BorderColor", borderColor_) && bag.WriteInt("BorderWidth", borderWidth_)
            && bag.WriteInt("NodeCount", static_cast<std::int32_t>(nodes_.size()))
            && bag.WriteBlob("Nodes", EncodeNodes(nodes_));
    default:
        return false;
    }
}

std::optional<std::string> ShapeSite::ReadPropertyDirect(std::string_view name) const
{
    if (name != "Nodes")
        return std::nullopt;
    return NodesText(nodes_);
}

Point ShapeSite::SetSize(Point size)
{
    // A size of zero in both directions asks for the current size.
    if (size.x == 0 && size.y == 0)
        return {rect_.Width(), rect_.Height()};
    if (kind_ == kPolygon) {
        // A polygon cannot be made smaller than its nodes reach: with a node at x 80, a requested
        // width of 50 comes back as 80. The result is only returned; rect_ is not changed here.
        for (const ShapeNode& node : nodes_) {
            size.x = std::max(size.x, node.x);
            size.y = std::max(size.y, node.y);
        }
    }
    return size;
}

void ShapeSite::SetSelected(bool selected)
{
    // Runs before the base class call because IsSelected must still give the old state. Only the
    // change from selected to unselected fits the rectangle, not a repeated deselection.
    if (kind_ == kPolygon && IsSelected() && !selected)
        NormalizeNodes();
    SiteBase::SetSelected(selected);
}

void ShapeSite::NormalizeNodes()
{
    std::optional<NodeBounds> bounds = NormalizationOf(nodes_, rect_.Width(), rect_.Height());
    if (!bounds)
        return;
    // The rectangle moves to the nodes' bounds. With left 100, a smallest x of 20 and a span of
    // 50, it becomes 120 to 170.
    const std::int64_t left = std::int64_t {rect_.left} + bounds->minX;
    const std::int64_t top = std::int64_t {rect_.top} + bounds->minY;
    const std::int64_t right = left + bounds->spanX, bottom = top + bounds->spanY;
    // The sums are checked while still 64 bits wide, before they are narrowed. A target out of
    // range leaves both rectangle and nodes as they are.
    for (std::int64_t v : {left, top, right, bottom})
        if (v < -kCoordinateLimit || v > kMaxSiteCoordinate)
            return;
    const Rect target {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
        static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
    // Asked before the nodes are touched, since shifting them without moving the rectangle would
    // displace the polygon.
    if (!AcceptsRect(target))
        return;
    // The nodes shift back by as much as the rectangle's corner moves, so the polygon stays in
    // place on the surface: 100 + 20 becomes 120 + 0.
    for (ShapeNode& node : nodes_) {
        node.x -= bounds->minX;
        node.y -= bounds->minY;
    }
    // Taken before the move, so that the repaint covers the old place as well as the new one.
    const Rect before = GetUpdateRect();
    PositionWindow(target);
    surface_.Repaint(UnionOf(before, GetUpdateRect()), true);
    surface_.SetDirty(true);
}

} // namespace designpad
