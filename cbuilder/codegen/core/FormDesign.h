// A designed form as the form class code is generated from it: what the
// design surface holds, read once, in plain texts exactly as the surface
// gives them. The generator and its checks work on this record only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkast::codegen {

// An event of a control that has a handler.
struct HandledEvent {
    std::string name;
    std::string handler;
    long dispid = 0;
};

// The values a shape line is made of, as the shape's property set gives them.
struct ShapeValues {
    std::string left;
    std::string top;
    std::string width;
    std::string height;
    std::string borderColor;
    std::string fillColor;
    std::string borderWidth;
    std::string lineStyle;
    // A polygon's point list; none when the surface could not give it.
    std::optional<std::string> nodes;
};

// A control or shape, in the surface's order.
struct DesignedControl {
    std::string name;
    // "Control!" and a kind, "Shape!" and a kind, or an ActiveX ProgID or CLSID.
    std::string classString;
    // The designer property "(ControlClass)"; "" when the control has no
    // property set.
    std::string controlClass;
    ShapeValues shape;
    std::vector<HandledEvent> events;
};

// The form's frame as its designer properties give it.
struct FormFrame {
    std::string caption;
    std::string scrollBars;
    std::string minButton;
    std::string maxButton;
    std::string controlButton;
    std::string borderStyle;
};

struct FormDesign {
    // The form's own name on the surface.
    std::string formName;
    // The project's class of the form.
    std::string className;
    FormFrame frame;
    std::vector<DesignedControl> controls;
};

} // namespace velkast::codegen
