/*
 * Moves number and string records between COM callers and a Win32 file, and can load a whole file
 * into memory instead. Each save or load wraps the open handle in a short-lived HandleStream, so
 * the file position kept by the handle carries the sequence from call to call. OpenFile therefore
 * comes first, and records are read back in the order they were written.
 */
#include "BinaryFile.h"

#include "Bstr.h"
#include "HandleStream.h"
#include "WindowsFile.h"

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;
using velkast::com::WideFromBstr;
using velkast::win32::UniqueHandle;

namespace scanrep {

STDMETHODIMP BinaryFile::OpenFile(BSTR FileName, long OpenForWrite)
{
    // Closing first matters when the same path is reopened: a handle held for reading shares read
    // access alone and would block the open for writing.
    file_.Close();
    const std::wstring path = WideFromBstr(FileName);
    // Writing empties an existing file or creates a new one; reading needs a file that is already
    // there.
    if (OpenForWrite)
        file_ = UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    else
        file_ = UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file_)
        return Fail(OpenForWrite ? L"The file cannot be created." : L"The file cannot be opened.");
    return S_OK;
}

STDMETHODIMP BinaryFile::CloseFile()
{
    file_.Close();
    DropBuffer();
    return S_OK;
}

STDMETHODIMP BinaryFile::SaveNumeric(long number)
{
    HandleStream stream(file_.Get());
    RecordWriter(stream).WriteNumber(number);
    return S_OK;
}

STDMETHODIMP BinaryFile::SaveString(BSTR string)
{
    HandleStream stream(file_.Get());
    RecordWriter(stream).WriteString(AnsiFromBstr(string));
    return S_OK;
}

STDMETHODIMP BinaryFile::LoadNumeric(long* pResult)
{
    if (!pResult)
        return E_POINTER;
    HandleStream stream(file_.Get());
    *pResult = RecordReader(stream).ReadNumber();
    return S_OK;
}

STDMETHODIMP BinaryFile::LoadString(BSTR* string)
{
    if (!string)
        return E_POINTER;
    HandleStream stream(file_.Get());
    // A missing string gives a null BSTR with S_OK, so the caller has to look at the pointer.
    const std::optional<std::string> text = RecordReader(stream).ReadString();
    *string = text ? Bstr::FromAnsi(*text).Detach() : nullptr;
    return S_OK;
}

STDMETHODIMP BinaryFile::LoadIntoBuffer(BSTR FileName)
{
    file_.Close();
    DropBuffer();
    // Reading into a local keeps a partly read file out of buffer_.
    std::string bytes;
    if (ReadWholeFile(WideFromBstr(FileName), bytes) != ReadOutcome::read)
        return Fail(L"The file cannot be read.");
    buffer_ = std::move(bytes);
    return S_OK;
}

STDMETHODIMP BinaryFile::IsEOF(long* Result)
{
    if (!Result)
        return E_POINTER;
    const std::size_t size = buffer_ ? buffer_->size() : 0;
    *Result = position_ >= size ? 1 : 0;
    return S_OK;
}

void BinaryFile::DropBuffer()
{
    buffer_.reset();
    position_ = 0;
}

} // namespace scanrep
