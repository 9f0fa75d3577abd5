// Compiled resource files for the reader's tests: the fixture that windres
// compiled in the build, and files put together here, resource by
// resource, for the shapes windres never writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkast::resimport::testing {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// The fixture dialogs.res and the test data folder.
std::string FixtureResPath();
std::string TestDataPath(const std::string& name);

// A folder of its own for each test, emptied first.
std::string MakeTestFolder(const std::string& name);

// The resource whose template starts at an offset of a file: its data.
Bytes ResourceData(const Bytes& file, std::uint32_t offset);

class ResourceFileBuilder {
public:
    // Starts with the empty resource that every compiled file begins with.
    ResourceFileBuilder();

    // A resource of an ordinal type named by an ordinal or by a string.
    ResourceFileBuilder& Add(std::uint16_t type, std::uint16_t name, const Bytes& data);
    ResourceFileBuilder& Add(std::uint16_t type, const std::u16string& name, const Bytes& data);
    // Raw bytes as they stand: a broken header.
    ResourceFileBuilder& AddRaw(const Bytes& bytes);

    const Bytes& Build() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    ResourceFileBuilder& AddHeader(std::uint16_t type, const Bytes& name, const Bytes& data);

    Bytes bytes_;
};

void AppendWord(Bytes& bytes, std::uint16_t value);
void AppendDword(Bytes& bytes, std::uint32_t value);

} // namespace velkast::resimport::testing
