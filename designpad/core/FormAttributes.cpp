// The form's attributes by number, their value texts and their lines of the
// form block.
#include "FormAttributes.h"

#include "QPropertyBag.h"
#include "PropertyTypes.h"
#include "Surface.h"
#include "ValueText.h"

#include <array>

namespace designpad {

namespace {

// Each table is indexed by the attribute's number, so the order of its texts is the numbering kept
// in the form. The text functions below bring a number into range before they index.
constexpr std::array<const char*, 4> kScrollBarTexts = {"No bars", "Horz. bar", "Vert. bar", "Both bars"};
constexpr std::array<const char*, 5> kStartModeTexts
    = {"Normal", "Minimized", "Maximized", "Center screen", "Center owner"};

std::string ScrollBarsText(std::int32_t value)
{
    // Numbers outside 0 to 2 count as 3, so 3, 7 and -1 all give "Both bars". Only the shown text
    // is affected; the stored value is not touched.
    const std::int32_t shown = value >= 0 && value <= 2 ? value : 3;
    return EnumerationText(shown, kScrollBarTexts[static_cast<std::size_t>(shown)]);
}

std::string StartModeText(std::int32_t value)
{
    // Here the fallback is the first text, not the last: 9 is shown as "Normal", while startMode
    // itself keeps the 9 and is written to the form block as 9.
    const std::int32_t shown = value >= 1 && value <= 4 ? value : 0;
    return EnumerationText(shown, kStartModeTexts[static_cast<std::size_t>(shown)]);
}

} // namespace

void FormAttributes::Enumerate(const std::function<bool(std::int32_t, const char*, std::uint32_t)>& callback)
{
    // The last name is not the one in the form block: the property set lists LineWidth, while
    // WriteToBag and ReadFromBag use BorderWidth for the same surface value.
    static constexpr struct {
        std::int32_t id;
        const char* name;
        std::uint32_t code;
    } kAttributes[] = {{kAttrBackColor, "BackColor", kTypeColour}, {kAttrForeColor, "ForeColor", kTypeColour},
        {kAttrFont, "Font", kTypeFont}, {kAttrPicture, "Picture", kTypePicture},
        {kAttrScrollBars, "ScrollBars", kTypeEnumeration}, {kAttrCaption, "Caption", kTypeString},
        {kAttrStartMode, "StartMode", kTypeEnumeration}, {kAttrLineWidth, "LineWidth", kTypeLong}};
    for (const auto& attribute : kAttributes)
        if (!callback(attribute.id, attribute.name, attribute.code))
            return;
}

Value FormAttributes::GetValue(std::int32_t id) const
{
    switch (id) {
    case kAttrBackColor:
        return Value::Long(surface_.BackColor());
    case kAttrForeColor:
        return Value::Long(surface_.ForeColor());
    case kAttrFont:
        return Value::Font(surface_.Font());
    case kAttrPicture:
        // The stock picture is an object even when it holds no picture.
        return Value::PictureValue(surface_.BackgroundPicture().value_or(Picture {}));
    case kAttrScrollBars:
        // Scroll bars and start mode are read as bare numbers, but SetValue takes them only as
        // text. Their display texts come from GetValueText.
        return Value::Long(surface_.ScrollBars());
    case kAttrCaption:
        return Value::Text(caption);
    case kAttrStartMode:
        return Value::Long(startMode);
    case kAttrLineWidth:
        return Value::Long(surface_.BorderWidth());
    // An unknown number reads as 0 instead of failing, which lets FormObject::GetPropertyValue
    // answer ok for every id. SetValue does refuse unknown numbers.
    default:
        return Value::Long(0);
    }
}

Result FormAttributes::SetColour(std::int32_t id, const Value& value)
{
    // Text is refused even when it holds digits; any other value counts if it converts to a Long.
    std::optional<std::int32_t> number = value.IsText() ? std::nullopt : value.ToLong();
    if (!number)
        return Result::failed;
    const std::int32_t current = id == kAttrBackColor ? surface_.BackColor() : surface_.ForeColor();
    // Setting the colour the form already has succeeds without touching the surface, so it does
    // not mark the form as changed.
    if (*number == current)
        return Result::ok;
    if (id == kAttrBackColor)
        surface_.SetBackColor(*number);
    else
        surface_.SetForeColor(*number);
    surface_.SetDirty(true);
    return Result::ok;
}

Result FormAttributes::SetScrollBars(const Value& value)
{
    if (!value.IsText())
        return Result::failed;
    // The number is taken as it stands, without a check against 0 to 3; ScrollBarsText copes with
    // other numbers when it shows them.
    const std::int32_t bars = LeadingNumber(*value.ToText());
    if (bars != surface_.ScrollBars())
        surface_.SetScrollBars(bars);
    return Result::ok;
}

// Cases that break share the dirty mark at the end, and a refused value returns before it, so a
// failure leaves the mark as it was. Colours and scroll bars return from their own helpers, which
// compare with the present value before setting anything.
Result FormAttributes::SetValue(std::int32_t id, const Value& value)
{
    switch (id) {
    case kAttrBackColor:
    case kAttrForeColor:
        return SetColour(id, value);
    case kAttrFont:
        if (!value.IsFont())
            return Result::failed;
        surface_.SetFont(*value.AsFont());
        break;
    case kAttrPicture:
        if (!value.IsPicture() && !value.IsNullObject())
            return Result::failed;
        // A null object takes the background picture away. Values that are neither a picture nor a
        // null object were refused just above.
        surface_.SetBackgroundPicture(
            value.IsPicture() ? std::optional<Picture>(*value.AsPicture()) : std::nullopt);
        break;
    case kAttrScrollBars:
        return SetScrollBars(value);
    case kAttrCaption:
        if (!value.IsText())
            return Result::failed;
        caption = *value.ToText();
        break;
    case kAttrStartMode:
        if (!value.IsText())
            return Result::failed;
        startMode = LeadingNumber(*value.ToText());
        break;
    // The line width accepts both forms: a text, from which the leading number is taken, or a
    // value that converts to a Long.
    case kAttrLineWidth:
        if (value.IsText())
            surface_.SetBorderWidth(LeadingNumber(*value.ToText()));
        else if (std::optional<std::int32_t> number = value.ToLong())
            surface_.SetBorderWidth(*number);
        else
            return Result::failed;
        break;
    default:
        return Result::failed;
    }
    surface_.SetDirty(true);
    return Result::ok;
}

std::string FormAttributes::GetValueText(std::int32_t id) const
{
    if (id == kAttrScrollBars)
        return ScrollBarsText(surface_.ScrollBars());
    if (id == kAttrStartMode)
        return StartModeText(startMode);
    return std::string();
}

void FormAttributes::EnumValues(std::int32_t id, const ValueTextCallback& offer) const
{
    if (id == kAttrScrollBars) {
        // Going through ScrollBarsText keeps the offered texts identical to those GetValueText
        // returns. The loop stops as soon as offer answers false; the start modes below work the
        // same way with five values.
        for (std::int32_t i = 0; i < 4; ++i)
            if (!offer(ScrollBarsText(i)))
                return;
    } else if (id == kAttrStartMode) {
        for (std::int32_t i = 0; i < 5; ++i)
            if (!offer(StartModeText(i)))
                return;
    }
}

// The lines are written in this order and the chain stops at the first one that fails.
// FormObject::WriteOwnState passes the result on unchanged.
bool FormAttributes::WriteToBag(QPropertyBag& bag) const
{
    // A form without a background picture writes no Picture line, and that counts as success.
    const std::optional<Picture> picture = surface_.BackgroundPicture();
    return bag.WriteInt("BackColor", surface_.BackColor()) && bag.WriteInt("ForeColor", surface_.ForeColor())
        && bag.WriteFont("Font", surface_.Font()) && (!picture || bag.WriteBlob("Picture", picture->stream))
        && bag.WriteInt("ScrollBars", surface_.ScrollBars()) && bag.WriteValue("Caption", caption)
        && bag.WriteInt("StartMode", startMode) && bag.WriteInt("BorderWidth", surface_.BorderWidth());
}

// Values go straight to the surface's setters and the members, not through SetValue, which would
// refuse plain numbers for ScrollBars and StartMode and mark the form dirty. An attribute that
// cannot be read is not set.
void FormAttributes::ReadFromBag(QPropertyBag& bag)
{
    std::int32_t number = 0;
    if (bag.ReadLong("BackColor", number))
        surface_.SetBackColor(number);
    if (bag.ReadLong("ForeColor", number))
        surface_.SetForeColor(number);
    if (bag.ReadLong("ScrollBars", number))
        surface_.SetScrollBars(number);
    Value value;
    // A successful read does not yet mean a font: a value of another kind is passed over and the
    // present font stays. The picture is checked the same way.
    if (bag.Read("Font", ReadAs::object, value) == Result::ok && value.IsFont())
        surface_.SetFont(*value.AsFont());
    if (bag.Read("Picture", ReadAs::object, value) == Result::ok && value.IsPicture())
        surface_.SetBackgroundPicture(*value.AsPicture());
    if (bag.Read("Caption", ReadAs::text, value) == Result::ok)
        caption = *value.ToText();
    bag.ReadLong("StartMode", startMode);
    if (bag.ReadLong("BorderWidth", number))
        surface_.SetBorderWidth(number);
}

} // namespace designpad
