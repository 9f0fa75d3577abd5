/*
 * Reads and writes the files of the reader's tests, and builds compiled resource files in memory.
 * Both Add overloads encode the name and leave the rest to AddHeader, which appends a complete
 * resource to bytes_, while AddRaw bypasses it. ResourceData walks the same layout in the other
 * direction, so its rounding has to agree with AddHeader's padding.
 */
#include "ResourceFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velkast::resimport::testing {

Bytes ReadBytes(const std::string& path)
{
    // A file that cannot be opened gives empty bytes, not an error.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path)
{
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The stream is closed at the end of this statement, so the file can be read back on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string FixtureResPath()
{
    return RESIMPORT_FIXTURE_RES;
}

std::string TestDataPath(const std::string& name)
{
    return std::string(RESIMPORT_TEST_DATA) + "/" + name;
}

std::string MakeTestFolder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("resimport-" + name);
    // Clears what an earlier run left; tests that pass the same name share one folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

Bytes ResourceData(const Bytes& file, std::uint32_t offset)
{
    const auto dword = [&](std::size_t at) {
        // The top byte is widened to unsigned first, since shifting it as an int could reach the
        // sign bit.
        return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (static_cast<std::uint32_t>(file[at + 3]) << 24);
    };
    for (std::size_t at = 0; at + 8 <= file.size();) {
        const std::uint32_t dataSize = dword(at);
        const std::uint32_t headerSize = dword(at + 4);
        // The offset is that of the data, just past the header, not of the header itself.
        if (at + headerSize == offset)
            return Bytes(file.begin() + offset, file.begin() + offset + dataSize);
        // Steps over the padding, which dataSize leaves out: a 32-byte header at 0 with 5 bytes of
        // data puts the next header at 40.
        at = (at + headerSize + dataSize + 3) / 4 * 4;
    }
    return {};
}

void AppendWord(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendDword(Bytes& bytes, std::uint32_t value)
{
    AppendWord(bytes, static_cast<std::uint16_t>(value));
    AppendWord(bytes, static_cast<std::uint16_t>(value >> 16));
}

ResourceFileBuilder::ResourceFileBuilder()
{
    // Type and name take 4 bytes each, the sizes 8 and the fixed fields 16, which makes the
    // 32-byte header.
    AddHeader(0, {0xFF, 0xFF, 0, 0}, {});
}

ResourceFileBuilder& ResourceFileBuilder::Add(std::uint16_t type, std::uint16_t name, const Bytes& data)
{
    Bytes field;
    AppendWord(field, 0xFFFF);
    AppendWord(field, name);
    return AddHeader(type, field, data);
}

ResourceFileBuilder& ResourceFileBuilder::Add(std::uint16_t type, const std::u16string& name, const Bytes& data)
{
    Bytes field;
    for (char16_t c : name)
        AppendWord(field, c);
    AppendWord(field, 0);
    return AddHeader(type, field, data);
}

ResourceFileBuilder& ResourceFileBuilder::AddRaw(const Bytes& bytes)
{
    // Nothing is padded here, so the next resource starts right after these bytes.
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// DataSize, HeaderSize, the ordinal type, the name, padding to four bytes,
// then DataVersion, MemoryFlags, LanguageId, Version and Characteristics;
// the data follows, padded to four bytes.
ResourceFileBuilder& ResourceFileBuilder::AddHeader(std::uint16_t type, const Bytes& name, const Bytes& data)
{
    Bytes header;
    AppendWord(header, 0xFFFF);
    AppendWord(header, type);
    header.insert(header.end(), name.begin(), name.end());
    // The 8 stands for the two size fields, written later: a type and the name AB take 10 bytes,
    // 18 with them, so two zeros follow.
    while ((header.size() + 8) % 4)
        header.push_back(0);
    // Four dwords cover the five fields, as MemoryFlags and LanguageId are one word each.
    for (int i = 0; i < 4; ++i)
        AppendDword(header, 0);
    AppendDword(bytes_, static_cast<std::uint32_t>(data.size()));
    AppendDword(bytes_, static_cast<std::uint32_t>(header.size() + 8));
    bytes_.insert(bytes_.end(), header.begin(), header.end());
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    while (bytes_.size() % 4)
        bytes_.push_back(0);
    return *this;
}

} // namespace velkast::resimport::testing
