// Shapes: kinds from class strings, values, the "Nodes" blob with hostile
// counts, and the node list edits.
#include "TestSupport.h"

#include "FormDocument.h"
#include "ShapeSite.h"

namespace designpad::test {
namespace {

// The set must not be null, as it is dereferenced unchecked. The cast is to a reference, so a site
// that is not a shape throws std::bad_cast and fails the test instead of giving a null pointer.
ShapeSite& Shape(Properties* set)
{
    return dynamic_cast<ShapeSite&>(set->Object());
}

// The part after "!" is compared without regard to case, and an unknown or empty one falls back to
// the circle. The default name follows the resulting kind and not the class string, so
// "Shape!Oval" is named "Circle".
TEST(Shapes, KindsFromClassStrings)
{
    EXPECT_EQ(ShapeKindOf("Shape!Rect"), kRectangle);
    EXPECT_EQ(ShapeKindOf("shape!rect"), kRectangle);
    EXPECT_EQ(ShapeKindOf("Shape!RoundRect"), kRoundRect);
    EXPECT_EQ(ShapeKindOf("Shape!Line"), kLine);
    EXPECT_EQ(ShapeKindOf("Shape!Poly"), kPolygon);
    EXPECT_EQ(ShapeKindOf("Shape!Star"), kCircle);
    EXPECT_EQ(ShapeKindOf("Shape!"), kCircle);

    RecordingSurface surface;
    FormDocument form(surface);
    EXPECT_EQ(form.Sites().CreateControl("Shape!rect", "", {0, 0, 10, 10})->GetName(), "Rectangle");
    EXPECT_EQ(form.Sites().CreateControl("Shape!Oval", "", {0, 0, 10, 10})->GetName(), "Circle");
    EXPECT_EQ(form.Sites().CreateControl("Shape!Poly", "", {0, 0, 10, 10})->GetName(), "Poly");
}

TEST(Shapes, PropertiesOfEachKind)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* line = form.Sites().CreateControl("Shape!Line", "", {0, 0, 50, 50});
    EXPECT_EQ(line->GetPropertyType("LineStyle"), kTypeEnumeration);
    EXPECT_EQ(line->GetPropertyType("FillColor"), kTypeVoid);
    // The number 7 is stored unchanged although its text reads "3 - Diagonal", so the text cannot
    // be used to recover the stored value. Setting "2 - Vertical" works the other way and stores
    // the 2 in front.
    ASSERT_EQ(line->SetPropertyValue("LineStyle", "7", true), Result::ok);
    EXPECT_EQ(Shape(line).LineStyle(), 7);
    EXPECT_EQ(line->GetPropertyValue("LineStyle"), "3 - Diagonal");
    ASSERT_EQ(line->SetPropertyValue("LineStyle", "2 - Vertical", true), Result::ok);
    EXPECT_EQ(Shape(line).LineStyle(), 2);
    EXPECT_EQ(line->SetPropertyValue("BorderWidth", "wide", true), Result::failed);

    Properties* rect = form.Sites().CreateControl("Shape!Rect", "", {0, 0, 50, 50});
    EXPECT_EQ(rect->GetPropertyValue("FillColor"), "32768");
    // The default border width comes from the surface, so the expected text is built from it and
    // not written as a fixed number.
    EXPECT_EQ(rect->GetPropertyValue("BorderWidth"), std::to_string(surface.BorderWidth()));
    Properties* poly = form.Sites().CreateControl("Shape!Poly", "", {0, 0, 60, 30});
    EXPECT_EQ(Shape(poly).Nodes(), DefaultNodes(60, 30));
    EXPECT_EQ(poly->GetPropertyType("FillColor"), kTypeVoid);
}

// Pastes the count in as text, so that negative and huge values reach the reader unchanged. BLOB:1
// means the first blob of the image handed to ReadForm with this text.
std::string PolygonForm(const std::string& count)
{
    return "BeginForm Form\r\nBeginControl Shape!Poly\r\n(Name) = P\r\n(Top) = 0\r\n(Left) = 0\r\n(Height) = 40\r\n"
           "(Width) = 40\r\nNodeCount = "
        + count + "\r\nNodes = BLOB:1\r\nEndControl\r\nEndForm\r\n";
}

struct NodeCountCase {
    const char* title;
    std::string count;
    bool keepsNodes;
};

class NodeCount : public ::testing::TestWithParam<NodeCountCase> { };

// The blob holds two nodes (24 bytes); only the count 2 believes it.
TEST_P(NodeCount, HostileCountsGiveTheDefaultTriangle)
{
    // The image starts with a blob count of 1 and a size of 24, four bytes each with the low byte
    // first. The two nodes follow at 12 bytes each.
    Bytes image {1, 0, 0, 0, 24, 0, 0, 0};
    const Bytes nodes = EncodeNodes({{1, 2, 1}, {3, 4, 0}});
    image.insert(image.end(), nodes.begin(), nodes.end());
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.ReadForm(PolygonForm(GetParam().count), ByteView(image)));
    // The fallback triangle is made for 70 by 30 although the control is 40 by 40, so it does not
    // follow the control's size.
    const NodeList expected = GetParam().keepsNodes ? NodeList {{1, 2, 1}, {3, 4, 0}} : DefaultNodes(70, 30);
    EXPECT_EQ(Shape(form.Sites().Item("P")).Nodes(), expected) << GetParam().title;
}

