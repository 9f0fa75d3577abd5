// VelkString: the class library's ANSI string. Generated COM code converts
// with it between BSTR parameters and C strings (ToOLE for results, the BSTR
// constructor for arguments); controls fill it with their text.
#ifndef VELKSTRING_H
#define VELKSTRING_H

#include <windows.h>
#include <oleauto.h>

class VelkString
{
public:
    VelkString();
    VelkString(const VelkString& other);
    VelkString(const char* text);
    // count bytes of text, or count bytes left for the caller to fill when
    // text is 0; a NUL follows them.
    VelkString(const char* text, int count);
    // The two texts one after the other; either may be 0.
    VelkString(const char* first, const char* second);
    // Takes the BSTR over: converts it and frees it. A null BSTR is empty.
    VelkString(BSTR text);
    virtual ~VelkString();

    // The buffer, to write into; the length is counted again when next needed.
    char* GetBuffer();
    // Makes room for n bytes (NUL included); the text stays.
    void Reserve(int n);
    // A new BSTR holding the text; the caller owns it.
    BSTR ToOLE() const;
    int length() const;
    operator const char*() const { return m_pszBuffer; }

    VelkString& operator=(const char* text);
    VelkString& operator=(const VelkString& other);
    // Converts the BSTR and leaves it to the caller.
    VelkString& operator=(BSTR text);
    VelkString& operator=(const wchar_t* text);
    VelkString& operator=(int value);

    virtual void Append(const char* text);
    VelkString& operator+=(const char* text);
    VelkString& operator+=(long value);

    // strcmp with case, _stricmp (ASCII letters folded) without.
    int Compare(const char* text, BOOL bCaseSensitive = TRUE) const;
    // Ignoring case.
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const;

    // Index of the first occurrence at or after nStart; -1 when there is none
    // or the pattern is empty.
    int Find(const char* pattern, int nStart = 0, BOOL bCaseSensitive = TRUE) const;
    VelkString Left(int n) const;
    VelkString Right(int n) const;
    VelkString Mid(int nStart) const;
    // Control characters become spaces, runs of spaces one space, and blanks
    // leave both ends. Bytes from 0x80 are kept.
    void Trim();

protected:
    char* m_pszBuffer;
    int m_nCapacity;
    // -1 while unknown (after GetBuffer).
    mutable int m_nLength;

private:
    void Allocate(int capacity);
    void SetText(const char* text, int count);
    void AssignWide(const wchar_t* text, int count);
    int KnownLength() const;
};

VelkString operator+(const VelkString& first, const VelkString& second);
VelkString operator+(const VelkString& first, const char* second);
VelkString operator+(const char* first, const VelkString& second);

#endif
