/*
 * Turns the text of a form resource into classified lines, groups these into sections and answers
 * look-ups by line index. Parse fills the line list through AddLine and then runs BuildSections
 * over it, so the look-ups find nothing before Parse has run. Sections refer to lines by index,
 * which is why ForgetLines changes a line's kind and removes nothing. VelkFormData reads the
 * binary data that goes with a form: its Parse checks all sizes once, and Blob relies on that
 * check.
 */
#include "VelkFormText.h"

#include <string.h>

namespace {

bool IsBlank(unsigned char c)
{
    return c >= 1 && c <= 32;
}

char FoldCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return i == a.size() && !b[i];
}

const char* SkipBlanks(const char* p, const char* end)
{
    while (p < end && IsBlank(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

const char* TrimEnd(const char* begin, const char* end)
{
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and would
    // be cut off as if it were a blank.
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    return end;
}

// The value is put together byte by byte, so it needs no alignment and does not depend on the byte
// order of the machine.
unsigned long ReadUInt32(const unsigned char* p)
{
    return static_cast<unsigned long>(p[0]) | (static_cast<unsigned long>(p[1]) << 8) |
           (static_cast<unsigned long>(p[2]) << 16) | (static_cast<unsigned long>(p[3]) << 24);
}

} // namespace

bool VelkFormText::Parse(const char* text, size_t length)
{
    m_lines.clear();
    m_sections.clear();
    const char* end = text;
    while (static_cast<size_t>(end - text) < length && *end)
        ++end;
    // Lines end at CR; the bytes 1 to 32 after a CR (LF, indentation) are
    // skipped, so CR LF ends and indented lines read alike.
    for (const char* p = SkipBlanks(text, end); p < end;) {
        const char* lineEnd = static_cast<const char*>(memchr(p, '\r', end - p));
        if (!lineEnd)
            lineEnd = end;
        if (lineEnd > p)
            AddLine(p, lineEnd);
        // CR is itself among the skipped bytes, so empty lines leave no entry in m_lines.
        p = lineEnd < end ? SkipBlanks(lineEnd + 1, end) : end;
    }
    BuildSections();
    return !m_sections.empty();
}

void VelkFormText::AddLine(const char* begin, const char* end)
{
    VelkFormLine line;
    // The first equals sign decides: "a = b=c" gives the key "a" and the value "b=c". Any line
    // with such a sign is a property, even if it starts with a keyword. Blanks at the end of the
    // value are kept, unlike on a keyword line.
    const char* equals = static_cast<const char*>(memchr(begin, '=', end - begin));
    if (equals) {
        line.key.assign(begin, TrimEnd(begin, equals));
        line.value.assign(SkipBlanks(equals + 1, end), end);
        line.kind = VelkLineProperty;
        m_lines.push_back(line);
        return;
    }
    const char* wordEnd = begin;
    while (wordEnd < end && static_cast<unsigned char>(*wordEnd) > 32)
        ++wordEnd;
    line.key.assign(begin, wordEnd);
    const char* rest = SkipBlanks(wordEnd, end);
    line.value.assign(rest, TrimEnd(rest, end));
    if (EqualsIgnoringCase(line.key, "BeginForm"))
        line.kind = VelkLineBeginForm;
    else if (EqualsIgnoringCase(line.key, "EndForm"))
        line.kind = VelkLineEndForm;
    else if (EqualsIgnoringCase(line.key, "BeginControl"))
        // Shapes are drawn from the generated shape table, not created.
        line.kind = line.value.compare(0, 6, "Shape!") == 0 ? VelkLineNone : VelkLineBeginControl;
    else if (line.key == "EndControl")
        line.kind = VelkLineEndControl;
    else if (EqualsIgnoringCase(line.key, "EndFont"))
        line.kind = VelkLineEndFont;
    else
        line.kind = VelkLineNone;
    m_lines.push_back(line);
}

void VelkFormText::BuildSections()
{
    const int count = static_cast<int>(m_lines.size());
    int formLine = 0;
    while (formLine < count && m_lines[formLine].kind != VelkLineBeginForm)
        ++formLine;
    // Without a BeginForm line the section list stays empty, and that is what makes Parse return
    // false.
    if (formLine == count)
        return;
    int endForm = formLine + 1;
    while (endForm < count && m_lines[endForm].kind != VelkLineEndForm)
        ++endForm;

    // A section reaches to the line before the next BeginControl, not to its own EndControl. With
    // BeginForm at 0, BeginControl at 5 and 9 and EndForm at 12, the sections are 0 to 4, 5 to 8
    // and 9 to 11. The lines of a shape open no section and so belong to the section before them.
    // If EndForm is absent, the last section runs to the end of the text.
    for (int i = formLine; i < endForm; ++i) {
        if (i != formLine && m_lines[i].kind != VelkLineBeginControl)
            continue;
        if (!m_sections.empty())
            m_sections.back().lastLine = i - 1;
        VelkFormSection section;
        section.kind = m_lines[i].value;
        section.left = section.top = section.right = section.bottom = 0;
        section.firstLine = i;
        section.lastLine = endForm - 1;
        m_sections.push_back(section);
    }

    // The name and the rectangle come from the properties right after the
    // section's first line.
    for (size_t s = 0; s < m_sections.size(); ++s) {
        VelkFormSection& section = m_sections[s];
        long width = 0, height = 0;
        // Reading stops at the first line that is not a property, so the properties of a nested
        // block or of a shape further down cannot replace the section's own.
        for (int i = section.firstLine + 1; i <= section.lastLine && m_lines[i].kind == VelkLineProperty; ++i) {
            const VelkFormLine& line = m_lines[i];
            if (line.key == "(Name)")
                section.name = line.value;
            else if (line.key == "(Left)")
                section.left = VelkReadLong(line.value.c_str());
            else if (line.key == "(Top)")
                section.top = VelkReadLong(line.value.c_str());
            else if (line.key == "(Width)")
                width = VelkReadLong(line.value.c_str());
            else if (line.key == "(Height)")
                height = VelkReadLong(line.value.c_str());
        }
        // Computed after the loop, because (Width) may come before (Left) in the text.
        section.right = section.left + width;
        section.bottom = section.top + height;
    }
}

// Both ends are inclusive and are clamped to the line list; a range that is empty after that gives
// -1.
int VelkFormText::FindProperty(const char* key, int first, int last, bool caseSensitive) const
{
    if (first < 0)
        first = 0;
    if (last >= static_cast<int>(m_lines.size()))
        last = static_cast<int>(m_lines.size()) - 1;
    for (int i = first; i <= last; ++i) {
        const VelkFormLine& line = m_lines[i];
        if (line.kind != VelkLineProperty)
            continue;
        if (caseSensitive ? line.key == key : EqualsIgnoringCase(line.key, key))
            return i;
    }
    return -1;
}

// start must be the index of an existing line, since its key is read directly; only last is
// clamped.
int VelkFormText::FindNestedEnd(int start, int last) const
{
    if (last >= static_cast<int>(m_lines.size()))
        last = static_cast<int>(m_lines.size()) - 1;
    const std::string& key = m_lines[start].key;
    for (int i = start + 1; i <= last; ++i) {
        const VelkFormLine& line = m_lines[i];
        if (line.kind == VelkLineProperty && line.key == key && line.value == "IDispatchEnd")
            return i;
    }
    return -1;
}

void VelkFormText::ForgetLines(int first, int last)
{
    // Only the kind changes, because erasing lines would shift the indexes kept in the sections.
    // FindProperty and FindNestedEnd pass over lines that are not properties.
    for (int i = first; i <= last && i < static_cast<int>(m_lines.size()); ++i)
        m_lines[i].kind = VelkLineNone;
}

long VelkReadLong(const char* text)
{
    // The 32-bit limit is written out so that the result is the same where long has 64 bits.
    const long long limit = 2147483647LL;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    long long value = 0;
    // Once the value is above the limit, further digits are read but not added, so the 64-bit
    // value cannot overflow. "99999999999" stops growing at 9999999999 and returns 2147483647.
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value <= limit)
            value = value * 10 + (*text - '0');
    if (negative)
        return static_cast<long>(value > limit + 1 ? -(limit + 1) : -value);
    return static_cast<long>(value > limit ? limit : value);
}

std::string VelkDecodeLineBreaks(const std::string& value)
{
    std::string text = value;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast is needed where char is signed, as the byte would be negative there and never
        // equal 0xFE.
        if (static_cast<unsigned char>(text[i]) == 0xFE)
            text[i] = '\r';
        else if (static_cast<unsigned char>(text[i]) == 0xFD)
            text[i] = '\n';
    }
    return text;
}

