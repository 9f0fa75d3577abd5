// The writing half of the form bag: lines, indentation, fonts, blobs and the
// blocks of an object.
#include "QPropertyBag.h"

#include "ClipboardBlock.h"
#include "LineBreakCodec.h"

#include <algorithm>

namespace designpad {

namespace {

// The indentation holds at most this many TABs; deeper lines share it.
constexpr int kMaxIndent = 15;

// Builds the form text line by line and collects blob bytes in the store beside it. Lines of all
// kinds end up in WriteLine, which indents by the current level and adds the line end. The opening
// methods raise the level after their line and the closing ones lower it before theirs, so both
// lines of a block stand at the same depth; the caller has to pair them. The names and markers
// written here are the ones the reading half searches for, so both must change together.
std::string Line(std::string_view name, std::string_view value)
{
    std::string line(name);
    line += " = ";
    line += value;
    return line;
}

} // namespace

QPropertyBag::QPropertyBag(BagMode mode)
    : mode_(mode)
{
}

bool QPropertyBag::WriteLine(std::string_view line)
{
    // The clamp caps the indentation, so level 17 still gets 15 TABs, and it keeps a negative
    // level from becoming a huge count in the cast.
    if (!IsMemoryMode())
        text_.append(static_cast<std::size_t>(std::clamp(level_, 0, kMaxIndent)), '\t');
    text_ += line;
    text_ += "\r\n";
    return true;
}

bool QPropertyBag::WriteRawLine(std::string_view line)
{
    // Nothing is encoded here, so a line break inside the text would split it into two lines.
    return WriteLine(line);
}

bool QPropertyBag::BeginObject(bool isForm, std::string_view className)
{
    std::string line = isForm ? "BeginForm " : "BeginControl ";
    line += className;
    WriteLine(line);
    OpenLevel();
    return true;
}

bool QPropertyBag::EndObject(bool isForm)
{
    CloseLevel();
    return WriteLine(isForm ? "EndForm" : "EndControl");
}

bool QPropertyBag::WriteValue(std::string_view name, std::string_view text)
{
    // Encoding the breaks keeps a value on its one line. The name is written as it is.
    return WriteLine(Line(name, EncodeLineBreaks(text)));
}

bool QPropertyBag::WriteInt(std::string_view name, std::int32_t value)
{
    return WriteValue(name, std::to_string(value));
}

bool QPropertyBag::OpenFontBlock(std::string_view name)
{
    WriteLine(Line(name, "BeginFont"));
    OpenLevel();
    return true;
}

bool QPropertyBag::CloseFontBlock()
{
    CloseLevel();
    return WriteLine("EndFont");
}

bool QPropertyBag::WriteFont(std::string_view name, const FontDescription& font)
{
    // MakeFont looks for exactly these six names and gives no font when one is missing.
    OpenFontBlock(name);
    WriteValue("FaceName", font.faceName);
    WriteInt("Italic", font.italic ? 1 : 0);
    WriteInt("Underline", font.underline ? 1 : 0);
    WriteInt("StrikeOut", font.strikeOut ? 1 : 0);
    WriteInt("Height", font.height);
    WriteInt("Weight", font.weight);
    return CloseFontBlock();
}

bool QPropertyBag::WriteBlob(std::string_view name, ByteView bytes)
{
    // The blob is stored before its line is written, so a refused blob leaves no reference in the
    // text. The first accepted number is 1, the lowest BlobOfReference takes.
    const std::uint32_t number = blobs_.AddBlob(bytes);
    if (number < 1)
        return false;
    return WriteValue(name, "BLOB:" + std::to_string(number));
}

bool QPropertyBag::Write(std::string_view name, const Value& value)
{
    // A null object counts as written although no line appears; a later Read of that name then
    // gives invalidArgument.
    if (value.IsNullObject())
        return true;
    if (const Picture* picture = value.AsPicture())
        return WriteBlob(name, picture->stream);
    if (const FontDescription* font = value.AsFont())
        return WriteFont(name, *font);
    std::optional<std::string> text = value.ToText();
    return text && WriteValue(name, *text);
}

bool QPropertyBag::OpenNestedObject(std::string_view name)
{
    WriteLine(Line(name, "IDispatchStart"));
    OpenLevel();
    return true;
}

bool QPropertyBag::CloseNestedObject(std::string_view name)
{
    CloseLevel();
    // The name is repeated because ReadNestedObject finds the end by it, so it must be the name
    // the object was opened with.
    return WriteLine(Line(name, "IDispatchEnd"));
}

bool QPropertyBag::OpenUserPropBlock()
{
    WriteLine("BeginUserProp");
    OpenLevel();
    return true;
}

bool QPropertyBag::CloseUserPropBlock()
{
    CloseLevel();
    return WriteLine("EndUserProp");
}

bool QPropertyBag::OpenEventsBlock()
{
    WriteLine("BeginEvents");
    OpenLevel();
    return true;
}

bool QPropertyBag::CloseEventsBlock()
{
    CloseLevel();
    return WriteLine("EndEvents");
}

std::optional<Bytes> QPropertyBag::DetachClipboardText() const
{
    // Text and store travel together because a "BLOB:n" in the text has meaning only with the
    // store that numbered it.
    return PackClipboardBlock(text_, blobs_.Image());
}

} // namespace designpad