// The count has to match the blob exactly. A count of 1 needs only 12 of the 24 bytes and is still
// refused; 3 would need 36.
INSTANTIATE_TEST_SUITE_P(Table, NodeCount,
    ::testing::Values(NodeCountCase {"matching", "2", true}, NodeCountCase {"one node", "1", false},
        NodeCountCase {"negative", "-2", false}, NodeCountCase {"larger than the blob", "3", false},
        // 12 x 357913943 wraps to 24 in 32 bits.
        NodeCountCase {"wraps in 32 bits", "357913943", false}, NodeCountCase {"huge", "2147483647", false}));

TEST(Shapes, NodesBlobDecoding)
{
    // The smallest 32-bit value is written as -2147483647 - 1 because 2147483648 does not fit an
    // int literal.
    const NodeList nodes {{0, 0, 1}, {-5, 7, 0}, {2147483647, -2147483647 - 1, 1}};
    EXPECT_EQ(DecodeNodes(EncodeNodes(nodes), 3), nodes);
    EXPECT_FALSE(DecodeNodes(EncodeNodes(nodes), 2));
    EXPECT_FALSE(DecodeNodes(Bytes(24 * 1000), kMaxNodeCount + 1));
    EXPECT_EQ(NodesText({}), "{ {{-1, -1}, 0} }");
}

TEST(Shapes, NodeMenuEdits)
{
    NodeList nodes = DefaultNodes(60, 30);
    InsertNodeAfter(nodes, 2, 60, 30, 4, 4);
    // (60 + 8, 30 + 4) pulled back inside by whole grid steps.
    EXPECT_EQ(nodes.back(), (ShapeNode {60, 30, 1}));
    // The list has four nodes here, the triangle and the inserted one. Two may go; the third call
    // is refused, since two nodes must remain.
    EXPECT_TRUE(DeleteNode(nodes, 0));
    EXPECT_TRUE(DeleteNode(nodes, 0));
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_FALSE(DeleteNode(nodes, 0));

    // The last argument chooses between moving one node and moving them all. Node 0 is first held
    // inside 60 by 30 at (60, 0). It then moves to (50, 10), an offset of (-10, 10), which takes
    // node 1 from (60, 30) to (50, 40). Only the dragged node is kept inside, so node 1 may pass
    // the height of 30.
    DragNode(nodes, 0, {500, -3}, 60, 30, false);
    EXPECT_EQ(nodes[0], (ShapeNode {60, 0, 1}));
    DragNode(nodes, 0, {50, 10}, 60, 30, true);
    EXPECT_EQ(nodes[1], (ShapeNode {50, 40, 1}));

    // Nodes from a file may lie anywhere; moving them all saturates.
    NodeList far {{-2147483647 - 1, 0, 1}, {2147483647, 0, 1}};
    // The offset is 8 + 2147483648, more than 32 bits can hold, so the sum has to be made in a
    // wider type or checked first.
    DragNode(far, 0, {8, 0}, 60, 30, true);
    EXPECT_EQ(far[0].x, 8);
    EXPECT_EQ(far[1].x, 2147483647);
}

// Nodes are relative to the site's top left corner. Here they span 10 to 40 across and 5 to 25
// down, so deselecting moves the corner from (100, 100) to (110, 105), shrinks the site to 30 by
// 20 and takes (10, 5) off each node. The polygon stays where it was on the form.
TEST(Shapes, DeselectingNormalizesThePolygon)
{
    RecordingSurface surface;
    FormDocument form(surface);
    Properties* set = form.Sites().CreateControl("Shape!Poly", "", {100, 100, 160, 130});
    ShapeSite& poly = Shape(set);
    poly.Nodes() = {{10, 5, 1}, {40, 25, 1}, {20, 15, 1}};
    poly.SetSelected(true);
    // Cleared just before deselecting, so that the flag checked below can only come from that
    // step.
    surface.dirty = false;
    poly.SetSelected(false);
    EXPECT_EQ(poly.ObjectRect(), (Rect {110, 105, 140, 125}));
    EXPECT_EQ(poly.Nodes(), (NodeList {{0, 0, 1}, {30, 20, 1}, {10, 10, 1}}));
    EXPECT_TRUE(surface.dirty);
    EXPECT_EQ(set->GetPropertyValue("(Left)"), "110");

    // A polygon is never sized smaller than its nodes.
    EXPECT_TRUE(poly.PositionWindow({110, 105, 120, 110}));
    // The call asked for 10 by 5 and succeeded, yet the site stays 30 by 20.
    EXPECT_EQ(poly.ObjectRect(), (Rect {110, 105, 140, 125}));

    // Nodes a file placed far out cannot grow it past what a site may hold.
    poly.Nodes() = {{0, 0, 1}, {2147483647, 20, 1}};
    // The refusal leaves the old rectangle fully in place, position included.
    EXPECT_FALSE(poly.PositionWindow({30, 40, 70, 60}));
    EXPECT_EQ(poly.ObjectRect(), (Rect {110, 105, 140, 125}));
}

} // namespace
} // namespace designpad::test
