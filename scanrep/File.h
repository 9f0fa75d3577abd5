// File: Scanrep's in-memory text file as a COM object (IFile). The text and
// every operation on it live in the portable FileText; this class converts
// COM strings to ANSI bytes and back, and does the file system work.
#pragma once

#include "DualObject.h"
#include "scanrep/core/FileText.h"
#include "scanrep.h"

namespace scanrep {

class File final : public velkast::com::DualObject<IFile> {
public:
    STDMETHODIMP Load(BSTR FileName) override;
    STDMETHODIMP get_FileSize(long* pVal) override;
    STDMETHODIMP Find(BSTR FindString, long* outIndex) override;
    STDMETHODIMP FindEx(BSTR FindString, long start, long MatchCase, long* outIndex) override;
    STDMETHODIMP Save(BSTR FileName) override;
    STDMETHODIMP Replace(LPSTR FindString, LPSTR ReplaceString, long* Result) override;
    STDMETHODIMP ReplaceArea(LPSTR AreaStart, LPSTR AreaEnd, LPSTR Replace, long* Result) override;
    STDMETHODIMP ReleaseResources() override;
    STDMETHODIMP SetAt(long StartIndex, long CharsToReplace, LPSTR ReplaceString, long* Result) override;
    STDMETHODIMP Set(BSTR string) override;
    STDMETHODIMP GetLineContaining(LPSTR FindString, BSTR* OutLine) override;
    STDMETHODIMP Touch(BSTR FileName) override;
    STDMETHODIMP ReplaceTABs(long* Result) override;
    STDMETHODIMP GetStringAround(BSTR SearchString, BSTR LineStart, BSTR LineEnd, BSTR* Result) override;
    STDMETHODIMP FromLineToOffset(long lineNum, long* offset) override;
    STDMETHODIMP GetAt(int index, short* value) override;
    STDMETHODIMP Mid(int startOffset, int endOffset, BSTR* retVal) override;
    STDMETHODIMP Scan(LPSTR ScanString, long StartIndex, long* outIndex) override;
    STDMETHODIMP Trim(LPSTR inString, BSTR* outString) override;
    STDMETHODIMP FirstToken(LPSTR inString, LPSTR delims, BSTR* szOut) override;
    STDMETHODIMP NextToken(LPSTR delims, BSTR* szOut) override;
    STDMETHODIMP CreateNewIID(BSTR* outVal) override;

private:
    const wchar_t* SourceName() const override { return L"File.File"; }

    FileText text_;
};

} // namespace scanrep
