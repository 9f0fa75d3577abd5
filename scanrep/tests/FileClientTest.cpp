// File as its clients drive it: late-bound by name through IDispatch, and
// through the dual interface IFile for the members with ANSI-string
// parameters, which automation cannot pass.
#include "ClientValues.h"
#include "ScanrepFixture.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "scanrep.h"

#include <cwchar>
#include <fstream>

using velkast::com::Bstr;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

// Each test drives its own File object, whose text lasts from one call to the next: a test sets
// the text, then queries or edits it through the helpers, which check each HRESULT and unpack the
// result.
class FileClient : public ScanrepTest {
protected:
    void SetUp() override
    {
        // Create reports a failure without stopping the test, so the ASSERT below does: a fatal
        // failure in SetUp keeps the test body from running with an empty driver.
        file_ = Create(L"File.File");
        ASSERT_TRUE(file_.Object());
    }

    // A failed ASSERT here returns from this helper and not from the test. An empty text cannot be
    // set this way, since Set answers E_FAIL for it.
    void SetText(const wchar_t* text) { ASSERT_EQ(file_.Call(L"Set", {text}), S_OK); }

    long CallLong(const wchar_t* name, std::initializer_list<Variant> arguments)
    {
        Variant result;
        EXPECT_EQ(file_.Call(name, arguments, &result), S_OK) << name;
        return LongOf(result);
    }

    std::wstring CallText(const wchar_t* name, std::initializer_list<Variant> arguments)
    {
        Variant result;
        EXPECT_EQ(file_.Call(name, arguments, &result), S_OK) << name;
        return TextOf(result);
    }

    long FileSize()
    {
        Variant size;
        EXPECT_EQ(file_.Get(L"FileSize", size), S_OK);
        return LongOf(size);
    }

    // The dual interface, for the members with ANSI-string parameters.
    ComPtr<IFile> Dual()
    {
        // The reference that QueryInterface adds goes to the ComPtr, which gives it back when the
        // caller's copy goes out of scope.
        ComPtr<IFile> dual;
        EXPECT_EQ(file_.Object()->QueryInterface(IID_IFile, dual.ReceiveVoid()), S_OK);
        return dual;
    }

    // The text, byte by byte (bytes shown as the characters 0 to 255).
    std::wstring Text()
    {
        std::wstring text;
        for (long index = 0, size = FileSize(); index < size; ++index)
            text += static_cast<wchar_t>(CallLong(L"GetAt", {index}) & 0xff);
        return text;
    }

    // As a member of the derived class it is destroyed before the base's apartment_, so the object
    // is released while COM is still up.
    DispatchDriver file_;
};

// Binary mode keeps CR LF as two bytes. A file that cannot be opened also gives an empty string,
// so an empty result alone does not prove that the file exists.
std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(FileClient, FindsWithAndWithoutCase)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* pattern;
        long start;
        long matchCase;
        long expected;
    };
    const Case cases[] = {
        {L"abxab", L"ab", 3, 1, 3},
        {L"abxab", L"ab", 4, 1, -1},
        {L"xxab", L"AB", 0, 0, 2},
        {L"xxab", L"AB", 0, 1, -1},
        {L"abcde", L"", 2, 1, 2},
        {L"caf\u00e9 au lait", L"\u00e9 a", 0, 1, 3},
        {L"caf\u00e9 au lait", L"\u00e9 A", 0, 0, 3},
        {L"CAF\u00c9", L"\u00e9", 0, 0, -1},
        {L"abxab", L"ab", -5, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << c.text << " pattern " << c.pattern << " from " << c.start);
        SetText(c.text);
        EXPECT_EQ(CallLong(L"FindEx", {c.pattern, c.start, c.matchCase}), c.expected);
    }
    SetText(L"abc");
    // Find differs from FindEx here: an empty pattern answers -1 instead of a position.
    EXPECT_EQ(CallLong(L"Find", {L""}), -1);
    EXPECT_EQ(CallLong(L"Find", {L"c"}), 2);
}

