/*
 * Turns the XML tree of a Visual Basic form into a designer document and saves it. The imports and
 * the side files' folder are gathered first, then the form's properties are set, then its controls
 * are created recursively, with positions worked out through the containers. Each step takes the
 * properties it uses out of the element's list, and what is still there at the end becomes a
 * warning. A root that isn't a form or a file that can't be written is an error; a control that
 * can't be converted only adds a warning.
 */
#include "VbFormConverter.h"

#include "BuiltinKinds.h"
#include "DesignerProperties.h"
#include "EqualsIgnoringCase.h"
#include "FormAttributes.h"
#include "ImportedActiveXSite.h"
#include "VbControlKinds.h"
#include "VbFont.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace xml2velk {

namespace {

using designpad::Properties;
using designpad::Rect;

// A form that gives no client size has Visual Basic's default size.
constexpr double kDefaultClientWidth = 4800;
constexpr double kDefaultClientHeight = 3600;
// The default BackColor of a Visual Basic shape, the window colour.
constexpr std::int32_t kVbWindowColour = -2147483643;
// What an ActiveX control writes of itself besides its properties.
constexpr std::array<std::string_view, 4> kPersistenceNames = {"_ExtentX", "_ExtentY", "_Version", "_StockProps"};

// An element with children is a block such as a font, and one with attributes can refer to a side
// file, so in neither case is the text the whole value.
bool IsPlainValue(const XmlElement& element)
{
    return element.children.empty() && element.attributes.empty();
}

// A box without width or height grows right and down: left 10 and right 10 become 10 and 11.
// Larger boxes are unchanged.
Rect AtLeastOnePixel(Rect rect)
{
    rect.right = std::max(rect.right, rect.left + 1);
    rect.bottom = std::max(rect.bottom, rect.top + 1);
    return rect;
}

// A square centred in the shape's box, as Visual Basic draws one.
Rect CentredSquare(const Rect& box)
{
    // In a box 100 wide and 41 high the side is 41 and the left edge moves in by 59 / 2 = 29
    // pixels.
    const std::int32_t side = std::min(box.Width(), box.Height());
    const std::int32_t left = box.left + (box.Width() - side) / 2;
    const std::int32_t top = box.top + (box.Height() - side) / 2;
    return {left, top, left + side, top + side};
}

// The control's own spelling of a property the XML gives in upper case.
std::optional<std::string> OwnPropertyName(const ActiveXClass& control, std::string_view upperName)
{
    // The control's own names come first, then the persistence names, which its type library need
    // not list. An empty result tells CreateActiveX to leave the property for the warning.
    for (const std::string& name : control.propertyNames)
        if (designpad::EqualsIgnoringCase(name, upperName))
            return name;
    for (std::string_view name : kPersistenceNames)
        if (designpad::EqualsIgnoringCase(name, upperName))
            return std::string(name);
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

} // namespace

ConversionResult ConvertVbForm(const XmlElement& root, std::string_view className, const std::string& formPath,
                               ConversionHost& host)
{
    // The document and the converter are both built on the surface, so it is declared first and
    // destroyed last.
    designpad::Surface surface;
    designpad::FormDocument document(surface, ImportedActiveXSites());
    VbFormConverter converter(host, document, surface);
    ConversionResult result;
    result.error = converter.Convert(root, className);
    // Nothing is written after a conversion error. The warnings are handed over in either case.
    if (result.error.empty() && !document.Save(formPath))
        result.error = "Can't write the form file '" + formPath + "'";
    result.warnings = converter.Warnings();
    return result;
}

VbFormConverter::VbFormConverter(ConversionHost& host, designpad::FormDocument& document, designpad::Surface& surface)
    : host_(host)
    , document_(document)
    , surface_(surface)
    , screen_ {host.PixelsPerInchX(), host.PixelsPerInchY()}
{
}

std::string VbFormConverter::Convert(const XmlElement& root, std::string_view className)
{
    if (root.name != "FORM")
        return "The intermediate XML holds no form";
    // Imports keep the order of the XML, which is the order FindActiveXClass tries them in. A
    // missing attribute is stored as an empty string.
    for (const XmlElement& child : root.children) {
        if (child.name != "IMPORT")
            continue;
        auto attribute = [&child](std::string_view name) {
            const std::string* value = child.Attribute(name);
            return value ? *value : std::string();
        };
        imports_.push_back({attribute("CLSID"), attribute("VER"), attribute("FILE")});
    }
    // ReadPicture puts this text directly before the side file's name, so PATH has to end in its
    // own separator.
    const XmlElement* path = root.Child("PATH");
    folder_ = path ? path->text : std::string();
    // The imports and the folder must be in place by now, as creating controls and reading
    // pictures use them.
    ConvertForm(root, className);
    return std::string();
}

// The form is placed by its client area; its outer frame says nothing more.
void VbFormConverter::ConvertForm(const XmlElement& root, std::string_view className)
{
    VbPropertyList vb(root, true);
    const XmlElement* nameElement = root.Child("NAME");
    const std::string name = nameElement ? nameElement->text : std::string("Form1");
    const double clientLeft = vb.TakeNumber("CLIENTLEFT").value_or(0);
    const double clientTop = vb.TakeNumber("CLIENTTOP").value_or(0);
    const double clientWidth = vb.TakeNumber("CLIENTWIDTH").value_or(kDefaultClientWidth);
    const double clientHeight = vb.TakeNumber("CLIENTHEIGHT").value_or(kDefaultClientHeight);
    // These are taken and dropped so that the warning doesn't name them.
    for (std::string_view outer : {"LEFT", "TOP", "WIDTH", "HEIGHT"})
        vb.Take(outer);
    const VbCoordinates coordinates = VbCoordinates::OfForm(vb, screen_, clientWidth, clientHeight);

    Properties& form = document_.FormProperties();
    form.SetPropertyValue("(Name)", name, false);
    // Position and size are in twips whatever the form's ScaleMode, so only the screen's ratio
    // applies: a width of 4800 at 96 pixels per inch is 320.
    form.SetPropertyValue("(Left)", std::to_string(coordinates.PixelsX(clientLeft)), true);
    form.SetPropertyValue("(Top)", std::to_string(coordinates.PixelsY(clientTop)), true);
    form.SetPropertyValue("(Width)", std::to_string(coordinates.PixelsX(clientWidth)), true);
    form.SetPropertyValue("(Height)", std::to_string(coordinates.PixelsY(clientHeight)), true);
    // The form's colours and font are carried before any control is made, because shapes and fonts
    // later fall back on the surface's.
    CarryText(form, vb, "CAPTION", "Caption");
    CarryColour(form, vb, "BACKCOLOR", "BackColor");
    CarryColour(form, vb, "FORECOLOR", "ForeColor");
    CarryFont(form, vb);
    CarryPicture(form, vb, name, designpad::kAttrPicture);
    if (!className.empty()) {
        form.AddUserProperty("___CClass", className);
        form.PutPropertyVisible("___CClass", true);
    }
    // Runs after the Carry calls, so that only what they left is named.
    WarnLeftOut(name, vb);
    ConvertControls(root, coordinates);
}

void VbFormConverter::ConvertControls(const XmlElement& parent, const VbCoordinates& coordinates)
{
    for (const XmlElement& child : parent.children)
        if (child.name == "CONTROL")
            ConvertControl(child, coordinates);
}

// A member of a control array takes its index into its name. A container's
// controls are converted whatever becomes of the container, placed on the
// form through the container's place.
void VbFormConverter::ConvertControl(const XmlElement& control, const VbCoordinates& coordinates)
{
    const std::string* vbName = control.Attribute("NAME");
    std::string name = vbName ? *vbName : std::string("Control");
    const XmlElement* classElement = control.Child("CLASS");
    const std::string vbClass = classElement ? classElement->text : std::string();
    VbPropertyList vb(control, false);
    // The member of array Option1 with INDEX 2 becomes Option1_2, which keeps the members' names
    // apart.
    if (const std::optional<std::int32_t> index = vb.TakeInteger("INDEX"))
        name += "_" + std::to_string(*index);
    // The values are in the units of the parent container, whose system is passed in. A missing
    // one counts as 0.
    const double left = vb.TakeNumber("LEFT").value_or(0);
    const double top = vb.TakeNumber("TOP").value_or(0);
    const double width = vb.TakeNumber("WIDTH").value_or(0);
    const double height = vb.TakeNumber("HEIGHT").value_or(0);
    const Rect place = coordinates.Place(left, top, width, height);
    // Has must be asked before Inside, which takes these properties out of the list. ScaleLeft or
    // ScaleTop alone doesn't give a container a scale of its own.
    const bool ownScale = HasOwnScale(vbClass) || vb.Has("SCALEMODE") || vb.Has("SCALEWIDTH") || vb.Has("SCALEHEIGHT");
    // Made before the control itself, so that a container's scale properties are already taken
    // when CreateActiveX goes through the remaining ones.
    const VbCoordinates inside = coordinates.Inside(place, vb, ownScale);

    Properties* set = nullptr;
    // The ActiveX lookup comes last because it loads type libraries, which is wasted work for a
    // class that an earlier branch handles.
    if (const std::optional<std::string_view> designerClass = BuiltinClassOf(vbClass))
        set = CreateBuiltin(*designerClass, name, place, vb);
    else if (IsShapeClass(vbClass))
        set = CreateShape(name, place, vb);
    else if (IsLineClass(vbClass))
        set = CreateLine(name, coordinates, vb);
    else if (const std::optional<ActiveXClass> activeX = host_.FindActiveXClass(imports_, vbClass))
        set = CreateActiveX(*activeX, name, place, vb);
    // The warning uses the name the control really got, since CreateSite may have changed it. A
    // null set covers both an unknown class and a failed creation.
    if (set)
        WarnLeftOut(set->GetName(), vb);
    else
        warnings_.push_back(name + ": " + vbClass + " is not converted");
    ConvertControls(control, inside);
}

Properties* VbFormConverter::CreateSite(std::string_view className, const std::string& name, const Rect& place)
{
    designpad::Controls& sites = document_.Sites();
    // A name already in use is replaced by one that DefaultNameFor derives from it, so callers
    // read the final name from the returned set.
    auto isFree = [&sites](const std::string& candidate) { return sites.IsNameFree(candidate, nullptr); };
    return sites.CreateControl(className, isFree(name) ? name : designpad::DefaultNameFor(name, isFree), place);
}

Properties* VbFormConverter::CreateBuiltin(std::string_view designerClass, const std::string& name, const Rect& place,
                                           VbPropertyList& vb)
{
    Properties* set = CreateSite(designerClass, name, AtLeastOnePixel(place));
    if (!set)
        return nullptr;
    // Carry passes over a property the control doesn't have, so the same calls serve every
    // built-in class.
    CarryText(*set, vb, "CAPTION", "Caption");
    CarryText(*set, vb, "TEXT", "Text");
    CarryColour(*set, vb, "BACKCOLOR", "BackColor");
    CarryColour(*set, vb, "FORECOLOR", "ForeColor");
    CarryText(*set, vb, "ENABLED", "Enabled");
    CarryFont(*set, vb);
    CarryPicture(*set, vb, set->GetName(), designpad::kDispPicture);
    // The status bits come from the created site here, while CreateActiveX has them from the
    // registry. The cast to a reference throws std::bad_cast for an object of another type.
    const auto& site = dynamic_cast<const designpad::SiteBase&>(set->Object());
    AddDesignerProperties(*set, site.MiscStatus(), vb);
    return set;
}

// A shape that Visual Basic fills (FillStyle solid) takes its FillColor; an
// opaque one its BackColor; a transparent one the form's colour, so that it
// shows as an outline.
Properties* VbFormConverter::CreateShape(const std::string& name, Rect place, VbPropertyList& vb)
{
    const int shape = vb.TakeInteger("SHAPE").value_or(0);
    // The square is cut before the one-pixel minimum is applied, so a box without height still
    // ends up one pixel in size.
    if (IsSquareShape(shape))
        place = CentredSquare(place);
    Properties* set = CreateSite(ShapeClassOf(shape), name, AtLeastOnePixel(place));
    if (!set)
        return nullptr;
    CarryColour(*set, vb, "BORDERCOLOR", "BorderColor");
    CarryText(*set, vb, "BORDERWIDTH", "BorderWidth");
    // The defaults, 1 and 0, are the transparent ones, so a shape that gives neither style keeps
    // the form's colour.
    const int fillStyle = vb.TakeInteger("FILLSTYLE").value_or(1);
    const int backStyle = vb.TakeInteger("BACKSTYLE").value_or(0);
    // Both colours are taken though at most one is used, so the other isn't reported as left out.
    const std::optional<std::int32_t> fillColour = vb.TakeInteger("FILLCOLOR");
    const std::optional<std::int32_t> backColour = vb.TakeInteger("BACKCOLOR");
    std::int32_t fill = surface_.BackColor();
    if (fillStyle == 0)
        fill = fillColour.value_or(0);
    else if (backStyle == 1)
        fill = backColour.value_or(kVbWindowColour);
    // RgbOf is needed because the colour may be a system one: kVbWindowColour is 0x80000005.
    set->SetPropertyValue("FillColor", std::to_string(host_.RgbOf(fill)), true);
    return set;
}

// A line runs between its two points; the designer keeps its box and which
// way it crosses it. A level or upright line keeps a box one pixel thick, so
// that the surface draws it and a click finds it.
Properties* VbFormConverter::CreateLine(const std::string& name, const VbCoordinates& coordinates, VbPropertyList& vb)
{
    // A rectangle without size gives a point through the same scaling, rounding and limits as any
    // control's corner.
    const Rect from = coordinates.Place(vb.TakeNumber("X1").value_or(0), vb.TakeNumber("Y1").value_or(0), 0, 0);
    const Rect to = coordinates.Place(vb.TakeNumber("X2").value_or(0), vb.TakeNumber("Y2").value_or(0), 0, 0);
    const Rect box {std::min(from.left, to.left), std::min(from.top, to.top), std::max(from.left, to.left),
                    std::max(from.top, to.top)};
    Properties* set = CreateSite("Shape!Line", name, AtLeastOnePixel(box));
    if (!set)
        return nullptr;
    // Widened to 64 bits so that the difference can't overflow.
    const std::int64_t across = std::int64_t {to.left} - from.left;
    const std::int64_t down = std::int64_t {to.top} - from.top;
    // From (10, 10) to (50, 40) both differences are positive, which gives 3; from (10, 40) to
    // (50, 10) the signs differ, which gives 4. Swapping the ends changes both signs and so keeps
    // the style. A line of no length counts as level, 1.
    const int lineStyle = down == 0 ? 1 : across == 0 ? 2 : (across > 0) == (down > 0) ? 3 : 4;
    set->SetPropertyValue("LineStyle", std::to_string(lineStyle), true);
    CarryColour(*set, vb, "BORDERCOLOR", "BorderColor");
    CarryText(*set, vb, "BORDERWIDTH", "BorderWidth");
    return set;
}

// The control reads its own properties when the designer creates it: each
// plain value whose name the control knows becomes a line of its block, its
// Font a font block.
Properties* VbFormConverter::CreateActiveX(const ActiveXClass& control, const std::string& name, const Rect& place,
                                           VbPropertyList& vb)
{
    Properties* set = CreateSite(control.classString, name, AtLeastOnePixel(place));
    // Only this type of site has AddLine and AddFont; ConvertVbForm supplies the factory that
    // makes it.
    auto* site = set ? dynamic_cast<ImportedActiveXSite*>(&set->Object()) : nullptr;
    if (!site)
        return nullptr;
    // Must run before the loop: it takes Visible, Tag, TabIndex and the like, which would
    // otherwise become lines of the control if it knows those names.
    AddDesignerProperties(*set, control.miscStatus, vb);
    for (const XmlElement* property : vb.Untaken()) {
        // BACKCOLOR in the XML is written as BackColor if that is how the control spells it.
        const std::optional<std::string> ownName = OwnPropertyName(control, property->name);
        if (!ownName)
            continue;
        if (property->name == "FONT")
            site->AddFont(*ownName, VbFont(*property, screen_.pixelsPerInchY, surface_.Font().faceName));
        else if (IsPlainValue(*property))
            site->AddLine(*ownName, VbText(property->text));
        else
            continue;
        // Reached only when the property became a line or a font. Skipped ones stay in the list
        // and end up in the warning.
        vb.Take(property);
    }
    return set;
}

void VbFormConverter::CarryText(Properties& set, VbPropertyList& vb, std::string_view vbName,
                                std::string_view designerName)
{
    Carry(set, vb, vbName, designerName, [](const std::string& value) { return std::optional(VbText(value)); });
}

void VbFormConverter::CarryColour(Properties& set, VbPropertyList& vb, std::string_view vbName,
                                  std::string_view designerName)
{
    Carry(set, vb, vbName, designerName, [this](const std::string& value) -> std::optional<std::string> {
        std::int32_t colour = 0;
        // The colour must start as a signed decimal number that fits 32 bits, such as -2147483643.
        // Text like "&H8000000F&" gives nothing, and Carry then puts the property back.
        if (std::from_chars(value.data(), value.data() + value.size(), colour).ec != std::errc())
            return std::nullopt;
        return std::to_string(host_.RgbOf(colour));
    });
}

void VbFormConverter::Carry(Properties& set, VbPropertyList& vb, std::string_view vbName,
                            std::string_view designerName, const ValueText& designerText)
{
    // Tested before taking, so a property the designer lacks stays in the list for the warning.
    if (set.PropertyTable().Find(designerName) < 0)
        return;
    const XmlElement* property = vb.Take(vbName);
    if (!property)
        return;
    const std::optional<std::string> text = IsPlainValue(*property) ? designerText(property->text) : std::nullopt;
    // A value that can't be turned into text or that the designer refuses goes back, so that
    // WarnLeftOut still names it.
    if (!text || set.SetPropertyValue(designerName, *text, true) != designpad::Result::ok)
        vb.PutBack(property);
}

void VbFormConverter::CarryFont(Properties& set, VbPropertyList& vb)
{
    if (set.PropertyTable().Find("Font") < 0)
        return;
    const XmlElement* font = vb.Take("FONT");
    // A block without a Name gets the face of the surface's current font.
    if (font && !set.PutFont("Font", VbFont(*font, screen_.pixelsPerInchY, surface_.Font().faceName)))
        vb.PutBack(font);
}

void VbFormConverter::CarryPicture(Properties& set, VbPropertyList& vb, const std::string& owner,
                                   std::int32_t dispid)
{
    if (set.PropertyTable().Find("Picture") < 0)
        return;
    const XmlElement* property = vb.Take("PICTURE");
    if (!property)
        return;
    const std::optional<designpad::Picture> picture = ReadPicture(*property);
    if (!picture) {
        // The property is not put back here, as it would then be warned about twice.
        warnings_.push_back(owner + ": the picture of PICTURE can't be read");
        return;
    }
    if (set.Object().SetPropertyValue(dispid, designpad::Value::PictureValue(*picture)) != designpad::Result::ok) {
        vb.PutBack(property);
        return;
    }
    // The picture went straight to the object, past the property set, so the set is refreshed
    // afterwards.
    set.Refresh();
}

// A picture in the side file: "lt", two zero bytes and its length before
// the picture file's bytes, or only the length. The side file is read only
// from a plain name in the form's folder, and only inside the file.
std::optional<designpad::Picture> VbFormConverter::ReadPicture(const XmlElement& property)
{
    const std::string* id = property.Attribute("ID");
    const std::string* storage = property.Attribute("STORAGE");
    const std::string* subkey = property.Attribute("SUBKEY");
    if (!id || *id != "BINARY_PROPERTY" || !storage || !subkey || !formport::IsPlainFileName(*storage))
        return std::nullopt;
    // SUBKEY is read as a decimal offset into the side file.
    std::int32_t offset = 0;
    if (std::from_chars(subkey->data(), subkey->data() + subkey->size(), offset).ec != std::errc())
        return std::nullopt;
    const std::optional<std::string_view> file = host_.SideFiles().Open(folder_ + *storage);
    if (!file)
        return std::nullopt;
    // Going through 32 unsigned bits turns -1 into 4294967295 instead of extending its sign, and
    // the 64-bit sum below can't wrap.
    std::uint64_t start = static_cast<std::uint32_t>(offset);
    // The length is given because the zero bytes would otherwise end the text after "lt".
    constexpr std::string_view kPictureHeader("lt\0\0", 4);
    // The bound is tested first because substr throws for a start past the end. With the header at
    // offset 0, the length is read from offset 4; without it, from offset 0.
    if (start <= file->size() && file->substr(static_cast<std::size_t>(start)).starts_with(kPictureHeader))
        start += kPictureHeader.size();
    const std::optional<std::string_view> bytes = formport::LengthPrefixedRecord(*file, start);
    if (!bytes)
        return std::nullopt;
    return host_.ReadPicture(*bytes);
}

void VbFormConverter::WarnLeftOut(const std::string& owner, const VbPropertyList& vb)
{
    // An empty list adds no warning; otherwise the names share one line, as in "Text1: A, B not
    // converted".
    const std::vector<std::string> names = vb.UntakenNames();
    if (!names.empty())
        warnings_.push_back(owner + ": " + Joined(names) + " not converted");
}

} // namespace xml2velk
