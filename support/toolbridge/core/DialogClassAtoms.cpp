#include "DialogClassAtoms.h"

#include "CompiledResources.h"

#include <cctype>

namespace velkast::toolbridge {

namespace {

constexpr std::uint16_t OrdinalMark = 0xFFFF;
constexpr std::uint32_t SetFontStyle = 0x40;

struct PredefinedClass {
    const char* name; // in upper case
    std::uint16_t atom;
};

constexpr PredefinedClass PredefinedClasses[] = {
    {"BUTTON", 0x80}, {"EDIT", 0x81}, {"STATIC", 0x82}, {"LISTBOX", 0x83}, {"SCROLLBAR", 0x84}, {"COMBOBOX", 0x85},
};

// A walk over a dialog template that notes, instead of reading past the
// end, that the template is cut short.
class TemplateCursor {
public:
    explicit TemplateCursor(std::string_view data) : data_(data) {}

    bool Fits(std::size_t size) const { return ok_ && size <= data_.size() - at_; }
    std::size_t At() const { return at_; }
    bool Ok() const { return ok_; }

    void Skip(std::size_t size)
    {
        if (!Fits(size)) {
            ok_ = false;
            return;
        }
        at_ += size;
    }
    std::uint16_t Word()
    {
        if (!Fits(2)) {
            ok_ = false;
            return 0;
        }
        at_ += 2;
        return static_cast<std::uint16_t>(ReadLittleEndian(data_, at_ - 2, 2));
    }
    void AlignToDword() { Skip(AlignedToDword(at_) - at_); }
    // A zero-terminated UTF-16 text; its characters in upper case, those
    // outside ASCII as '?'.
    std::string UpperCaseText()
    {
        std::string text;
        for (std::uint16_t unit = Word(); ok_ && unit != 0; unit = Word())
            text += unit < 0x80 ? static_cast<char>(std::toupper(unit)) : '?';
        return text;
    }
    // A menu, class or title field: 0xFFFF and an ordinal, or a text.
    void SkipNameOrOrdinal()
    {
        if (Fits(2) && ReadLittleEndian(data_, at_, 2) == OrdinalMark)
            Skip(4);
        else
            UpperCaseText();
    }

private:
    std::string_view data_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::optional<std::uint16_t> AtomOf(const std::string& className)
{
    for (const PredefinedClass& predefined : PredefinedClasses)
        if (className == predefined.name)
            return predefined.atom;
    return std::nullopt;
}

void AppendWord(std::string& bytes, std::uint16_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

// DLGTEMPLATE: style, extended style, item count, x, y, cx, cy. DLGTEMPLATEEX:
// version 1, 0xFFFF, help id, extended style, style, item count, x, y, cx,
// cy. Then the menu, the class, the title and, with DS_SETFONT, the font.
// Each item begins on a four-byte boundary: its fixed part, then the class,
// the title and the creation data after its size.
std::optional<std::string> TemplateWithAtoms(std::string_view data)
{
    TemplateCursor cursor(data);
    const bool extended = data.size() >= 4 && ReadLittleEndian(data, 0, 2) == 1 &&
                          ReadLittleEndian(data, 2, 2) == OrdinalMark;
    const std::size_t fixedLength = extended ? 26 : 18;
    if (data.size() < fixedLength)
        return std::nullopt;
    const std::uint32_t style = ReadLittleEndian(data, extended ? 12 : 0, 4);
    const std::uint16_t items = static_cast<std::uint16_t>(ReadLittleEndian(data, extended ? 16 : 8, 2));
    cursor.Skip(fixedLength);
    cursor.SkipNameOrOrdinal();
    cursor.SkipNameOrOrdinal();
    cursor.SkipNameOrOrdinal();
    if (style & SetFontStyle) {
        cursor.Skip(extended ? 6 : 2);
        cursor.UpperCaseText();
    }
    std::string result(data.substr(0, cursor.At()));
    for (std::uint16_t i = 0; i < items && cursor.Ok(); ++i) {
        cursor.AlignToDword();
        result.resize(AlignedToDword(result.size()), '\0');
        const std::size_t itemStart = cursor.At();
        cursor.Skip(extended ? 24 : 18);
        const std::size_t classStart = cursor.At();
        const bool isText = cursor.Fits(2) && ReadLittleEndian(data, classStart, 2) != OrdinalMark;
        const std::optional<std::uint16_t> atom = isText ? AtomOf(cursor.UpperCaseText()) : std::nullopt;
        if (!isText)
            cursor.SkipNameOrOrdinal();
        const std::size_t classEnd = cursor.At();
        cursor.SkipNameOrOrdinal();
        cursor.Skip(cursor.Word());
        if (!cursor.Ok())
            return std::nullopt;
        if (atom) {
            result.append(data.substr(itemStart, classStart - itemStart));
            AppendWord(result, OrdinalMark);
            AppendWord(result, *atom);
            result.append(data.substr(classEnd, cursor.At() - classEnd));
        } else {
            result.append(data.substr(itemStart, cursor.At() - itemStart));
        }
    }
    if (!cursor.Ok())
        return std::nullopt;
    result.append(data.substr(cursor.At()));
    return result;
}

void AppendDword(std::string& bytes, std::uint32_t value)
{
    AppendWord(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendWord(bytes, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

std::optional<std::string> WithPredefinedClassAtoms(std::string_view resFile)
{
    const std::optional<std::vector<ResourceEntry>> entries = ReadResourceEntries(resFile);
    if (!entries)
        return std::nullopt;
    std::string result;
    result.reserve(resFile.size());
    bool changed = false;
    for (const ResourceEntry& entry : *entries) {
        const std::string_view header = resFile.substr(entry.start, entry.headerSize);
        const std::string_view data =
            resFile.substr(entry.start + entry.headerSize, entry.end - entry.start - entry.headerSize);
        const std::optional<std::string> converted = entry.isDialog ? TemplateWithAtoms(data) : std::nullopt;
        const std::string_view written = converted ? std::string_view(*converted) : data;
        changed = changed || written != data;
        AppendDword(result, static_cast<std::uint32_t>(written.size()));
        result.append(header.substr(4));
        result.append(written);
        result.resize(AlignedToDword(result.size()), '\0');
    }
    if (!changed)
        return std::string(resFile);
    return result;
}

} // namespace velkast::toolbridge