TEST_F(FileClient, SetOfAnEmptyStringFailsAndEmptiesTheText)
{
    SetText(L"abc");
    // Called directly, because SetText insists on S_OK. The old text is lost although the call
    // fails: the size goes from 3 to 0.
    EXPECT_EQ(file_.Call(L"Set", {L""}), E_FAIL);
    EXPECT_FALSE(file_.ErrorDescription().empty());
    EXPECT_EQ(FileSize(), 0);
}

TEST_F(FileClient, LoadsAndSavesRealFiles)
{
    const std::wstring path = TemporaryPath(L"text.txt");
    SetText(L"line one\r\nline two\r\n");
    ASSERT_EQ(file_.Call(L"Save", {path.c_str()}), S_OK);
    EXPECT_EQ(ReadBytes(path), "line one\r\nline two\r\n");

    // A second object loads the file, so the text it reports can come from nowhere but the disk.
    DispatchDriver other = Create(L"File.File");
    ASSERT_EQ(other.Call(L"Load", {path.c_str()}), S_OK);
    Variant size;
    other.Get(L"FileSize", size);
    // Two lines of eight characters, each with CR LF, make 2 * 10 = 20 bytes, so loading keeps the
    // line ends as they are.
    EXPECT_EQ(LongOf(size), 20);

    // A file that cannot be opened leaves the old text.
    EXPECT_EQ(other.Call(L"Load", {TemporaryPath(L"missing.txt").c_str()}), E_FAIL);
    other.Get(L"FileSize", size);
    EXPECT_EQ(LongOf(size), 20);
}

TEST_F(FileClient, SaveAfterReleaseResourcesWritesAnEmptyFile)
{
    const std::wstring path = TemporaryPath(L"empty.txt");
    SetText(L"abc");
    ASSERT_EQ(file_.Call(L"ReleaseResources"), S_OK);
    EXPECT_EQ(FileSize(), 0);
    ASSERT_EQ(file_.Call(L"Save", {path.c_str()}), S_OK);
    // ReadBytes answers "" for a missing file too, so this check is what shows that Save created
    // one.
    EXPECT_EQ(GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES, true);
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(FileClient, SaveReportsAFileThatCannotBeCreatedOrWrittenWhole)
{
    SetText(L"generated source");
    // The temporary path string lives until the end of the full expression, so its c_str() stays
    // valid throughout the call.
    EXPECT_EQ(file_.Call(L"Save", {TemporaryPath(L"no-such-folder\\x.txt").c_str()}), E_FAIL);
    // A device that is always full: the file is created but the write fails.
    EXPECT_EQ(file_.Call(L"Save", {L"Z:\\dev\\full"}), E_FAIL);
    // Neither failed save touches the text: "generated source" still has its 16 characters.
    EXPECT_EQ(FileSize(), 16);
}

TEST_F(FileClient, TouchSetsTheFileTimesToNow)
{
    const std::wstring path = TemporaryPath(L"touched.txt");
    SetText(L"x");
    ASSERT_EQ(file_.Call(L"Save", {path.c_str()}), S_OK);
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Save has just written the file, so its time is already recent. Setting it back first means
    // that the later comparison can succeed through Touch alone.
    FILETIME old = {0x10000000, 0x01c00000};
    SetFileTime(handle, &old, &old, &old);
    // The handle was opened with share mode 0, which keeps other opens out until it is closed, so
    // this must come before Touch.
    CloseHandle(handle);

    ASSERT_EQ(file_.Call(L"Touch", {path.c_str()}), S_OK);
    WIN32_FILE_ATTRIBUTE_DATA attributes = {};
    ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes));
    EXPECT_GT(CompareFileTime(&attributes.ftLastWriteTime, &old), 0);
    EXPECT_EQ(file_.Call(L"Touch", {TemporaryPath(L"missing.txt").c_str()}), E_FAIL);
}

