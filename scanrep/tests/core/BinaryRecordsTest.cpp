// BinaryFile records: their exact bytes, round trips through memory and real
// files, and damaged files that must read back cleanly.
#include "ByteStreams.h"
#include "scanrep/core/BinaryRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include <unistd.h>

using namespace std::string_literals;

namespace scanrep {
namespace {

// Checks RecordWriter and RecordReader from both ends: the bytes written for given values, and the
// values read back from given bytes. Input comes from string literals, from a temporary file, or
// from fixture files in the directory named by VELKAST_TEST_DATA, which must be set for the tests
// that call this function. Writers and readers work on the sinks and sources of ByteStreams.h, and
// records carry no type tag, so a test has to read them in the order they were written. The
// damaged cases check what a reader returns when the data ends early or a count makes no sense.
std::filesystem::path Fixture(const char* name)
{
    return std::filesystem::path(std::getenv("VELKAST_TEST_DATA")) / name;
}

// Binary mode keeps the bytes unconverted. A file that cannot be opened reads as an empty string,
// not as an error.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// records.bin holds these records, written in this order.
void WriteFixtureRecords(RecordWriter& writer)
{
    writer.WriteNumber(1);
    writer.WriteString("abc");
    writer.WriteString("");
    writer.WriteNumber(-2);
    writer.WriteString("caf\xE9");
}

TEST(BinaryRecords, WriteTheirExactBytes)
{
    // Numbers take four bytes, lowest first, in two's complement: 0x12345678 becomes 78 56 34 12.
    // A string is its byte count in that form, then its bytes with no terminator. The s suffix is
    // needed because a plain literal would end at its first zero byte when turned into a
    // std::string.
    const struct {
        const char* what;
        void (*write)(RecordWriter&);
        std::string expected;
    } cases[] = {
        {"number 1", [](RecordWriter& w) { w.WriteNumber(1); }, "\x01\0\0\0"s},
        {"number -2", [](RecordWriter& w) { w.WriteNumber(-2); }, "\xFE\xFF\xFF\xFF"s},
        {"number 0x12345678", [](RecordWriter& w) { w.WriteNumber(0x12345678); }, "\x78\x56\x34\x12"s},
        {"string abc", [](RecordWriter& w) { w.WriteString("abc"); }, "\x03\0\0\0" "abc"s},
        {"empty string", [](RecordWriter& w) { w.WriteString(""); }, "\0\0\0\0"s},
        {"accented string", [](RecordWriter& w) { w.WriteString("\xE9"); }, "\x01\0\0\0\xE9"s},
    };
    for (const auto& c : cases) {
        test::StringSink sink;
        RecordWriter writer(sink);
        c.write(writer);
        EXPECT_EQ(sink.written, c.expected) << c.what;
    }
}

TEST(BinaryRecords, RealFileMatchesTheFixtureAndReadsBack)
{
    // The process id keeps test processes that run at the same time from writing to the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("scanrep-records-" + std::to_string(::getpid()) + ".bin");
    {
        // The inner block destroys the sink before the file is read, which flushes and closes its
        // stream. Without it the last bytes could still be in the stream's buffer.
        test::FileSink sink(path);
        RecordWriter writer(sink);
        WriteFixtureRecords(writer);
    }
    EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("records.bin")));

    test::FileSource source(path);
    ASSERT_TRUE(source.IsOpen());
    RecordReader reader(source);
    EXPECT_EQ(reader.ReadNumber(), 1);
    EXPECT_EQ(reader.ReadString(), "abc");
    EXPECT_EQ(reader.ReadString(), std::nullopt) << "a count of 0 reads as null";
    EXPECT_EQ(reader.ReadNumber(), -2);
    EXPECT_EQ(reader.ReadString(), "caf\xE9");
    EXPECT_EQ(reader.ReadString(), std::nullopt) << "at the end";
    EXPECT_EQ(reader.ReadNumber(), 0) << "at the end";
    std::filesystem::remove(path);
}

TEST(BinaryRecords, RoundTripThroughMemoryKeepsExtremesAndHighBytes)
{
    test::StringSink sink;
    RecordWriter writer(sink);
    writer.WriteNumber(INT32_MIN);
    // 0x80 is negative where char is signed, so this also shows that high bytes pass through
    // unchanged.
    writer.WriteString(std::string(5000, '\x80'));
    writer.WriteNumber(INT32_MAX);

    test::StringSource source(sink.written);
    RecordReader reader(source);
    EXPECT_EQ(reader.ReadNumber(), INT32_MIN);
    EXPECT_EQ(reader.ReadString(), std::string(5000, '\x80')) << "longer than one read piece";
    EXPECT_EQ(reader.ReadNumber(), INT32_MAX);
}

TEST(BinaryRecordsDamaged, TruncatedCountReadsAsNull)
{
    test::FileSource source(Fixture("truncated-count.bin"));
    ASSERT_TRUE(source.IsOpen());
    RecordReader reader(source);
    // The number ahead of the damage still reads normally. The cut count then gives null, and the
    // read after it gives 0.
    EXPECT_EQ(reader.ReadNumber(), 1);
    EXPECT_EQ(reader.ReadString(), std::nullopt);
    EXPECT_EQ(reader.ReadNumber(), 0);
}

// The count says 2^31 - 1 bytes; the file holds 3. The test runs with a cap
// on single allocations, so reserving what the count says would abort it.
TEST(BinaryRecordsDamaged, CountBeyondTheEndGivesTheBytesThatAreThere)
{
    test::FileSource source(Fixture("count-beyond-end.bin"));
    ASSERT_TRUE(source.IsOpen());
    RecordReader reader(source);
    EXPECT_EQ(reader.ReadString(), "xyz");
    EXPECT_EQ(reader.ReadString(), std::nullopt);
}

TEST(BinaryRecordsDamaged, NumberCutShortReadsAsZero)
{
    // Three of the four bytes are there. The result is 0, not the 5 that the partial bytes would
    // make.
    test::StringSource source("\x05\x00\x00"s);
    RecordReader reader(source);
    EXPECT_EQ(reader.ReadNumber(), 0);
}

TEST(BinaryRecordsDamaged, NegativeCountReadsAsNullAndConsumesOnlyTheCount)
{
    // The first four bytes are a count of -1. The reader takes no text for it, so the next four
    // bytes read as the number 2.
    test::StringSource source("\xFF\xFF\xFF\xFF\x02\0\0\0"s);
    RecordReader reader(source);
    EXPECT_EQ(reader.ReadString(), std::nullopt);
    EXPECT_EQ(reader.ReadNumber(), 2);
}

TEST(BinaryRecordsDamaged, ZeroByteCutsTheTextButNotTheRecord)
{
    // The count of 5 covers "ab", the zero byte and "cd". Only "ab" is returned, but all five
    // bytes are consumed; otherwise the next number would start at "cd" instead of at 9.
    test::StringSource source("\x05\0\0\0" "ab\0cd" "\x09\0\0\0"s);
    RecordReader reader(source);
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_EQ(reader.ReadNumber(), 9);
}

} // namespace
} // namespace scanrep