VelkFormData::VelkFormData() : m_bytes(0), m_count(0)
{
}

bool VelkFormData::Parse(const unsigned char* bytes, size_t length)
{
    m_bytes = 0;
    m_count = 0;
    if (!bytes || length < 4)
        return false;
    const unsigned long long count = ReadUInt32(bytes);
    // The sums are kept in 64 bits, so a huge count or size cannot wrap round and pass. The table
    // has to fit before any size is read from it. A count of 2 with sizes 3 and 5 needs 12 + 8 =
    // 20 bytes; more are accepted.
    unsigned long long needed = 4 + 4 * count;
    if (needed > length)
        return false;
    for (unsigned long long i = 0; i < count; ++i)
        needed += ReadUInt32(bytes + 4 + 4 * i);
    if (needed > length)
        return false;
    // Set only after every check has passed. Blob reads through this pointer later, so the
    // caller's bytes must outlive the object's use.
    m_bytes = bytes;
    m_count = static_cast<unsigned>(count);
    return true;
}

bool VelkFormData::Blob(unsigned long n, const unsigned char** data, size_t* size) const
{
    if (n < 1 || n > m_count)
        return false;
    // The blobs start after the count and the size table, and the size of blob n stands at 4 * n
    // because n counts from 1. With sizes 3 and 5, blob 2 starts at 12 + 3 = 15 and its size is
    // read at 8.
    size_t offset = 4 + 4 * static_cast<size_t>(m_count);
    for (unsigned long i = 1; i < n; ++i)
        offset += ReadUInt32(m_bytes + 4 * i);
    *data = m_bytes + offset;
    *size = ReadUInt32(m_bytes + 4 * n);
    return true;
}
