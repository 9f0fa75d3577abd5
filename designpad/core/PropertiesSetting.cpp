// Property set: setting values, stored only or applied to the object, with
// the events and repainting that follow.
#include "Properties.h"

#include "SiteBase.h"
#include "Surface.h"
#include "ValueText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace designpad {

namespace {

// The value a text gives for a property of that code; nothing when the text
// does not convert.
std::optional<Value> ValueFromText(std::uint32_t code, std::string_view text, const Surface& surface)
{
    // An empty optional means the text is refused, which ApplyValue turns into a failure before
    // the object is touched.
    switch (code) {
    case kTypeShort:
    case kTypeLong:
    case kTypeSignedByte:
    case kTypeByte:
    case kTypeUnsignedShort:
    case kTypeUnsignedLong: {
        std::optional<std::int32_t> number = ParseLong(text);
        if (!number)
            return std::nullopt;
        return Value::Long(*number);
    }
    case kTypeSingle:
    case kTypeDouble: {
        std::string copy(text);
        char* end = nullptr;
        std::strtod(copy.c_str(), &end);
        // strtod serves only as a check that the whole text is a number: "12.5" passes, "12.5x"
        // does not. The object receives the text itself, not the parsed number.
        if (copy.empty() || *end != '\0')
            return std::nullopt;
        return Value::Text(copy);
    }
    case kTypeString:
    case kTypeVariant:
        return Value::Text(std::string(text));
    case kTypeBoolean:
        return Value::Long(text.starts_with('0') ? 0 : -1);
    case kTypeColour:
        return Value::Long(LeadingNumber(text));
    case kTypePicture: {
        // An empty text gives a null value instead of a failed load.
        if (text.empty())
            return Value::Null();
        std::optional<Picture> picture = surface.LoadPicture(text);
        if (!picture)
            return std::nullopt;
        return Value::PictureValue(std::move(*picture));
    }
    case kTypeEnumeration:
        return Value::Text(std::string(EnumerationValuePart(text)));
    default:
        return Value();
    }
}

} // namespace

Result Properties::SetPropertyValue(std::string_view name, std::string_view text, bool setAtTarget)
{
    return SetValueByName(name, text, setAtTarget);
}

Result Properties::SetValueByName(std::string_view name, std::string_view text, bool apply)
{
    const int index = properties_.Find(name);
    if (index < 0)
        return Result::failed;
    return SetValueAt(index, text, apply);
}

Result Properties::SetValueAt(int index, std::string_view text, bool apply)
{
    // Storing only neither marks the surface dirty nor fires a change, but a site still has to
    // learn its new name.
    if (!apply) {
        properties_[index].SetText(text);
        if (properties_[index].Code() == kTypeName && !object_.IsForm())
            object_.SetName(text);
        return Result::ok;
    }
    // Marked before the value is tried, so a refused value also leaves the surface dirty.
    surface_.SetDirty(true);
    const std::uint32_t code = properties_[index].Code();
    if (IsPositionCode(code))
        return ApplyPosition(index, text);
    if (code == kTypeName || code == kTypeUserProperty)
        return ApplyText(index, text);
    return ApplyValue(index, text);
}

Result Properties::ApplyPosition(int index, std::string_view text)
{
    PropertyEntry& entry = properties_[index];
    // Compared before the move and against the cut text, because the entry never holds more than
    // 63 characters; a longer text would otherwise count as changed every time.
    const bool changed = entry.valueText != text.substr(0, PropertyEntry::kTextLimit);
    const Rect old = object_.ObjectRect();
    Rect rect = old;
    const std::int64_t number = LeadingNumber(text);
    switch (entry.Code()) {
    case kTypeTop:
        rect.top = static_cast<std::int32_t>(number);
        // Moving the top edge takes the bottom along, so the height stays: with top 100 and bottom
        // 300, "150" gives 150 and 350. The sum is made in 64 bits, so it cannot overflow before
        // it is clamped.
        rect.bottom = ClampToLong(number + old.Height());
        break;
    case kTypeLeft:
        rect.left = static_cast<std::int32_t>(number);
        rect.right = ClampToLong(number + old.Width());
        break;
    case kTypeWidth:
        // A new width keeps the left edge: with left 40, "120" puts the right edge at 160.
        rect.right = ClampToLong(rect.left + number);
        break;
    default:
        rect.bottom = ClampToLong(rect.top + number);
        break;
    }
    object_.MoveTo(rect);
    entry.SetText(text);
    if (changed)
        surface_.FirePropertyChange(*this, entry.name, entry.valueText);
    return Result::ok;
}

Result Properties::ApplyText(int index, std::string_view text)
{
    PropertyEntry& entry = properties_[index];
    const bool changed = entry.valueText != text.substr(0, PropertyEntry::kTextLimit);
    entry.SetText(text);
    if (changed) {
        // Copies, and the lookup by index after the call, keep this independent of the entry
        // reference, which a change to the table during the notification could invalidate.
        const std::string name = entry.name, stored = entry.valueText;
        surface_.FirePropertyChange(*this, name, stored);
        if (properties_[index].Code() == kTypeName && !object_.IsForm())
            object_.SetName(stored);
    }
    return Result::ok;
}

Result Properties::ApplyValue(int index, std::string_view text)
{
    // A copy, because setting the value can lead to Refresh, which removes entries that cannot be
    // read and so shifts the table.
    const PropertyEntry entry = properties_[index];
    std::optional<Value> value = ValueFromText(entry.Code(), text, surface_);
    if (!value)
        return Result::failed;
    return SetAtTarget(entry, *value);
}

Result Properties::SetAtTarget(PropertyEntry entry, const Value& value)
{
    // Cleared before the put: if the flag is still clear afterwards, the values were not reread
    // meanwhile and Refresh does it here. All entries are reread, since one value may affect
    // others.
    reread_ = false;
    const Result result = object_.SetPropertyValue(entry.putDispid, value);
    if (result != Result::ok)
        return result;
    if (!reread_)
        Refresh();
    // The notification carries the text now in the set, as read back from the object, which may
    // differ from the text the caller gave.
    surface_.FirePropertyChange(*this, entry.name, TextOf(entry.name));
    return Result::ok;
}

bool Properties::GetSelected() const
{
    const auto* site = dynamic_cast<const SiteBase*>(&object_);
    // The cast gives null for an object that is not a site, and the answer is then false.
    return site && site->IsSelected();
}

void Properties::PutSelected(bool selected)
{
    auto* site = dynamic_cast<SiteBase*>(&object_);
    if (!site || site->IsSelected() == selected)
        return;
    // The update rectangle is taken before and after the switch, and the union of both is
    // repainted, so that nothing drawn for the old state remains.
    const Rect before = site->GetUpdateRect();
    site->SetSelected(selected);
    surface_.Repaint(UnionOf(before, site->GetUpdateRect()), true);
}

bool Properties::PutFont(std::string_view name, const FontDescription& font)
{
    const int index = properties_.Find(name);
    if (index < 0 || SetAtTarget(properties_[index], Value::Font(font)) != Result::ok)
        return false;
    // Unlike SetValueAt, this marks the surface dirty only once the object has accepted the font.
    surface_.SetDirty(true);
    return true;
}

} // namespace designpad
