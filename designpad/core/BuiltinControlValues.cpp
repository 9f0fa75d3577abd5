// The values of the built-in controls: how each property is kept (mostly as
// window style bits), read back as its value text, and listed.
#include "BuiltinControlSite.h"

#include "Surface.h"
#include "ValueText.h"

#include <algorithm>
#include <array>
#include <span>

namespace designpad {

namespace {

using TextList = std::span<const char* const>;

// Keeps, reads back and lists the values of the built-in controls. A dispid with a text list is an
// enumeration: its position in the list is the value, SetEnumeration packs it into style bits or a
// member, and EnumerationValue works it out again, so the two must change together. Other values
// go through SetNumber or straight into members. The same bit value can serve different properties
// in different kinds, so a bit has meaning only together with the dispid or kind. SetPropertyValue
// is the entry for writing and decides on the repaint.
constexpr const char* kBorderTexts[] = {"None", "Single border", "Sunken", "Raised", "Etched"};
constexpr const char* kScrollBarTexts[] = {"None", "Horizontal", "Vertical", "Both"};
constexpr const char* kPicturePositionTexts[] = {"Top", "Left", "Right", "Bottom"};
constexpr const char* kLabelAlignmentTexts[] = {"Left", "Right", "Center", "Left Wordwrap"};
constexpr const char* kCheckAlignmentTexts[] = {"Left", "Right"};
constexpr const char* kMultiSelectTexts[] = {"Single select", "Multi select", "Extended select"};
constexpr const char* kComboStyleTexts[] = {"Dropdown combo", "Simple combo", "Dropdown list"};
constexpr const char* kImageScaleTexts[] = {"No scale", "Zoom image", "Scale image"};

// The low four style bits of the Label's alignments, by index.
constexpr std::array<std::uint32_t, 4> kLabelAlignmentBits = {0xC, 0x2, 0x1, 0x0};
// The low two style bits of the ComboBox's styles, by index.
constexpr std::array<std::uint32_t, 3> kComboStyleBits = {2, 1, 3};

// Gives the texts of an enumeration by index, or an empty list for other dispids; IsEnumeration
// and GetDisplayValue rely on the empty list.
TextList ValueList(std::int32_t dispid)
{
    switch (dispid) {
    case kDispBorderStyle:
        // Only "None", "Single border" and "Sunken" apply here; the Label's border uses all five
        // texts.
        return TextList(kBorderTexts).first(3);
    case kDispLabelBorderStyle:
        return kBorderTexts;
    case kDispScrollBars:
        return kScrollBarTexts;
    case kDispPicturePosition:
        return kPicturePositionTexts;
    case kDispLabelAlignment:
        return kLabelAlignmentTexts;
    case kDispCheckAlignment:
        return kCheckAlignmentTexts;
    case kDispMultiSelect:
        return kMultiSelectTexts;
    case kDispStyle:
        return kComboStyleTexts;
    case kDispImageScale:
        return kImageScaleTexts;
    default:
        return {};
    }
}

// The index is not checked here, so callers must pass one that lies inside the list.
std::string ListText(TextList list, std::int32_t index)
{
    return EnumerationText(index, list[static_cast<std::size_t>(index)]);
}

bool IsEnumeration(std::int32_t dispid)
{
    return !ValueList(dispid).empty();
}

// Properties that change nothing visible.
bool Repaints(std::int32_t dispid)
{
    return dispid != kDispLocked && dispid != kDispGroup && dispid != kDispSmallChange && dispid != kDispBigChange;
}

} // namespace

// Sets or clears all the bits of the mask together and leaves the others alone.
void BuiltinControlSite::SetBit(std::uint32_t bits, bool on)
{
    if (on)
        style_ |= bits;
    else
        style_ &= ~bits;
}

// Returns nullopt when the dispid is no enumeration, which sends GetPropertyValue on to its plain
// values.
std::optional<std::string> BuiltinControlSite::EnumerationValue(std::int32_t dispid) const
{
    const TextList list = ValueList(dispid);
    switch (dispid) {
    case kDispScrollBars:
        // The two bits add up to the index: horizontal gives 1, vertical gives 2, both give 3,
        // "Both".
        return ListText(list, ((style_ & kStyleHScroll) ? 1 : 0) | ((style_ & kStyleVScroll) ? 2 : 0));
    case kDispBorderStyle:
        // Without the border bit the answer is "None", even if the client edge bit is set.
        if (!(style_ & kStyleBorder))
            return ListText(list, 0);
        return ListText(list, (exStyle_ & kExStyleClientEdge) ? 2 : 1);
    case kDispLabelBorderStyle:
        // The Label keeps the index itself in exStyle_, so a larger word, such as 0x200, is cut to
        // 4, "Etched".
        return ListText(list, static_cast<std::int32_t>(std::min<std::uint32_t>(exStyle_, 4)));
    case kDispLabelAlignment: {
        // The place of the bits in the table is the index: 0x2 is found at 1, "Right". Bits that
        // are not in the table, such as 0xB, give an empty text.
        const auto found = std::find(kLabelAlignmentBits.begin(), kLabelAlignmentBits.end(), style_ & 0xF);
        if (found == kLabelAlignmentBits.end())
            return std::string();
        return ListText(list, static_cast<std::int32_t>(found - kLabelAlignmentBits.begin()));
    }
    case kDispCheckAlignment:
        return ListText(list, (style_ & kStyleLeftText) ? 1 : 0);
    case kDispPicturePosition:
    case kDispImageScale:
        // Both properties share position_. The limit follows the list: 3 for the picture position,
        // 2 for the image scale.
        return ListText(list, std::clamp<std::int32_t>(position_, 0, static_cast<std::int32_t>(list.size()) - 1));
    case kDispMultiSelect:
        // If both bits are set, the multi select bit wins.
        return ListText(list, (style_ & kStyleMultipleSelect) ? 1 : (style_ & kStyleExtendedSelect) ? 2 : 0);
    case kDispStyle:
        // Reverses kComboStyleBits: 2 gives index 0 and 1 gives index 1. Both 3 and 0 give index
        // 2, "Dropdown list".
        return ListText(list, (style_ & 3) == 1 ? 1 : (style_ & 3) == 2 ? 0 : 2);
    default:
        return std::nullopt;
    }
}

Result BuiltinControlSite::GetPropertyValue(std::int32_t dispid, Value& value)
{
    // Enumerations are answered first, as text rather than as a number.
    if (std::optional<std::string> text = EnumerationValue(dispid)) {
        value = Value::Text(std::move(*text));
        return Result::ok;
    }
    // Values kept as bits read as 1 or 0, whatever nonzero number was written.
    auto flag = [](bool on) { return Value::Long(on ? 1 : 0); };
    switch (dispid) {
    case kDispCaption:
        value = Value::Text(caption_);
        break;
    case kDispPasswordChar:
        value = Value::Text(passwordChar_);
        break;
    case kDispBackColor:
        value = Value::Long(backColor_);
        break;
    case kDispForeColor:
        value = Value::Long(foreColor_);
        break;
    case kDispFont:
        value = font_ ? Value::Font(*font_) : Value::Null();
        break;
    case kDispPicture:
        // Without a picture the caller still gets a picture value, an empty one, while a missing
        // font reads as Null.
        value = Value::PictureValue(picture_.value_or(Picture {}));
        break;
    case kDispEnabled:
        value = Value::Long(enabled_);
        break;
    case kDispAutoSize:
        value = Value::Long(autoSize_);
        break;
    case kDispMin:
        value = Value::Long(min_);
        break;
    case kDispMax:
        value = Value::Long(max_);
        break;
    case kDispValue:
    // Columns shares value_ with Value; no kind lists both.
    case kDispColumns:
        value = Value::Long(value_);
        break;
    case kDispSmallChange:
        value = Value::Long(smallChange_);
        break;
    case kDispBigChange:
        value = Value::Long(bigChange_);
        break;
    case kDispLocked:
        value = flag(style_ & kStyleReadOnly);
        break;
    case kDispMultiLine:
        // Setting MultiLine writes three bits, but this one alone decides how it reads.
        value = flag(style_ & kStyleMultiLine);
        break;
    case kDispGroup:
        value = flag(style_ & kStyleGroup);
        break;
    case kDispIntegralHeight:
        // The style bit means the opposite of the property, so a clear bit reads as 1. ComboBox
        // and ListBox use different bits.
        value = flag(!(style_ & (kind_ == kComboBox ? kStyleComboNoIntegralHeight : kStyleListNoIntegralHeight)));
        break;
    case kDispSorted:
        if (kind_ != kListBox && kind_ != kComboBox)
            return Result::failed;
        value = flag(style_ & (kind_ == kComboBox ? kStyleComboSort : kStyleListSort));
        break;
    case kDispWindowStyle:
        value = Value::Long(static_cast<std::int32_t>(style_));
        break;
    case kDispWindowExStyle:
        value = Value::Long(static_cast<std::int32_t>(exStyle_));
        break;
    default:
        return Result::failed;
    }
    return Result::ok;
}

// Answers ok even for an index out of range. Scroll bars, both border styles, multi select and
// combo style then keep their old value; alignments and picture position fall back to 0; the image
// scale is clamped.
Result BuiltinControlSite::SetEnumeration(std::int32_t dispid, std::int32_t n)
{
    switch (dispid) {
    case kDispScrollBars:
        if (n >= 0 && n <= 3) {
            SetBit(kStyleHScroll, n & 1);
            SetBit(kStyleVScroll, n & 2);
        }
        break;
    case kDispBorderStyle:
        if (n >= 0 && n <= 2) {
            SetBit(kStyleBorder, n > 0);
            // Only index 2 has the client edge, so 0 and 1 must clear it, or an old "Sunken" would
            // remain.
            exStyle_ = n == 2 ? exStyle_ | kExStyleClientEdge : exStyle_ & ~kExStyleClientEdge;
        }
        break;
    case kDispLabelBorderStyle:
        // Replaces the whole word, since for a Label the word is the index.
        if (n >= 0 && n <= 4)
            exStyle_ = static_cast<std::uint32_t>(n);
        break;
    case kDispLabelAlignment:
        alignment_ = n >= 0 && n <= 3 ? n : 0;
        // The four old bits go first because the codes overlap: going from 0xC to 0x2 without this
        // would leave 0xE, which is not in the table.
        style_ = (style_ & ~0xFu) | kLabelAlignmentBits[static_cast<std::size_t>(alignment_)];
        break;
    case kDispCheckAlignment:
        alignment_ = n == 1 ? 1 : 0;
        SetBit(kStyleLeftText, alignment_ == 1);
        break;
    case kDispPicturePosition:
        position_ = n >= 0 && n <= 3 ? n : 0;
        break;
    case kDispImageScale:
        position_ = std::clamp(n, 0, 2);
        break;
    case kDispMultiSelect:
        if (n >= 0 && n <= 2) {
            // Setting one bit clears the other, and index 0 clears both.
            SetBit(kStyleMultipleSelect, n == 1);
            SetBit(kStyleExtendedSelect, n == 2);
        }
        break;
    case kDispStyle:
        if (n >= 0 && n <= 2)
            style_ = (style_ & ~3u) | kComboStyleBits[static_cast<std::size_t>(n)];
        break;
    }
    return Result::ok;
}

// Answers ok for dispids it does not know and for properties that do not fit the kind, and changes
// nothing then.
Result BuiltinControlSite::SetNumber(std::int32_t dispid, std::int32_t number)
{
    switch (dispid) {
    case kDispBackColor:
        backColor_ = number;
        break;
    case kDispForeColor:
        foreColor_ = number;
        break;
    case kDispEnabled:
        enabled_ = number;
        break;
    case kDispAutoSize:
        autoSize_ = number != 0 ? 1 : 0;
        break;
    case kDispMin:
        min_ = number;
        break;
    case kDispMax:
        max_ = number;
        break;
    case kDispValue:
        value_ = number;
        break;
    case kDispColumns:
        value_ = number;
        // The bit records only that there are columns; their number stays in value_.
        SetBit(kStyleMultiColumn, number != 0);
        break;
    case kDispSmallChange:
        // A step below 1 is raised to 1, here and for the big change.
        smallChange_ = std::max(number, 1);
        break;
    case kDispBigChange:
        bigChange_ = std::max(number, 1);
        break;
    case kDispLocked:
        SetBit(kStyleReadOnly, number != 0);
        break;
    case kDispMultiLine:
        SetBit(kStyleMultiLineBits, number != 0);
        break;
    case kDispGroup:
        SetBit(kStyleGroup, number != 0);
        break;
    case kDispIntegralHeight:
        // Stored inverted: 0 sets the bit that turns integral height off. Other kinds ignore the
        // value.
        if (kind_ == kListBox)
            SetBit(kStyleListNoIntegralHeight, number == 0);
        else if (kind_ == kComboBox)
            SetBit(kStyleComboNoIntegralHeight, number == 0);
        break;
    case kDispSorted:
        if (kind_ == kListBox)
            SetBit(kStyleListSort, number != 0);
        else if (kind_ == kComboBox)
            SetBit(kStyleComboSort, number != 0);
        break;
    case kDispWindowStyle:
        // Replaces every style bit at once, including those that other properties are kept in.
        style_ = static_cast<std::uint32_t>(number);
        break;
    case kDispWindowExStyle:
        exStyle_ = static_cast<std::uint32_t>(number);
        break;
    }
    return Result::ok;
}

// Turns the value into the type the dispid needs and stores it. A value that cannot be converted
// returns failed before anything is changed or repainted.
Result BuiltinControlSite::SetPropertyValue(std::int32_t dispid, const Value& value)
{
    Result result = Result::ok;
    if (dispid == kDispFont) {
        if (!value.IsFont())
            return Result::failed;
        font_ = *value.AsFont();
    } else if (dispid == kDispPicture) {
        // A null object is accepted and removes the picture; other values that are not pictures
        // are refused.
        if (!value.IsPicture() && !value.IsNullObject())
            return Result::failed;
        picture_ = value.IsPicture() ? std::optional<Picture>(*value.AsPicture()) : std::nullopt;
    } else if (dispid == kDispCaption || dispid == kDispPasswordChar) {
        std::optional<std::string> text = value.IsObject() ? std::nullopt : value.ToText();
        if (!text)
            return Result::failed;
        (dispid == kDispCaption ? caption_ : passwordChar_) = *text;
        // The password bit follows the text: it is on for a nonempty character and off for an
        // empty one.
        if (dispid == kDispPasswordChar)
            SetBit(kStylePassword, !text->empty());
    } else if (IsEnumeration(dispid)) {
        std::optional<std::string> text = value.IsObject() ? std::nullopt : value.ToText();
        if (!text)
            return Result::failed;
        // Only the number at the start of the text counts; the words after it are not compared
        // with the list.
        result = SetEnumeration(dispid, LeadingNumber(*text));
    } else {
        std::optional<std::int32_t> number = value.ToLong();
        if (!number)
            return Result::failed;
        result = SetNumber(dispid, *number);
    }
    // While CreateObject loads values there is no repaint here, as it does one itself at the end.
    if (!creating_ && Repaints(dispid))
        surface_.Repaint(GetUpdateRect(), true);
    return result;
}

// Callers can count index up from 0 until this returns false. The check alignment gives two texts
// and stops at 2; a dispid that is no enumeration stops at 0.
bool BuiltinControlSite::GetDisplayValue(int index, std::int32_t dispid, std::string& text)
{
    const TextList list = ValueList(dispid);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return false;
    text = ListText(list, index);
    return true;
}

} // namespace designpad