TEST_F(FileClient, CutsLinesAndOffsets)
{
    SetText(L"BEGIN a x b END");
    // The result starts with the opening marker and stops just before the closing one. If the
    // closing marker is not found, the answer is an empty string and still S_OK.
    EXPECT_EQ(CallText(L"GetStringAround", {L"x", L"BEGIN", L"END"}), L"BEGIN a x b ");
    EXPECT_EQ(CallText(L"GetStringAround", {L"x", L"BEGIN", L"NONE"}), L"");

    SetText(L"ab\r\ncd");
    EXPECT_EQ(CallLong(L"FromLineToOffset", {2}), 3);
    EXPECT_EQ(CallLong(L"FromLineToOffset", {3}), -1);
    EXPECT_EQ(CallLong(L"FromLineToOffset", {0}), 0);
    SetText(L"ab\ncd");
    EXPECT_EQ(CallLong(L"FromLineToOffset", {2}), 3);
}

TEST_F(FileClient, ReadsBytesAndStretchesWithinTheText)
{
    // Six bytes, with valid indexes 0 to 5. Mid takes a first index and an end that is not
    // included, so {1, 4} gives bytes 1, 2 and 3; an end equal to the length, 6, is refused.
    SetText(L"a\u00e9cdef");
    EXPECT_EQ(CallLong(L"GetAt", {1}), -23);
    EXPECT_EQ(file_.Call(L"GetAt", {6}), E_FAIL);
    EXPECT_EQ(file_.Call(L"GetAt", {-1}), E_FAIL);
    EXPECT_EQ(CallText(L"Mid", {1, 4}), L"\u00e9cd");
    EXPECT_EQ(CallText(L"Mid", {2, 2}), L"");
    EXPECT_EQ(file_.Call(L"Mid", {0, 6}), E_FAIL);
    EXPECT_EQ(Text(), L"a\u00e9cdef");
}

TEST_F(FileClient, CreatesGuidsInCInitialiserForm)
{
    const std::wstring guid = CallText(L"CreateNewIID", {});
    unsigned parts[11] = {};
    // swscanf counts converted fields and says nothing about literal text after the last one, so
    // the closing brace needs its own check below.
    const int read = swscanf(guid.c_str(), L"{ 0x%x, 0x%x, 0x%x, { 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x, 0x%x} }",
                             &parts[0], &parts[1], &parts[2], &parts[3], &parts[4], &parts[5], &parts[6],
                             &parts[7], &parts[8], &parts[9], &parts[10]);
    EXPECT_EQ(read, 11) << guid;
    EXPECT_EQ(guid.back(), L'}');
    EXPECT_NE(CallText(L"CreateNewIID", {}), guid);
}

