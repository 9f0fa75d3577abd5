// The reading half of the form bag: the entry table, its ranges and cursor,
// and the look-ups the property sets and sites make.
#include "QPropertyBag.h"

#include "EqualsIgnoringCase.h"
#include "FormParser.h"
#include "LineBreakCodec.h"

#include <algorithm>

namespace designpad {

// Turns form text into a table of entries and answers look-ups against one range of that table at
// a time. Parse comes first; BeginFormRange then selects the form's own entries, and
// ResetCursor(false) puts the cursor on the entry that ends them, from which NextControl steps to
// a control. Consuming an entry means clearing its name while its value stays, so later look-ups
// by name pass over it. TakeOwnStateLines relies on that to collect what remains, so it belongs
// after the named reads of a range.
QPropertyBag::QPropertyBag(BagMode mode, std::string text, std::optional<ByteView> sideImage)
    : mode_(mode)
    , blobs_(sideImage ? BlobStore::ForReading(*sideImage) : BlobStore::Empty())
    , text_(std::move(text))
{
}

bool QPropertyBag::Parse()
{
    entries_ = ParseFormText(text_);
    // The range is empty after parsing, so look-ups by name find nothing until BeginFormRange or
    // NextControl sets one.
    rangeStart_ = rangeEnd_ = cursor_ = 0;
    return true;
}

bool QPropertyBag::BeginFormRange(std::string& className)
{
    const int count = static_cast<int>(entries_.size());
    int begin = -1;
    for (int i = 0; i + 1 < count && begin < 0; ++i)
        if (entries_[i].code == kLineBeginForm)
            begin = i;
    if (begin < 0)
        return false;
    // Without an entry that ends the form's part, the call fails and leaves className, the range
    // and the cursor as they were.
    for (int i = begin + 1; i < count; ++i) {
        if (entries_[i].code == kLineEndForm || entries_[i].code == kLineBeginControl) {
            rangeStart_ = cursor_ = begin + 1;
            rangeEnd_ = i;
            className = entries_[begin].value;
            return true;
        }
    }
    return false;
}

bool QPropertyBag::NextPseudoEntry(std::string& name, std::string& value, std::int32_t& code)
{
    // The cursor keeps its place between calls and is moved past the returned entry, so repeated
    // calls walk the range once. Consumed entries have no name and are skipped.
    for (; cursor_ < rangeEnd_; ++cursor_) {
        const FormEntry& entry = entries_[cursor_];
        if (IsPseudoCode(entry.code) && !entry.name.empty()) {
            name = entry.name;
            value = entry.value;
            code = entry.code;
            ++cursor_;
            return true;
        }
    }
    return false;
}

void QPropertyBag::ResetCursor(bool toStart)
{
    // With false the cursor lands on the entry that ended the range. That is where NextControl
    // expects a "BeginControl", so this call is the step from one control to the next.
    cursor_ = toStart ? rangeStart_ : rangeEnd_;
}

bool QPropertyBag::NextControl(std::string& className)
{
    const int count = static_cast<int>(entries_.size());
    // On "EndForm" or at the end of the table the walk over the controls is over, and the previous
    // range stays in force.
    if (cursor_ < 0 || cursor_ >= count || entries_[cursor_].code != kLineBeginControl)
        return false;
    className = entries_[cursor_].value;
    rangeStart_ = cursor_ + 1;
    rangeEnd_ = rangeStart_;
    // Only the next "BeginControl", "EndForm" or the end of the table stops the scan; the
    // control's own end line does not.
    while (
        rangeEnd_ < count && entries_[rangeEnd_].code != kLineBeginControl && entries_[rangeEnd_].code != kLineEndForm)
        ++rangeEnd_;
    cursor_ = rangeStart_;
    return true;
}

int QPropertyBag::IndexOf(std::string_view name) const
{
    // Consumed entries have an empty name, so a search for an empty name would match one of them.
    if (name.empty())
        return -1;
    for (int i = rangeStart_; i < rangeEnd_; ++i)
        if (entries_[i].name == name)
            return i;
    return -1;
}

int QPropertyBag::FindEntry(std::string_view name)
{
    // Only the name is cleared, so callers can still read the value through the returned index.
    // With two entries of the same name, the first call takes the first and the next call the
    // second.
    const int index = IndexOf(name);
    if (index >= 0)
        entries_[index].name.clear();
    return index;
}

bool QPropertyBag::IsNestedObject(std::string_view name) const
{
    const int index = IndexOf(name);
    return index >= 0 && entries_[index].value == "IDispatchStart";
}

bool QPropertyBag::ReadLong(std::string_view name, std::int32_t& value)
{
    // A missing entry leaves value untouched, which lets a caller preset its default and ignore
    // the answer.
    const int index = FindEntry(name);
    if (index < 0)
        return false;
    value = LeadingNumber(entries_[index].value);
    return true;
}

std::optional<Bytes> QPropertyBag::BlobOfReference(std::string_view value) const
{
    const auto colon = value.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    // "BLOB:3" gives 3. Blob numbers start at 1, and the test comes before the cast because a
    // negative number would turn into a huge unsigned one.
    const std::int32_t number = LeadingNumber(value.substr(colon + 1));
    if (number < 1)
        return std::nullopt;
    return blobs_.OpenBlob(static_cast<std::uint32_t>(number));
}

std::optional<Bytes> QPropertyBag::ReadBlob(std::string_view name, std::uint64_t expectedSize)
{
    const int index = FindEntry(name);
    if (index < 0)
        return std::nullopt;
    // The entry is already consumed here, so a blob that is missing or of another size cannot be
    // asked for again by name.
    std::optional<Bytes> blob = BlobOfReference(entries_[index].value);
    if (!blob || blob->size() != expectedSize)
        return std::nullopt;
    return blob;
}

void QPropertyBag::GetControlName(std::string& name) const
{
    for (int i = rangeStart_; i < rangeEnd_; ++i) {
        if (entries_[i].code == kLineName && !entries_[i].name.empty()) {
            name = entries_[i].value;
            return;
        }
    }
}

bool QPropertyBag::FindEventsBlock()
{
    for (int i = rangeStart_; i < rangeEnd_; ++i) {
        if (entries_[i].code == kLineBeginEvents) {
            // Events and user properties share this one cursor, so finding one block abandons a
            // walk through the other.
            blockCursor_ = i + 1;
            return true;
        }
    }
    // A cursor of -1 makes NextEvent and NextUserProp report the end at once.
    blockCursor_ = -1;
    return false;
}

bool QPropertyBag::FindUserPropBlock()
{
    for (int i = rangeStart_; i < rangeEnd_; ++i) {
        if (entries_[i].code == kLineBeginUserProp) {
            blockCursor_ = i + 1;
            return true;
        }
    }
    blockCursor_ = -1;
    return false;
}

bool QPropertyBag::NextEvent(std::string& name, std::string& value)
{
    // A keyword line or the end of the range ends the block. The cursor then becomes -1, so
    // further calls keep returning false until a block is found again. The entries are not
    // consumed.
    while (blockCursor_ >= 0 && blockCursor_ < rangeEnd_) {
        const FormEntry& entry = entries_[blockCursor_];
        if (IsKeywordCode(entry.code))
            break;
        ++blockCursor_;
        if (!entry.name.empty()) {
            name = entry.name;
            value = entry.value;
            return true;
        }
    }
    blockCursor_ = -1;
    return false;
}

bool QPropertyBag::NextUserProp(std::string& name, std::string& value)
{
    return NextEvent(name, value);
}

std::optional<FontDescription> QPropertyBag::MakeFont(int index) const
{
    FontDescription font;
    unsigned found = 0;
    // The window is the seven entries after index, cut off at the end of the table. For a block
    // from WriteFont that opens at 10, entries 11 to 16 are the six values and 17 is "EndFont".
    // The order of the six does not matter.
    const int last = std::min(index + 7, static_cast<int>(entries_.size()) - 1);
    for (int i = index + 1; i <= last; ++i) {
        const FormEntry& entry = entries_[i];
        const std::int32_t number = LeadingNumber(entry.value);
        if (entry.name == "FaceName") {
            font.faceName = entry.value.substr(0, 31);
            found |= 1;
        } else if (entry.name == "Italic") {
            font.italic = number != 0;
            found |= 2;
        } else if (entry.name == "Underline") {
            font.underline = number != 0;
            found |= 4;
        } else if (entry.name == "StrikeOut") {
            font.strikeOut = number != 0;
            found |= 8;
        } else if (entry.name == "Height") {
            font.height = number;
            found |= 16;
        } else if (entry.name == "Weight") {
            font.weight = number;
            found |= 32;
        }
    }
    // Each of the six names sets its own bit, and 1 + 2 + 4 + 8 + 16 + 32 is 63. A block without
    // "Italic" reaches only 61 and gives no font, as does one whose lines were already consumed.
    if (found != 63)
        return std::nullopt;
    return font;
}

std::optional<Value> QPropertyBag::ReadObjectAt(int index)
{
    const std::string& text = entries_[index].value;
    // A ':' marks a blob reference, which is read as a picture. A nested object is refused because
    // it needs ReadNestedObject, and anything else has to be the head of a font block.
    if (text.find(':') != std::string::npos) {
        std::optional<Bytes> blob = BlobOfReference(text);
        if (!blob)
            return std::nullopt;
        return Value::PictureValue(Picture {std::move(*blob)});
    }
    if (text == "IDispatchStart")
        return std::nullopt;
    std::optional<FontDescription> font = MakeFont(index);
    if (!font)
        return std::nullopt;
    return Value::Font(std::move(*font));
}

Result QPropertyBag::Read(std::string_view name, ReadAs as, Value& value)
{
    // The entry is consumed before its value is converted, so after a failed conversion a second
    // Read of the same name gives invalidArgument.
    const int index = FindEntry(name);
    if (index < 0)
        return Result::invalidArgument;
    FormEntry& entry = entries_[index];
    if (as == ReadAs::object) {
        std::optional<Value> object = ReadObjectAt(index);
        if (!object)
            return Result::invalidArgument;
        value = std::move(*object);
        return Result::ok;
    }
    if (as == ReadAs::text) {
        entry.value = DecodeLineBreaks(entry.value);
        value = Value::Text(entry.value);
        return Result::ok;
    }
    // A caller without a preference gets a picture or font where the value announces one. A blob
    // that cannot be opened is an error, while a "BeginFont" without its six lines falls through
    // and is returned as plain text.
    if (as == ReadAs::anything && (entry.value.starts_with("BLOB:") || entry.value == "BeginFont")) {
        std::optional<Value> object = ReadObjectAt(index);
        if (object) {
            value = std::move(*object);
            return Result::ok;
        }
        if (entry.value.starts_with("BLOB:"))
            return Result::invalidArgument;
    }
    if (as == ReadAs::number) {
        std::optional<std::int32_t> number = ParseLong(entry.value);
        if (!number)
            return Result::failed;
        value = Value::Long(*number);
        return Result::ok;
    }
    value = Value::Text(entry.value);
    return Result::ok;
}

Result QPropertyBag::ReadNestedObject(std::string_view name, const std::function<Result(QPropertyBag&)>& load)
{
    // This test runs before FindEntry, so an entry that opens no nested object stays available to
    // other reads.
    if (!IsNestedObject(name))
        return Result::invalidArgument;
    const int index = FindEntry(name);
    int end = -1;
    // The end line is recognised by the object's name together with "IDispatchEnd", both without
    // regard to case. FindEntry has just cleared the entry's own name, so the name argument must
    // not be a view of that string.
    for (int i = index + 1; i < rangeEnd_ && end < 0; ++i)
        if (EqualsIgnoringCase(entries_[i].name, name) && EqualsIgnoringCase(entries_[i].value, "IDispatchEnd"))
            end = i;
    const int outerStart = rangeStart_, outerEnd = rangeEnd_, outerCursor = cursor_;
    // The load function uses this same bag, narrowed to the object's lines: with the start at 5
    // and the end at 9 it sees 6 to 8. Without an end line it sees everything up to the outer end.
    rangeStart_ = cursor_ = index + 1;
    rangeEnd_ = end >= 0 ? end : outerEnd;
    load(*this);
    // Clearing the start, the end and all between them keeps the object's lines from turning up in
    // the outer range, even those load did not read. Without an end line, only the start and what
    // load consumed are gone.
    if (end >= 0)
        for (int i = index; i <= end; ++i)
            entries_[i].name.clear();
    rangeStart_ = outerStart;
    rangeEnd_ = outerEnd;
    cursor_ = outerCursor;
    return Result::ok;
}

std::vector<FormEntry> QPropertyBag::TakeOwnStateLines()
{
    std::vector<FormEntry> lines;
    bool insideBlock = false;
    for (int i = rangeStart_; i < rangeEnd_; ++i) {
        FormEntry& entry = entries_[i];
        if (entry.code == kLineBeginUserProp || entry.code == kLineBeginEvents) {
            insideBlock = true;
            continue;
        }
        // Any other keyword closes a block. "EndFont" is exempt, so it neither ends a block nor
        // gets dropped here and can be taken along with the font's lines.
        if (IsKeywordCode(entry.code) && entry.code != kLineEndFont) {
            insideBlock = false;
            continue;
        }
        if (insideBlock || entry.name.empty() || IsPseudoCode(entry.code))
            continue;
        // The copy has to be made before the name is cleared, or the returned line would have lost
        // its name.
        lines.push_back(entry);
        entry.name.clear();
    }
    return lines;
}

} // namespace designpad
