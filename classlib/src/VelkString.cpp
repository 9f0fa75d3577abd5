/*
 * Holds ANSI text in a heap buffer of its own, with the capacity and a cached length beside it.
 * Constructors allocate at least 256 bytes; later changes go through Reserve, which grows the
 * buffer, and then write the text, its NUL and its length. Handing out the buffer marks the length
 * as unknown, and KnownLength counts it again when next asked. Wide text is converted to the ANSI
 * code page on the way in.
 */
#include "VelkString.h"

#include "VelkConversion.h"
#include "VelkTextSearch.h"
#include "VelkTextTrim.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const int MinimumCapacity = 256;

int AtLeastMinimum(int capacity)
{
    return capacity < MinimumCapacity ? MinimumCapacity : capacity;
}

int TextLength(const char* text)
{
    return text ? static_cast<int>(strlen(text)) : 0;
}

} // namespace

VelkString::VelkString() : m_pszBuffer(0), m_nCapacity(0), m_nLength(0)
{
    Allocate(MinimumCapacity);
}

VelkString::VelkString(const VelkString& other) : m_pszBuffer(0), m_nCapacity(0), m_nLength(0)
{
    const int count = other.length();
    Allocate(AtLeastMinimum(count + 1));
    SetText(other.m_pszBuffer, count);
}

VelkString::VelkString(const char* text) : m_pszBuffer(0), m_nCapacity(0), m_nLength(0)
{
    const int count = TextLength(text);
    Allocate(AtLeastMinimum(count + 1));
    SetText(text, count);
}

// A negative count is taken as 0. The text needs no NUL of its own, which is how Left, Right and
// Mid cut out pieces.
VelkString::VelkString(const char* text, int count) : m_pszBuffer(0), m_nCapacity(0), m_nLength(0)
{
    if (count < 0)
        count = 0;
    Allocate(AtLeastMinimum(count + 1));
    if (text)
        memcpy(m_pszBuffer, text, count);
    m_pszBuffer[count] = '\0';
    m_nLength = count;
}

// Joins two texts in a single allocation for the + operators; a null text counts as empty.
VelkString::VelkString(const char* first, const char* second) : m_pszBuffer(0), m_nCapacity(0), m_nLength(0)
{
    const int firstCount = TextLength(first);
    const int secondCount = TextLength(second);
    Allocate(AtLeastMinimum(firstCount + secondCount + 2));
    if (firstCount)
        memcpy(m_pszBuffer, first, firstCount);
    if (secondCount)
        memcpy(m_pszBuffer + firstCount, second, secondCount);
    m_pszBuffer[firstCount + secondCount] = '\0';
    m_nLength = firstCount + secondCount;
}

VelkString::VelkString(BSTR text) : m_pszBuffer(0), m_nCapacity(0), m_nLength(0)
{
    Allocate(MinimumCapacity);
    AssignWide(text, static_cast<int>(SysStringLen(text)));
    // This constructor takes over the BSTR and frees it, so the caller must not use it afterwards.
    // Assigning a BSTR leaves it with the caller.
    SysFreeString(text);
}

VelkString::~VelkString()
{
    free(m_pszBuffer);
}

// Does not free an earlier buffer, so it is for constructors only.
void VelkString::Allocate(int capacity)
{
    m_pszBuffer = static_cast<char*>(calloc(capacity, 1));
    m_nCapacity = capacity;
}

// Copies count bytes and a NUL; the text may lie inside the buffer itself.
void VelkString::SetText(const char* text, int count)
{
    if (count > 0)
        memmove(m_pszBuffer, text, count);
    m_pszBuffer[count] = '\0';
    m_nLength = count;
}

void VelkString::AssignWide(const wchar_t* text, int count)
{
    if (!text || count <= 0) {
        SetText("", 0);
        return;
    }
    // The first call only measures, since one wide character may need more than one byte.
    const int ansiCount = WideCharToMultiByte(CP_ACP, 0, text, count, 0, 0, 0, 0);
    Reserve(ansiCount + 1);
    WideCharToMultiByte(CP_ACP, 0, text, count, m_pszBuffer, ansiCount, 0, 0);
    // With an explicit count the conversion writes no NUL, so it is added here.
    m_pszBuffer[ansiCount] = '\0';
    m_nLength = ansiCount;
}

int VelkString::KnownLength() const
{
    // A negative length means that the buffer may have been written from outside.
    if (m_nLength < 0)
        m_nLength = static_cast<int>(strlen(m_pszBuffer));
    return m_nLength;
}

char* VelkString::GetBuffer()
{
    // Write through the pointer before the length is next asked for, because that caches it again.
    // A call that grows the string makes the pointer invalid.
    m_nLength = -1;
    return m_pszBuffer;
}

