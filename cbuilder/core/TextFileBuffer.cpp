// A shared file object without the Scanrep server.
#include "TextFileBuffer.h"

#include "OperatingSystem.h"

#include "RuntimeError.h"

namespace cbuilder {

namespace {

// What a client of the COM object sees when a member answers E_FAIL.
[[noreturn]] void Fail(const std::string& what)
{
    throw velkast::errors::RuntimeError(static_cast<long>(0x80004005), what);
}

} // namespace

void TextFileBuffer::Load(const std::string& fileName)
{
    text_.Release();
    std::optional<std::string> content = os_.ReadFile(fileName);
    if (!content || text_.Assign(*content) != scanrep::Status::ok)
        Fail("Can not load " + fileName);
}

void TextFileBuffer::Save(const std::string& fileName)
{
    if (!os_.WriteFile(fileName, text_.bytes()))
        Fail("Can not save " + fileName);
}

void TextFileBuffer::ReleaseResources()
{
    text_.Release();
}

std::optional<std::string> TextFileBuffer::GetLineContaining(std::string_view find)
{
    return text_.GetLineContaining(find);
}

bool TextFileBuffer::Replace(std::string_view find, std::string_view replacement, bool& changed)
{
    std::int32_t result = 0;
    bool ok = text_.Replace(find, replacement, result) == scanrep::Status::ok;
    changed = result != 0;
    return ok;
}

bool TextFileBuffer::ReplaceArea(std::string_view areaStart, std::string_view areaEnd, std::string_view replacement)
{
    std::int32_t result = 0;
    text_.ReplaceArea(areaStart, areaEnd, replacement, result);
    return result != 0;
}

bool TextFileBuffer::ReplaceTABs()
{
    return text_.ReplaceTABs() != 0;
}

void TextFileBuffer::Touch(const std::string& fileName)
{
    if (!os_.TouchFile(fileName))
        Fail("The file cannot be opened for reading and writing.");
}

} // namespace cbuilder
