// The shared file object of the Windows build: a real Scanrep File.
#include "ScanrepFile.h"

#include "ScanrepCall.h"

#include "Bstr.h"

namespace cbuilder::win {

using velkast::com::Bstr;

// Drives one COM file object, created here and held by the wrapper for its whole life. Most calls
// go through CheckScanrepCall, so a failing result leaves as an exception; GetLineContaining,
// Replace and ReplaceArea call the interface directly and turn a failure into an ordinary answer.
// Arguments travel as temporary BSTRs or writable ANSI copies, and returned BSTRs are converted to
// ANSI strings before their owners go. The creating thread must have COM initialized.
std::unique_ptr<ScanrepFile> ScanrepFile::Create()
{
    velkast::com::ComPtr<IFile> file;
    CheckScanrepCall(
        [&] { return CoCreateInstance(CLSID_File, nullptr, CLSCTX_INPROC_SERVER, IID_IFile, file.ReceiveVoid()); },
        "The Scanrep File object cannot be created");
    return std::make_unique<ScanrepFile>(std::move(file));
}

void ScanrepFile::Load(const std::string& fileName)
{
    // The temporary BSTR lives until the end of the full expression, so it outlasts the call that
    // reads it.
    CheckScanrepCall([&] { return file_->Load(Bstr::FromAnsi(fileName).Get()); }, ("Can not load " + fileName));
}

void ScanrepFile::Save(const std::string& fileName)
{
    CheckScanrepCall([&] { return file_->Save(Bstr::FromAnsi(fileName).Get()); }, ("Can not save " + fileName));
}

void ScanrepFile::ReleaseResources()
{
    CheckScanrepCall([&] { return file_->ReleaseResources(); }, "ReleaseResources failed");
}

std::optional<std::string> ScanrepFile::GetLineContaining(std::string_view find)
{
    // The copy is a named local because the interface takes a writable, zero-ended pointer, which
    // a string_view cannot give.
    std::string findText = AnsiCopy(find);
    Bstr line;
    // A missing line is an answer, not an error: nothing of it stays behind.
    const HRESULT status = file_->GetLineContaining(findText.data(), line.Receive());
    if (FAILED(status))
        ForgetErrorInfo();
    // A successful call that leaves the BSTR null also counts as no line; an empty but present
    // line comes back as an empty string.
    if (FAILED(status) || line.IsNull())
        return std::nullopt;
    return velkast::com::AnsiFromBstr(line.Get());
}

// Gives two separate answers: the return value says whether the call succeeded, and changed says
// whether its result was nonzero. A call that succeeds with result 0 gives true with changed
// false.
bool ScanrepFile::Replace(std::string_view find, std::string_view replacement, bool& changed)
{
    std::string findText = AnsiCopy(find);
    std::string replacementText = AnsiCopy(replacement);
    long result = 0;
    const HRESULT status = file_->Replace(findText.data(), replacementText.data(), &result);
    // The failure is reported by the return value alone, so its error information must not linger
    // on the thread for a later reader.
    if (FAILED(status))
        ForgetErrorInfo();
    changed = result != 0;
    return SUCCEEDED(status);
}

// Has one answer where Replace has two: true means a nonzero result, and the call's status is not
// passed on.
bool ScanrepFile::ReplaceArea(std::string_view areaStart, std::string_view areaEnd, std::string_view replacement)
{
    std::string start = AnsiCopy(areaStart);
    std::string end = AnsiCopy(areaEnd);
    std::string text = AnsiCopy(replacement);
    long result = 0;
    if (FAILED(file_->ReplaceArea(start.data(), end.data(), text.data(), &result)))
        ForgetErrorInfo();
    return result != 0;
}

bool ScanrepFile::ReplaceTABs()
{
    long result = 0;
    CheckScanrepCall([&] { return file_->ReplaceTABs(&result); }, "ReplaceTABs failed");
    return result != 0;
}

void ScanrepFile::Touch(const std::string& fileName)
{
    CheckScanrepCall([&] { return file_->Touch(Bstr::FromAnsi(fileName).Get()); }, ("Can not touch " + fileName));
}

std::int32_t ScanrepFile::Find(std::string_view findString)
{
    // Starts at -1 so that a call which succeeds without setting it cannot be mistaken for a hit
    // at offset 0.
    long offset = -1;
    CheckScanrepCall(
        [&] { return file_->Find(Bstr::FromAnsi(std::string(findString)).Get(), &offset); }, "Find failed");
    return offset;
}

std::int32_t ScanrepFile::FromLineToOffset(std::int32_t lineNum)
{
    long offset = 0;
    CheckScanrepCall([&] { return file_->FromLineToOffset(lineNum, &offset); }, "FromLineToOffset failed");
    return offset;
}

std::int32_t ScanrepFile::FileSize()
{
    long size = 0;
    CheckScanrepCall([&] { return file_->get_FileSize(&size); }, "FileSize failed");
    return size;
}

std::int16_t ScanrepFile::GetAt(std::int32_t index)
{
    short value = 0;
    // The text is only the fallback for a failure without a description of its own; the range
    // check itself is left to the File object.
    CheckScanrepCall([&] { return file_->GetAt(index, &value); }, "The index lies outside the text.");
    return value;
}

std::string ScanrepFile::Mid(std::int32_t startOffset, std::int32_t endOffset)
{
    Bstr text;
    CheckScanrepCall(
        [&] { return file_->Mid(startOffset, endOffset, text.Receive()); }, "The offsets lie outside the text.");
    return velkast::com::AnsiFromBstr(text.Get());
}

std::string ScanrepFile::Trim(std::string_view inString)
{
    std::string text = AnsiCopy(inString);
    Bstr trimmed;
    CheckScanrepCall([&] { return file_->Trim(text.data(), trimmed.Receive()); }, "Trim failed");
    return velkast::com::AnsiFromBstr(trimmed.Get());
}

std::string ScanrepFile::FirstToken(std::string_view inString, std::string_view delims)
{
    std::string text = AnsiCopy(inString);
    std::string delimiters = AnsiCopy(delims);
    Bstr token;
    CheckScanrepCall(
        [&] { return file_->FirstToken(text.data(), delimiters.data(), token.Receive()); }, "FirstToken failed");
    return velkast::com::AnsiFromBstr(token.Get());
}

// Takes delimiters but no text, so it depends on what the File object kept from FirstToken. Call
// FirstToken before it, and do not start splitting another text on the same object in between.
std::string ScanrepFile::NextToken(std::string_view delims)
{
    std::string delimiters = AnsiCopy(delims);
    Bstr token;
    CheckScanrepCall([&] { return file_->NextToken(delimiters.data(), token.Receive()); }, "NextToken failed");
    return velkast::com::AnsiFromBstr(token.Get());
}

std::string ScanrepFile::CreateNewIID()
{
    Bstr guid;
    CheckScanrepCall([&] { return file_->CreateNewIID(guid.Receive()); }, "CreateNewIID failed");
    return velkast::com::AnsiFromBstr(guid.Get());
}

} // namespace cbuilder::win
