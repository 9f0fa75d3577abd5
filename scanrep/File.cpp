/*
 * Gives COM callers a text held in memory, which they load, search, edit and save. Each method
 * converts its strings to ANSI, hands the work to the one FileText in text_, and turns the answer
 * into an HRESULT and an out value. Load or Set provides the text that the later searches and
 * edits work on, and Save writes it out. A missing text result is a null BSTR with S_OK, while
 * failures with a message go through Fail.
 */
#include "File.h"

#include "Bstr.h"
#include "WindowsFile.h"
#include "scanrep/core/GuidText.h"
#include "Retval.h"

#include <string>

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;
using velkast::com::WideFromBstr;

namespace scanrep {

namespace {

// An ANSI string argument as it comes; a null string counts as empty.
std::string_view Ansi(LPSTR text)
{
    // The view copies nothing, so it must not be kept beyond the call that passed the string in.
    return text ? std::string_view(text) : std::string_view();
}

// A result that may be a null string.
HRESULT ReturnText(const std::optional<std::string>& text, BSTR* out)
{
    *out = text ? Bstr::FromAnsi(*text).Detach() : nullptr;
    return S_OK;
}

} // namespace

STDMETHODIMP File::Load(BSTR FileName)
{
    std::string bytes;
    // A file that cannot be opened leaves the earlier text in place. One that opens but cannot be
    // read ends at the Release below, so the object then holds no text.
    switch (ReadWholeFile(WideFromBstr(FileName), bytes)) {
    case ReadOutcome::read:
        if (text_.Assign(bytes) == Status::ok)
            return S_OK;
        return Fail(L"The file is too large to be loaded.");
    case ReadOutcome::cannotOpen:
        return Fail(L"The file cannot be opened for reading.");
    case ReadOutcome::cannotRead:
        break;
    }
    text_.Release();
    return Fail(L"The file cannot be read.");
}

STDMETHODIMP File::get_FileSize(long* pVal)
{
    return velkast::com::Retval(pVal, [&] { return text_.length(); });
}

STDMETHODIMP File::Find(BSTR FindString, long* outIndex)
{
    return velkast::com::Retval(outIndex, [&] { return text_.Find(AnsiFromBstr(FindString)); });
}

STDMETHODIMP File::FindEx(BSTR FindString, long start, long MatchCase, long* outIndex)
{
    return velkast::com::Retval(outIndex, [&] {
        // Any nonzero MatchCase asks for an exact-case search.
        return text_.FindEx(AnsiFromBstr(FindString), start, MatchCase != 0);
    });
}

STDMETHODIMP File::Save(BSTR FileName)
{
    if (!WriteWholeFile(WideFromBstr(FileName), text_.bytes()))
        return Fail(L"The file cannot be written.");
    return S_OK;
}

STDMETHODIMP File::Replace(LPSTR FindString, LPSTR ReplaceString, long* Result)
{
    if (!Result)
        return E_POINTER;
    // FileText takes a std::int32_t reference, which cannot bind to a long even though both have
    // 32 bits on Windows. The local starts with the caller's value, so that value comes back if
    // the operation leaves it alone.
    std::int32_t result = *Result;
    const Status status = text_.Replace(Ansi(FindString), Ansi(ReplaceString), result);
    *Result = result;
    // Result has been written by now, so the caller receives it together with the error.
    if (status == Status::failed)
        return Fail(L"The text to replace was not found.");
    return S_OK;
}

STDMETHODIMP File::ReplaceArea(LPSTR AreaStart, LPSTR AreaEnd, LPSTR Replace, long* Result)
{
    if (!Result)
        return E_POINTER;
    std::int32_t result = *Result;
    // The method answers S_OK whatever happens in the text; the caller has just Result to judge
    // by.
    text_.ReplaceArea(Ansi(AreaStart), Ansi(AreaEnd), Ansi(Replace), result);
    *Result = result;
    return S_OK;
}

STDMETHODIMP File::ReleaseResources()
{
    text_.Release();
    return S_OK;
}

STDMETHODIMP File::SetAt(long StartIndex, long CharsToReplace, LPSTR ReplaceString, long* Result)
{
    if (!Result)
        return E_POINTER;
    std::int32_t result = *Result;
    text_.SetAt(StartIndex, CharsToReplace, Ansi(ReplaceString), result);
    *Result = result;
    return S_OK;
}

STDMETHODIMP File::Set(BSTR string)
{
    if (text_.Set(AnsiFromBstr(string)) == Status::failed)
        return Fail(L"An empty text cannot be set.");
    return S_OK;
}

STDMETHODIMP File::GetLineContaining(LPSTR FindString, BSTR* OutLine)
{
    if (!OutLine)
        return E_POINTER;
    return ReturnText(text_.GetLineContaining(Ansi(FindString)), OutLine);
}

STDMETHODIMP File::Touch(BSTR FileName)
{
    // Works on the named file on disk and leaves text_ alone.
    if (!TouchFile(WideFromBstr(FileName)))
        return Fail(L"The file cannot be opened for reading and writing.");
    return S_OK;
}

STDMETHODIMP File::ReplaceTABs(long* Result)
{
    return velkast::com::Retval(Result, [&] { return text_.ReplaceTABs(); });
}

STDMETHODIMP File::GetStringAround(BSTR SearchString, BSTR LineStart, BSTR LineEnd, BSTR* Result)
{
    if (!Result)
        return E_POINTER;
    return ReturnText(text_.GetStringAround(AnsiFromBstr(SearchString), AnsiFromBstr(LineStart),
                                            AnsiFromBstr(LineEnd)),
                      Result);
}

STDMETHODIMP File::FromLineToOffset(long lineNum, long* offset)
{
    return velkast::com::Retval(offset, [&] { return text_.FromLineToOffset(lineNum); });
}

STDMETHODIMP File::GetAt(int index, short* value)
{
    if (!value)
        return E_POINTER;
    // Starts from the caller's value, and the early return on failure leaves that value untouched.
    std::int16_t byte = *value;
    if (text_.GetAt(index, byte) == Status::failed)
        return Fail(L"The index lies outside the text.");
    *value = byte;
    return S_OK;
}

STDMETHODIMP File::Mid(int startOffset, int endOffset, BSTR* retVal)
{
    if (!retVal)
        return E_POINTER;
    // There are two ways to get no text: bad offsets fail and leave retVal unwritten, while a
    // success without a value gives a null string.
    std::optional<std::string> text;
    if (text_.Mid(startOffset, endOffset, text) == Status::failed)
        return Fail(L"The offsets lie outside the text.");
    return ReturnText(text, retVal);
}

STDMETHODIMP File::Scan(LPSTR ScanString, long StartIndex, long* outIndex)
{
    if (!outIndex)
        return E_POINTER;
    // Unlike Replace, a failed scan returns before the out value is written.
    std::int32_t index = *outIndex;
    if (text_.Scan(Ansi(ScanString), StartIndex, index) == Status::failed)
        return Fail(L"The start index lies outside the text.");
    *outIndex = index;
    return S_OK;
}

STDMETHODIMP File::Trim(LPSTR inString, BSTR* outString)
{
    // Trims the argument itself; the loaded text plays no part.
    return velkast::com::Retval(outString, [&] { return Bstr::FromAnsi(FileText::Trim(Ansi(inString))).Detach(); });
}

STDMETHODIMP File::FirstToken(LPSTR inString, LPSTR delims, BSTR* szOut)
{
    if (!szOut)
        return E_POINTER;
    // The string to split is passed here and not to NextToken, so text_ carries the tokenizing
    // state between the calls and FirstToken has to come first.
    return ReturnText(text_.FirstToken(Ansi(inString), Ansi(delims)), szOut);
}

STDMETHODIMP File::NextToken(LPSTR delims, BSTR* szOut)
{
    if (!szOut)
        return E_POINTER;
    return ReturnText(text_.NextToken(Ansi(delims)), szOut);
}

STDMETHODIMP File::CreateNewIID(BSTR* outVal)
{
    if (!outVal)
        return E_POINTER;
    GUID guid;
    // A failure to create the GUID is reported as an empty string with S_OK, so callers must test
    // the text.
    if (FAILED(CoCreateGuid(&guid))) {
        *outVal = SysAllocString(L"");
        return S_OK;
    }
    *outVal = Bstr::FromAnsi(FormatGuidInitializer(guid.Data1, guid.Data2, guid.Data3, std::span<const std::uint8_t, 8>(guid.Data4))).Detach();
    return S_OK;
}

} // namespace scanrep
