/*
 * Loads a compiled resource file into memory and walks it from resource to resource, noting where
 * each dialog's data lies and what it is called. Load passes the bytes to LoadBytes, which runs
 * Walk; Walk hands dialog resources to ReadDialogEntry and turns a WalkError into the error text
 * through Fail. Afterwards WriteDialogXml finds an entry by its data offset and passes those bytes
 * to the writer. The entries refer to data_ by offset, so a failure empties both together.
 */
#include "ResFileReader.h"

#include "DialogPlatform.h"
#include "ResourceCursor.h"
#include "StdioFile.h"

#include <cstdio>
#include <new>

namespace velkast::resimport {

namespace {

constexpr std::uint16_t OrdinalMark = 0xFFFF;
constexpr std::uint16_t DialogType = 5; // RT_DIALOG
// DataSize and HeaderSize, then at least an ordinal type.
constexpr std::uint32_t SmallestHeader = 12;

std::uint32_t Dword(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    // The caller must have made sure of four bytes at this place. The top byte is widened to
    // unsigned before the shift, as its high bit would not fit a signed int.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::string AtOffset(std::size_t offset)
{
    return " at offset " + std::to_string(offset);
}

// Raised inside the walk with the text that Load reports.
struct WalkError {
    std::string text;
};

} // namespace

bool ResFileReader::Fail(const std::string& text)
{
    errorText_ = text;
    // With data_ emptied, WriteDialogXml refuses to work after a failed load.
    data_.clear();
    dialogs_.clear();
    return false;
}

bool ResFileReader::Load(const std::string& fileName)
{
    errorText_.clear();
    dialogs_.clear();
    data_.clear();
    StdioFile file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        return Fail("Can not open RES file");
    // Stays -1 when the seek fails, and so is caught by the same test as an empty file.
    long size = -1;
    if (std::fseek(file.get(), 0, SEEK_END) == 0)
        size = std::ftell(file.get());
    std::rewind(file.get());
    if (size <= 0)
        return Fail("Invalid file length");
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return Fail("Can not allocate memory");
    }
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return Fail("Can not read file into memory");
    return LoadBytes(std::move(bytes));
}

bool ResFileReader::LoadBytes(std::vector<std::uint8_t> bytes)
{
    errorText_.clear();
    dialogs_.clear();
    data_ = std::move(bytes);
    if (data_.empty())
        return Fail("Invalid file length");
    return Walk();
}

// Each resource: DataSize, HeaderSize, the type at byte 8 and the name
// after it; the next resource starts after the data, on a four-byte
// boundary. The language is not looked at: a dialog in two languages is
// listed twice.
bool ResFileReader::Walk()
{
    try {
        std::size_t at = 0;
        while (at < data_.size()) {
            if (data_.size() - at < 8)
                throw WalkError{"Resource header" + AtOffset(at) + " runs past the end of the file"};
            const std::uint32_t dataSize = Dword(data_, at);
            const std::uint32_t headerSize = Dword(data_, at + 4);
            if (headerSize < SmallestHeader)
                throw WalkError{"Invalid resource header size" + AtOffset(at)};
            // Summed in 64 bits: two 32-bit sizes could wrap a 32-bit sum and slip past the test
            // below.
            const std::uint64_t end = static_cast<std::uint64_t>(at) + headerSize + dataSize;
            if (end > data_.size())
                throw WalkError{"Resource" + AtOffset(at) + " runs past the end of the file"};
            // The smallest header leaves four bytes here, enough for both words of the type, so
            // neither read can throw.
            ResourceCursor type(data_.data(), at + 8, at + headerSize);
            if (type.Word() == OrdinalMark && type.Word() == DialogType)
                ReadDialogEntry(type.Offset(), at + headerSize, dataSize);
            // Rounds up to a multiple of four: 33 gives 36, while 36 stays. As a header has 12
            // bytes or more, the walk moves on each time.
            at = static_cast<std::size_t>((end + 3) / 4 * 4);
        }
    } catch (const WalkError& error) {
        return Fail(error.text);
    }
    return true;
}

void ResFileReader::ReadDialogEntry(std::size_t nameStart, std::size_t dataStart, std::uint32_t dataSize)
{
    ResourceCursor name(data_.data(), nameStart, dataStart);
    DialogEntry entry{"", static_cast<std::uint32_t>(dataStart), dataSize};
    try {
        // A header of 12 bytes has no room for a name; the peek then throws, hence its place
        // inside the try.
        if (name.NextWord() == OrdinalMark) {
            name.Skip(2);
            entry.name = "DLG_" + std::to_string(name.Word());
        } else {
            entry.name = platform_.AnsiFromUtf16(name.String());
        }
    } catch (const ResourceOverrun&) {
        // Walk catches only WalkError, so the overrun has to be changed into one.
        throw WalkError{"Resource name" + AtOffset(nameStart) + " has no terminator in its header"};
    }
    dialogs_.push_back(entry);
}

std::optional<ResourceData> ResFileReader::FindDialog(std::uint32_t dataOffset) const
{
    // Only an exact start matches. The result points into data_ and holds until the next load.
    for (const DialogEntry& entry : dialogs_)
        if (entry.offset == dataOffset)
            return ResourceData{data_.data(), entry.offset, entry.size};
    return std::nullopt;
}

std::string ResFileReader::WriteDialogXml(const DialogDesign& design, std::uint32_t dataOffset, int dialogIndex)
{
    if (data_.empty()) {
        errorText_ = "RES file not loaded";
        return "";
    }
    errorText_.clear();
    const std::optional<ResourceData> dialog = FindDialog(dataOffset);
    if (!dialog) {
        errorText_ = "No dialog resource" + AtOffset(dataOffset);
        return "";
    }
    if (writer_.WriteDialog(design, dialogIndex, *dialog))
        return writer_.XmlFileName();
    errorText_ = writer_.ErrorText();
    return "";
}

} // namespace velkast::resimport
