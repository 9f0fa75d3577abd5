// Fuzzes the BinaryFile record reader: any bytes, read as any sequence of
// numbers and strings, must read cleanly, and a string read back must write
// out and read in again unchanged.
#include "scanrep/core/BinaryRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class BytesSource : public scanrep::ByteSource {
public:
    BytesSource(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

    std::size_t Read(std::span<char> buffer) override
    {
        const std::size_t got = std::min(buffer.size(), left_);
        std::copy_n(data_, got, buffer.begin());
        data_ += got;
        left_ -= got;
        return got;
    }

private:
    const std::uint8_t* data_;
    std::size_t left_;
};

class StringSink : public scanrep::ByteSink {
public:
    void Write(std::string_view bytes) override { written.append(bytes); }
    std::string written;
};

void CheckRoundTrip(const std::string& text)
{
    StringSink sink;
    scanrep::RecordWriter(sink).WriteString(text);
    BytesSource source(reinterpret_cast<const std::uint8_t*>(sink.written.data()), sink.written.size());
    if (scanrep::RecordReader(source).ReadString() != text)
        std::abort();
}

} // namespace

// The first byte picks, bit by bit, whether each record is a number or a
// string; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t kinds = data[0];
    BytesSource source(data + 1, size - 1);
    scanrep::RecordReader reader(source);
    for (int record = 0; record < 64; ++record) {
        if (kinds & (1u << (record % 8))) {
            const auto text = reader.ReadString();
            if (text && !text->empty())
                CheckRoundTrip(*text);
        } else {
            reader.ReadNumber();
        }
    }
    return 0;
}
