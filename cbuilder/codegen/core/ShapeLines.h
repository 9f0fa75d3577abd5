// The lines a shape of a form adds to its class: its entry in the shape
// enumeration, its ADD_SHAPE_ line and, for a polygon, its point data.
#pragma once

#include "FormDesign.h"

#include <string>

namespace velkast::codegen {

// What stands when the surface cannot give a polygon's points.
inline constexpr const char* kMissingNodes = "{{-1, -1},-1}";

struct ShapeText {
    // The ADD_SHAPE_ line; "" for a kind without one.
    std::string line;
    // The MAKE_SHAPE_DATA line of a polygon, else "".
    std::string dataLine;
};

// Its class string begins "Shape!" (in this letter case).
bool IsShape(const DesignedControl& control);

ShapeText ShapeLines(const DesignedControl& shape);

// "shp_" and the upper-cased name with its value, ending in "," and CR LF.
std::string ShapeEnumerationEntry(const std::string& name, int value);

} // namespace velkast::codegen
