// A shared file object without the Scanrep server.
#include "TextFileBuffer.h"

#include "OperatingSystem.h"

#include "RuntimeError.h"
#include "scanrep/core/GuidText.h"

#include <array>
#include <random>

namespace cbuilder {

namespace {

// What a client of the COM object sees when a member answers E_FAIL.
[[noreturn]] void Fail(const std::string& what)
{
    // The number is E_FAIL. The cast makes it negative where long has 32 bits.
    throw velkast::errors::RuntimeError(static_cast<long>(0x80004005), what);
}

} // namespace

void TextFileBuffer::Load(const std::string& fileName)
{
    // The old text goes before the read, so a failed read cannot leave the previous file's text
    // behind.
    text_.Release();
    std::optional<std::string> content = os_.ReadFile(fileName);
    // Assign runs only when there is content. A failed read and a refused text end in the same
    // error.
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
    // Starts at 0, so changed reads false if the call leaves it alone. Success and change are
    // handed back separately.
    std::int32_t result = 0;
    bool ok = text_.Replace(find, replacement, result) == scanrep::Status::ok;
    changed = result != 0;
    return ok;
}

bool TextFileBuffer::ReplaceArea(std::string_view areaStart, std::string_view areaEnd, std::string_view replacement)
{
    std::int32_t result = 0;
    // The status is not passed on; the caller learns only whether the text changed.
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

std::int32_t TextFileBuffer::Find(std::string_view findString)
{
    return text_.Find(findString);
}

std::int32_t TextFileBuffer::FromLineToOffset(std::int32_t lineNum)
{
    return text_.FromLineToOffset(lineNum);
}

std::int32_t TextFileBuffer::FileSize()
{
    return text_.length();
}

std::int16_t TextFileBuffer::GetAt(std::int32_t index)
{
    // The status decides, not the value, since 0 is also a valid byte of the text.
    std::int16_t value = 0;
    if (text_.GetAt(index, value) != scanrep::Status::ok)
        Fail("The index lies outside the text.");
    return value;
}

std::string TextFileBuffer::Mid(std::int32_t startOffset, std::int32_t endOffset)
{
    std::optional<std::string> text;
    // Offsets outside the text throw, while a call that succeeds without giving a text is answered
    // with "".
    if (text_.Mid(startOffset, endOffset, text) != scanrep::Status::ok)
        Fail("The offsets lie outside the text.");
    return text.value_or(std::string());
}

std::string TextFileBuffer::Trim(std::string_view inString)
{
    return scanrep::FileText::Trim(inString);
}

std::string TextFileBuffer::FirstToken(std::string_view inString, std::string_view delims)
{
    // The token position lives in text_, so this call must come before NextToken, and a second
    // FirstToken on the same object ends the first walk. Since no token is empty, "" can serve as
    // the end mark.
    return text_.FirstToken(inString, delims).value_or(std::string());
}

std::string TextFileBuffer::NextToken(std::string_view delims)
{
    return text_.NextToken(delims).value_or(std::string());
}

// A random GUID (version 4), as the system's generator makes them.
std::string TextFileBuffer::CreateNewIID()
{
    // Seeded once, at the first call, and then shared by all objects of the class.
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    // The high four bits become the version number 4 and the low four stay random: 0xAB becomes
    // 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the standard GUID variant: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    // The first byte is the most significant: 12 34 56 78 (hex) gives 0x12345678. Widening to 32
    // unsigned bits before the shift keeps a high first byte out of an int's sign bit.
    const std::uint32_t data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | bytes[3];
    const auto data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    // Byte 6 is the high byte here, so the version shows as the first digit, as in 0x4B12.
    const auto data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    return scanrep::FormatGuidInitializer(data1, data2, data3, std::span<const std::uint8_t, 8>(bytes.data() + 8, 8));
}

} // namespace cbuilder
