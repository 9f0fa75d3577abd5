// VbFormConverter: turns the intermediate XML of a Visual Basic form into a
// designer form. The intrinsic controls take the designer's own kinds, Shape
// and Line become shapes, and a control whose imported library names its
// class becomes an ActiveX control; places go from the form's coordinates to
// pixels, with a container's controls placed on the form. Captions, texts,
// colours, fonts, pictures, Enabled, Visible, TabIndex and TabStop are
// carried; everything else is left out with a warning that names the control
// and what was left out.
#pragma once

#include "ConversionHost.h"
#include "FormDocument.h"
#include "Surface.h"
#include "VbCoordinates.h"
#include "VbPropertyList.h"
#include "XmlElement.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xml2velk {

struct ConversionResult {
    // Empty when the form file was written.
    std::string error;
    // One line for each control with something left out.
    std::vector<std::string> warnings;
};

// Converts the form that the intermediate XML's root describes and writes it,
// with its side file, to formPath; className is the form's C++ class.
ConversionResult ConvertVbForm(const XmlElement& root, std::string_view className, const std::string& formPath,
                               ConversionHost& host);

class VbFormConverter {
public:
    VbFormConverter(ConversionHost& host, designpad::FormDocument& document, designpad::Surface& surface);

    // Fills the document; the error text, empty when the XML held a form.
    std::string Convert(const XmlElement& root, std::string_view className);
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    void ConvertForm(const XmlElement& root, std::string_view className);
    void ConvertControls(const XmlElement& parent, const VbCoordinates& coordinates);
    void ConvertControl(const XmlElement& control, const VbCoordinates& coordinates);
    // Each returns the new site's property set, or null when none was made.
    designpad::Properties* CreateBuiltin(std::string_view designerClass, const std::string& name,
                                         const designpad::Rect& place, VbPropertyList& vb);
    designpad::Properties* CreateShape(const std::string& name, designpad::Rect place, VbPropertyList& vb);
    designpad::Properties* CreateLine(const std::string& name, const VbCoordinates& coordinates, VbPropertyList& vb);
    designpad::Properties* CreateActiveX(const ActiveXClass& control, const std::string& name,
                                         const designpad::Rect& place, VbPropertyList& vb);
    // A site under the name, or under a free name made from it when it is taken.
    designpad::Properties* CreateSite(std::string_view className, const std::string& name,
                                      const designpad::Rect& place);

    // Sets the designer's own property from the VB property of the same
    // name, through the designer's value text of the VB value; left untaken
    // when the designer has no such property or refuses the value.
    using ValueText = std::function<std::optional<std::string>(const std::string&)>;
    void Carry(designpad::Properties& set, VbPropertyList& vb, std::string_view vbName,
               std::string_view designerName, const ValueText& designerText);
    void CarryText(designpad::Properties& set, VbPropertyList& vb, std::string_view vbName,
                   std::string_view designerName);
    // A colour, as the RGB colour it shows on this system.
    void CarryColour(designpad::Properties& set, VbPropertyList& vb, std::string_view vbName,
                     std::string_view designerName);
    void CarryFont(designpad::Properties& set, VbPropertyList& vb);
    void CarryPicture(designpad::Properties& set, VbPropertyList& vb, const std::string& owner,
                      std::int32_t dispid);
    std::optional<designpad::Picture> ReadPicture(const XmlElement& property);

    void WarnLeftOut(const std::string& owner, const VbPropertyList& vb);

    ConversionHost& host_;
    designpad::FormDocument& document_;
    designpad::Surface& surface_;
    ScreenResolution screen_;
    std::vector<VbImport> imports_;
    std::string folder_;
    std::vector<std::string> warnings_;
};

} // namespace xml2velk
