/* VelkFormText: the text of a form stored as a FORM resource, split into
   lines and sections (one for the form, one per control that is not a
   shape), with the property look-ups the form loader answers from.
   Portable: no Windows header. */
#ifndef VELKFORMTEXT_H
#define VELKFORMTEXT_H

#include <stddef.h>

#include <string>
#include <vector>

enum VelkFormLineKind
{
    VelkLineNone = 0,
    VelkLineProperty,
    VelkLineBeginForm,
    VelkLineEndForm,
    VelkLineBeginControl,
    VelkLineEndControl,
    VelkLineEndFont
};

struct VelkFormLine
{
    std::string key;   // a property's key; the keyword of any other line
    std::string value; // a property's value; the rest of a keyword line
    int kind;          // one of VelkFormLineKind
};

struct VelkFormSection
{
    std::string kind; // "Form", "Control!TextBox", a ProgID or a braced CLSID
    std::string name;
    long left, top, right, bottom;
    int firstLine; // the section's BeginForm or BeginControl line
    int lastLine;
};

class VelkFormText
{
public:
    /* Splits the text (up to its first NUL or its length) into lines and
       sections; false when it holds no form section. */
    bool Parse(const char* text, size_t length);

    const std::vector<VelkFormLine>& Lines() const { return m_lines; }
    const std::vector<VelkFormSection>& Sections() const { return m_sections; }
    /* Sections after the form's own, in text order. */
    int ControlSectionCount() const { return static_cast<int>(m_sections.size()) - 1; }

    /* The first property line from first to last whose key equals key;
       -1 when there is none. */
    int FindProperty(const char* key, int first, int last, bool caseSensitive) const;
    /* Where the nested object block that opens at line start ends: the
       first later property line with the same key (exact case) whose value
       is "IDispatchEnd", or -1 when none comes before last. */
    int FindNestedEnd(int start, int last) const;
    /* A nested block that was read is skipped by later look-ups. */
    void ForgetLines(int first, int last);

private:
    void AddLine(const char* begin, const char* end);
    void BuildSections();

    std::vector<VelkFormLine> m_lines;
    std::vector<VelkFormSection> m_sections;
};

/* A decimal integer as atol reads it: blanks, a sign and digits ("-1 - True"
   gives -1); 0 without digits. Saturates instead of overflowing. */
long VelkReadLong(const char* text);

/* A text value with the bytes 0xFE and 0xFD turned back into CR and LF. */
std::string VelkDecodeLineBreaks(const std::string& value);

/* VelkFormData: the FORMDATA resource: a 4-byte little-endian blob count,
   one 4-byte size per blob, then the blobs back to back. */
class VelkFormData
{
public:
    VelkFormData();
    /* Takes the bytes (not copied) when the count, the sizes and the blobs
       fit in them; otherwise the data holds no blob, and false. */
    bool Parse(const unsigned char* bytes, size_t length);
    unsigned Count() const { return m_count; }
    /* Blob number n, counted from 1; false when there is no such blob. */
    bool Blob(unsigned long n, const unsigned char** data, size_t* size) const;

private:
    const unsigned char* m_bytes;
    unsigned m_count;
};

#endif
