/*
 * Answers the dialog writer's platform queries from public fields that a test may change first,
 * and records the fonts measured and the files created for it to inspect afterwards. Text
 * conversion is fixed, while temporary files are really created on disk.
 */
#include "FakeDialogPlatform.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace velkast::resimport::testing {

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because this form of std::equal reads as many characters of b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

FakeDialogPlatform::FakeDialogPlatform(std::string folder) : temporaryFolder(std::move(folder))
{
}

std::optional<FontMeasure> FakeDialogPlatform::MeasureFont(const DialogFont& font)
{
    measuredFonts.push_back(font);
    return fontMeasure;
}

bool FakeDialogPlatform::IsRegisteredClass(const std::string& className)
{
    return std::any_of(registeredClasses.begin(), registeredClasses.end(),
                       [&](const std::string& known) { return EqualIgnoringCase(known, className); });
}

std::optional<std::string> FakeDialogPlatform::ProgIdOfClassId(const std::string& classIdText)
{
    // The key must match exactly, case included, unlike the class names above.
    const auto found = progIds.find(classIdText);
    if (found == progIds.end())
        return std::nullopt;
    return found->second;
}

std::string FakeDialogPlatform::AnsiFromUtf16(const std::u16string& text)
{
    std::string ansi;
    // U+00E9 becomes the byte 0xE9, U+20AC becomes '?', and a surrogate pair becomes two.
    for (char16_t c : text)
        ansi += c < 0x100 ? static_cast<char>(c) : '?';
    return ansi;
}

std::u16string FakeDialogPlatform::Utf16FromAnsi(const std::string& text)
{
    std::u16string wide;
    // Without the unsigned step a signed char 0xE9 would widen to 0xFFE9.
    for (char c : text)
        wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return wide;
}

std::string FakeDialogPlatform::CreateTemporaryFile(const std::string& prefix)
{
    if (temporaryFolder.empty())
        return "";
    const std::string name = temporaryFolder + "/" + prefix + std::to_string(temporaryFiles.size() + 1) + ".tmp";
    // The unnamed stream creates the file and closes it at once; a failure is not recorded, so its
    // number is used again.
    if (!std::ofstream(name, std::ios::binary))
        return "";
    temporaryFiles.push_back(name);
    return name;
}

} // namespace velkast::resimport::testing
