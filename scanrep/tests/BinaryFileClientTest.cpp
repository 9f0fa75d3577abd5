// BinaryFile as its clients drive it, late-bound by name through IDispatch.
#include "ClientValues.h"
#include "ScanrepFixture.h"

#include <fstream>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

// Drives a fresh BinaryFile object in each test through calls by name, and checks both the values
// that come back and the bytes on disk. The helpers expect S_OK from a load before they unpack its
// result. The tests open with 1 to write and 0 to read. Records have to be loaded in the order and
// kind in which they were saved, since nothing in the file tells a number from a string.
class BinaryFileClient : public ScanrepTest {
protected:
    void SetUp() override
    {
        records_ = Create(L"BinaryFile.BinaryFile");
        ASSERT_TRUE(records_.Object());
    }

    long LoadNumeric()
    {
        Variant number;
        EXPECT_EQ(records_.Call(L"LoadNumeric", {}, &number), S_OK);
        return LongOf(number);
    }

    std::wstring LoadString()
    {
        Variant text;
        EXPECT_EQ(records_.Call(L"LoadString", {}, &text), S_OK);
        return TextOf(text);
    }

    long IsEOF()
    {
        Variant result;
        EXPECT_EQ(records_.Call(L"IsEOF", {}, &result), S_OK);
        return LongOf(result);
    }

    DispatchDriver records_;
};

std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(BinaryFileClient, WritesRecordsInTheirExactFormAndReadsThemBack)
{
    const std::wstring path = TemporaryPath(L"records.bin");
    ASSERT_EQ(records_.Call(L"OpenFile", {path.c_str(), 1}), S_OK);
    EXPECT_EQ(records_.Call(L"SaveNumeric", {1}), S_OK);
    EXPECT_EQ(records_.Call(L"SaveString", {L"abc"}), S_OK);
    EXPECT_EQ(records_.Call(L"SaveString", {L""}), S_OK);
    EXPECT_EQ(records_.Call(L"SaveNumeric", {-2}), S_OK);
    // The accented letter takes one byte in the file, E9, so this record's length is 4.
    EXPECT_EQ(records_.Call(L"SaveString", {L"caf\u00e9"}), S_OK);
    ASSERT_EQ(records_.Call(L"CloseFile"), S_OK);

    // The length is passed because the literal holds zero bytes, at which a plain C string would
    // end: 4 + 7 + 4 + 4 + 8 = 27.
    EXPECT_EQ(ReadBytes(path), std::string("\x01\0\0\0"
                                           "\x03\0\0\0abc"
                                           "\0\0\0\0"
                                           "\xfe\xff\xff\xff"
                                           "\x04\0\0\0caf\xe9",
                                           27));

    ASSERT_EQ(records_.Call(L"OpenFile", {path.c_str(), 0}), S_OK);
    // Answers 1 although no record has been read yet; a 0 is expected only after LoadIntoBuffer,
    // in a test below.
    EXPECT_EQ(IsEOF(), 1);
    EXPECT_EQ(LoadNumeric(), 1);
    EXPECT_EQ(LoadString(), L"abc");
    EXPECT_EQ(LoadString(), L"");
    EXPECT_EQ(LoadNumeric(), -2);
    EXPECT_EQ(LoadString(), L"caf\u00e9");
    // At the end of the file.
    EXPECT_EQ(LoadString(), L"");
    // Loads past the end still succeed, so a caller cannot tell this 0 from a saved one.
    EXPECT_EQ(LoadNumeric(), 0);
}

TEST_F(BinaryFileClient, OpeningAMissingFileFails)
{
    EXPECT_EQ(records_.Call(L"OpenFile", {TemporaryPath(L"missing.bin").c_str(), 0}), E_FAIL);
    EXPECT_EQ(records_.Call(L"LoadIntoBuffer", {TemporaryPath(L"missing.bin").c_str()}), E_FAIL);
    // Opening for writing does not create a missing folder.
    EXPECT_EQ(records_.Call(L"OpenFile", {TemporaryPath(L"no-folder\\x.bin").c_str(), 1}), E_FAIL);
}

TEST_F(BinaryFileClient, LoadsAWholeFileIntoItsBuffer)
{
    const std::wstring path = TemporaryPath(L"whole.bin");
    ASSERT_EQ(records_.Call(L"OpenFile", {path.c_str(), 1}), S_OK);
    records_.Call(L"SaveNumeric", {7});
    // The file is still open for writing here; loading it must work without a CloseFile first.
    EXPECT_EQ(records_.Call(L"LoadIntoBuffer", {path.c_str()}), S_OK);
    EXPECT_EQ(IsEOF(), 0);
    EXPECT_EQ(records_.Call(L"CloseFile"), S_OK);
    EXPECT_EQ(IsEOF(), 1);

    const std::wstring empty = TemporaryPath(L"empty.bin");
    // Opening and closing the stream leaves a file of zero bytes, which loads with S_OK yet is at
    // its end at once.
    std::ofstream(empty.c_str()).close();
    EXPECT_EQ(records_.Call(L"LoadIntoBuffer", {empty.c_str()}), S_OK);
    EXPECT_EQ(IsEOF(), 1);
}
