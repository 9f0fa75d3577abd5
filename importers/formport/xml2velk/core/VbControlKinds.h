// The Visual Basic classes that become the designer's own window controls,
// and the designer's shape for each value of a VB Shape's Shape property.
#pragma once

#include <optional>
#include <string_view>

namespace xml2velk {

// "VB.CommandButton" gives "Control!Button", and so on for the intrinsic
// controls the designer has; nothing for any other class.
std::optional<std::string_view> BuiltinClassOf(std::string_view vbClass);

bool IsShapeClass(std::string_view vbClass);
bool IsLineClass(std::string_view vbClass);
// Classes with a coordinate system of their own for their controls.
bool HasOwnScale(std::string_view vbClass);

// 0 rectangle and 1 square are rectangles, 2 oval and 3 circle circles, 4
// and 5 rounded rectangles.
std::string_view ShapeClassOf(int shape);
// A square, a circle and a rounded square keep their sides equal.
bool IsSquareShape(int shape);

} // namespace xml2velk
