/*
 * Loads side files as bytes and cuts length-prefixed records out of them. SideFilesOnDisk keeps
 * what ReadWholeFile returned for each path, and LengthPrefixedRecord returns a view into contents
 * it is handed. Views from Open point into the kept strings, so they must not outlive the
 * SideFilesOnDisk object. Open takes any path: testing the name with IsPlainFileName is a separate
 * step for the caller.
 */
#include "SideFile.h"

#include <array>
#include <fstream>
#include <iterator>

namespace formport {

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Windows opens these names as devices in any folder and with any extension.
bool IsDeviceName(std::string_view name)
{
    // The extension and the spaces before it are dropped: "nul .txt" is compared as NUL.
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    for (char& c : base)
        c = Upper(c);
    static constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (std::string_view device : kDevices)
        if (base == device)
            return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1'
        && base[3] <= '9';
}

std::uint32_t LittleEndian32(std::string_view bytes)
{
    std::uint32_t value = 0;
    // Goes from the highest byte down: 10 01 00 00 in hexadecimal gives 0x110.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return contents;
}

std::optional<std::string_view> SideFilesOnDisk::Open(const std::string& path)
{
    auto found = files_.find(path);
    // A failed read is stored too, so that path is not tried again.
    if (found == files_.end())
        found = files_.emplace(path, ReadWholeFile(path)).first;
    if (!found->second)
        return std::nullopt;
    return std::string_view(*found->second);
}

bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    if (name.find_first_of("\\/:") != std::string_view::npos)
        return false;
    return !IsDeviceName(name);
}

std::optional<std::string_view> LengthPrefixedRecord(std::string_view file, std::uint64_t offset)
{
    const std::uint64_t size = file.size();
    // Subtracting from the size cannot wrap, as adding to a huge offset could; the first test
    // keeps the difference from going below zero.
    if (offset > size || size - offset < 4)
        return std::nullopt;
    const std::uint64_t length = LittleEndian32(file.substr(static_cast<std::size_t>(offset), 4));
    if (size - offset - 4 < length)
        return std::nullopt;
    return file.substr(static_cast<std::size_t>(offset + 4), static_cast<std::size_t>(length));
}

} // namespace formport