void VelkString::Reserve(int n)
{
    if (n <= m_nCapacity)
        return;
    // Doubling the request leaves room for further appends: asking for 257 bytes gives 514.
    char* larger = static_cast<char*>(calloc(2 * static_cast<size_t>(n), 1));
    memcpy(larger, m_pszBuffer, m_nCapacity);
    free(m_pszBuffer);
    m_pszBuffer = larger;
    m_nCapacity = 2 * n;
}

BSTR VelkString::ToOLE() const
{
    return VelkBSTRFromAnsi(m_pszBuffer, KnownLength());
}

int VelkString::length() const
{
    return KnownLength();
}

VelkString& VelkString::operator=(const char* text)
{
    if (!text) {
        SetText("", 0);
        return *this;
    }
    // A text inside this buffer stays readable: Reserve grows only past the
    // capacity, which such a text cannot need.
    const int count = TextLength(text);
    Reserve(count + 1);
    SetText(text, count);
    return *this;
}

VelkString& VelkString::operator=(const VelkString& other)
{
    // Assigning a string to itself changes nothing.
    if (this != &other) {
        const int count = other.length();
        Reserve(count + 1);
        SetText(other.m_pszBuffer, count);
    }
    return *this;
}

VelkString& VelkString::operator=(BSTR text)
{
    AssignWide(text, static_cast<int>(SysStringLen(text)));
    return *this;
}

VelkString& VelkString::operator=(const wchar_t* text)
{
    AssignWide(text, text ? lstrlenW(text) : 0);
    return *this;
}

VelkString& VelkString::operator=(int value)
{
    Reserve(32);
    m_nLength = snprintf(m_pszBuffer, m_nCapacity, "%d", value);
    return *this;
}

void VelkString::Append(const char* text)
{
    if (!text)
        return;
    // Growing frees the buffer, so a text from inside it is found again by
    // its offset.
    const bool inside = text >= m_pszBuffer && text < m_pszBuffer + m_nCapacity;
    const size_t offset = inside ? text - m_pszBuffer : 0;
    // Measured before anything is written, since appending a string to itself overwrites the NUL
    // that ends the source.
    const int count = TextLength(text);
    const int oldLength = KnownLength();
    Reserve(oldLength + count + 1);
    if (inside)
        text = m_pszBuffer + offset;
    // For "abc" appended to itself, three bytes are copied to offset 3 and the NUL goes to offset
    // 6.
    memmove(m_pszBuffer + oldLength, text, count);
    m_nLength = oldLength + count;
    m_pszBuffer[m_nLength] = '\0';
}

VelkString& VelkString::operator+=(const char* text)
{
    Append(text);
    return *this;
}

VelkString& VelkString::operator+=(long value)
{
    char digits[32];
    snprintf(digits, sizeof(digits), "%ld", value);
    Append(digits);
    return *this;
}

int VelkString::Compare(const char* text, BOOL bCaseSensitive) const
{
    // Null compares as an empty text.
    if (!text)
        text = "";
    return bCaseSensitive ? strcmp(m_pszBuffer, text) : _stricmp(m_pszBuffer, text);
}

// Equality ignores case, so "Ok" == "OK" holds; use Compare where case matters.
bool VelkString::operator==(const char* text) const
{
    return Compare(text, FALSE) == 0;
}

bool VelkString::operator!=(const char* text) const
{
    return Compare(text, FALSE) != 0;
}

int VelkString::Find(const char* pattern, int nStart, BOOL bCaseSensitive) const
{
    return VelkFindText(m_pszBuffer, KnownLength(), pattern, TextLength(pattern), nStart, bCaseSensitive != FALSE);
}

VelkString VelkString::Left(int n) const
{
    const int count = KnownLength();
    if (n < 0)
        n = 0;
    // Asking for more than there is gives the whole text: Left(10) of "abc" is "abc".
    return VelkString(m_pszBuffer, n < count ? n : count);
}

VelkString VelkString::Right(int n) const
{
    const int count = KnownLength();
    if (n < 0)
        n = 0;
    if (n >= count)
        return *this;
    // Right(2) of "hello" starts at 5 - 2 = 3 and gives "lo".
    return VelkString(m_pszBuffer + count - n, n);
}

// The start counts from 0, so Mid(2) of "hello" is "llo". A start at or past the end gives an
// empty string.
VelkString VelkString::Mid(int nStart) const
{
    const int count = KnownLength();
    if (nStart < 0)
        nStart = 0;
    if (nStart >= count)
        return VelkString();
    return VelkString(m_pszBuffer + nStart, count - nStart);
}

void VelkString::Trim()
{
    // The text is trimmed inside the buffer, so the cached length must be replaced with the new
    // one.
    m_nLength = VelkTrimText(m_pszBuffer);
}

VelkString operator+(const VelkString& first, const VelkString& second)
{
    return VelkString(first, second);
}

VelkString operator+(const VelkString& first, const char* second)
{
    return VelkString(first, second);
}

VelkString operator+(const char* first, const VelkString& second)
{
    return VelkString(first, second);
}