TEST_F(FileClient, EditsThroughTheDualInterface)
{
    ComPtr<IFile> dual = Dual();
    long result = -7;
    SetText(L"xay");
    // String literals must not be written to, so the casts rely on the members just reading their
    // arguments.
    EXPECT_EQ(dual->Replace(const_cast<LPSTR>("a"), const_cast<LPSTR>("bb"), &result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Text(), L"xbby");
    // A pattern that is not found fails and also sets the result to 0, which shows because the
    // call before left it at 1.
    EXPECT_EQ(dual->Replace(const_cast<LPSTR>("q"), const_cast<LPSTR>("r"), &result), E_FAIL);
    EXPECT_EQ(result, 0);

    SetText(L"a//{old//}b");
    // The markers go together with what they enclose, so "//{old//}" as a whole becomes "X".
    EXPECT_EQ(dual->ReplaceArea(const_cast<LPSTR>("//{"), const_cast<LPSTR>("//}"), const_cast<LPSTR>("X"), &result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Text(), L"aXb");

    // A range outside the text changes nothing and leaves Result as it was.
    SetText(L"abc");
    result = -7;
    EXPECT_EQ(dual->SetAt(2, 5, const_cast<LPSTR>("zz"), &result), S_OK);
    EXPECT_EQ(dual->SetAt(-1, 1, const_cast<LPSTR>("zz"), &result), S_OK);
    EXPECT_EQ(result, -7);
    EXPECT_EQ(Text(), L"abc");
    // Both indexes are included: {1, 1} replaces the single byte "b", and the two new bytes
    // lengthen the text from 3 to 4.
    EXPECT_EQ(dual->SetAt(1, 1, const_cast<LPSTR>("\xe9\xe9"), &result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Text(), L"a\u00e9\u00e9c");
}

TEST_F(FileClient, CutsLinesScansTrimsAndTokenisesThroughTheDualInterface)
{
    ComPtr<IFile> dual = Dual();
    BSTR text = nullptr;
    SetText(L"a\r\nkey=1\r\nb");
    // TextOf frees the string but leaves this pointer as it was, so every call must store a new
    // value, null included, before the next TextOf.
    EXPECT_EQ(dual->GetLineContaining(const_cast<LPSTR>("key"), &text), S_OK);
    EXPECT_EQ(TextOf(text), L"key=1");
    SetText(L"key=1");
    EXPECT_EQ(dual->GetLineContaining(const_cast<LPSTR>("key"), &text), S_OK);
    EXPECT_EQ(TextOf(text), L"<null>");

    long index = 0;
    SetText(L"abc;def");
    // The answer counts from the start of the text although the scan begins at 1. A start equal to
    // the length, 7, fails.
    EXPECT_EQ(dual->Scan(const_cast<LPSTR>(";,"), 1, &index), S_OK);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(dual->Scan(const_cast<LPSTR>(";,"), 7, &index), E_FAIL);

    EXPECT_EQ(dual->Trim(const_cast<LPSTR>("  a\t\tb  "), &text), S_OK);
    EXPECT_EQ(TextOf(text), L"a b");

    // Each object keeps its own token copy.
    ComPtr<IFile> other;
    DispatchDriver otherFile = Create(L"File.File");
    ASSERT_EQ(otherFile.Object()->QueryInterface(IID_IFile, other.ReceiveVoid()), S_OK);
    // The empty token between the two commas is skipped, so "a,b,,c" gives a, b, c and then null.
    // Starting the other object's tokens in between shows that the two sequences do not disturb
    // each other.
    EXPECT_EQ(dual->FirstToken(const_cast<LPSTR>("a,b,,c"), const_cast<LPSTR>(","), &text), S_OK);
    EXPECT_EQ(TextOf(text), L"a");
    EXPECT_EQ(other->FirstToken(const_cast<LPSTR>("x y"), const_cast<LPSTR>(" "), &text), S_OK);
    EXPECT_EQ(TextOf(text), L"x");
    const wchar_t* expected[] = {L"b", L"c", L"<null>"};
    for (const wchar_t* token : expected) {
        EXPECT_EQ(dual->NextToken(const_cast<LPSTR>(","), &text), S_OK);
        EXPECT_EQ(TextOf(text), token);
    }
    EXPECT_EQ(other->NextToken(const_cast<LPSTR>(" "), &text), S_OK);
    EXPECT_EQ(TextOf(text), L"y");
}

TEST_F(FileClient, FoldsTabsAndLineEnds)
{
    // From 17 bytes to 13: the blank before the first "=" of each line goes, as do the LF and the
    // tab, while the second "=" of the first line keeps its blanks.
    SetText(L"a = b = c\r\n\tx = y");
    EXPECT_EQ(CallLong(L"ReplaceTABs", {}), 1);
    EXPECT_EQ(FileSize(), 13);
    EXPECT_EQ(Text(), L"a= b = c\rx= y");
    SetText(L"a=b\r");
    EXPECT_EQ(CallLong(L"ReplaceTABs", {}), 0);
}
