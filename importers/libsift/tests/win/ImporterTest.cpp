// Libsift under Wine as its clients use it: registered by regsvr32, created
// by ProgID and called by name, with a sink on its events; its slots, its
// import steps and their failures, and the files it leaves.
#include "ImporterClient.h"

#include "ComApartment.h"
#include "Programs.h"
#include "RegistryReader.h"

#include <gtest/gtest.h>

namespace libsift_test {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

const wchar_t FixtureWidget[] = L"{6C1E5A80-44A1-4C55-9F1D-5B7A1D0C4E08}";

std::wstring Data(const wchar_t* name)
{
    return std::wstring(LIBSIFT_TEST_DATA) + L"/" + name;
}

class ImporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(velkast::testing::RegisterServer(LIBSIFT_DLL), 0);
        ASSERT_EQ(DispatchDriver::Create(L"Libsift.Importer", importer), S_OK);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = velkast::testing::MakeTemporaryFolder(L"libsift " + std::wstring(test.begin(), test.end()));
        // The folder may hold the files of an earlier run.
        for (const std::wstring& name : FilesIn(folder))
            DeleteFileW((folder + L"\\" + name).c_str());
    }

    long SetFiles(const wchar_t* member, const std::vector<std::wstring>& paths)
    {
        Variant count;
        EXPECT_EQ(importer.Call(member, {PathArray(paths)}, &count), S_OK);
        long number = -1;
        count.ToLong(number);
        return number;
    }

    // The import's result as the client gets it: 1 or 0.
    long Import(const std::wstring& server, const wchar_t* prefix = L"")
    {
        Variant result;
        EXPECT_EQ(importer.Call(L"ImportCompleteServer", {server.c_str(), prefix}, &result), S_OK);
        EXPECT_EQ(result.Type(), VT_BOOL);
        return result.Get().boolVal;
    }

    std::wstring Property(const wchar_t* name)
    {
        Variant value;
        EXPECT_EQ(importer.Get(name, value), S_OK);
        return TextOf(value);
    }

    std::wstring File(const wchar_t* name) const { return folder + L"\\" + name; }

    velkast::testing::ComApartment apartment;
    DispatchDriver importer;
    std::wstring folder;
};

// The identity that clients and stored wrapper code rely on: the ProgID's
// class, the registered library, and each member's dispatch id by name.
TEST_F(ImporterTest, ItIsRegisteredUnderItsIdentity)
{
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"Libsift.Importer\\CLSID"),
              L"{02A97A34-52AB-11D3-AAA6-E6FED8000000}");
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"TypeLib\\{02A97A35-52AB-11D3-AAA6-E6FED8000000}\\1.0"),
              L"Libsift Type Library");
    const struct {
        const wchar_t* name;
        DISPID id;
    } members[] = {
        {L"LastError", 0x60020001},         {L"LibName", 0x60020003},
        {L"SetTransformFiles", 0x60020007}, {L"SetOutputFiles", 0x60020008},
        {L"ImportCompleteServer", 0x6002000C}, {L"ImportOnlyOneServer", 0x60020005},
        {L"GetLibraryName", 0x60020006},    {L"ImportDualInterfaces", 0x60020009},
        {L"LateBinding", 0x6002000B},
    };
    for (const auto& member : members) {
        DISPID id = 0;
        EXPECT_EQ(importer.IdOfName(member.name, id), S_OK) << member.name;
        EXPECT_EQ(id, member.id) << member.name;
    }
}

TEST_F(ImporterTest, ItStartsEmptyAndKeepsItsPropertiesAsGiven)
{
    EXPECT_EQ(Property(L"LastError"), L"");
    EXPECT_EQ(Property(L"LibName"), L"");
    Variant dual, late;
    ASSERT_EQ(importer.Get(L"ImportDualInterfaces", dual), S_OK);
    ASSERT_EQ(importer.Get(L"LateBinding", late), S_OK);
    EXPECT_EQ(dual.Get().boolVal, 1);
    EXPECT_EQ(late.Get().boolVal, 0);
    ASSERT_EQ(importer.Put(L"LateBinding", true), S_OK);
    ASSERT_EQ(importer.Get(L"LateBinding", late), S_OK);
    EXPECT_EQ(late.Get().boolVal, VARIANT_TRUE);
}

// The first 16 of 20 paths; anything but an array clears every slot.
TEST_F(ImporterTest, TheSlotsKeepSixteenPathsAndAnythingButAnArrayClearsThem)
{
    std::vector<std::wstring> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(L"sheet" + std::to_wstring(i) + L".xsl");
    EXPECT_EQ(SetFiles(L"SetTransformFiles", twenty), 16);
    Variant count;
    ASSERT_EQ(importer.Call(L"SetTransformFiles", {L"one.xsl"}, &count), S_OK);
    EXPECT_EQ(TextOf(count), L"0");
    // Cleared: an import with no sheet writes nothing and succeeds.
    EXPECT_EQ(SetFiles(L"SetOutputFiles", {File(L"never.h")}), 1);
    EXPECT_EQ(Import(FIXTURE_TLB), 1);
    EXPECT_FALSE(FileExists(File(L"never.h")));
}

// Sheets in slots 0 and 2, outputs in 0, 1 and 2: two files, written byte
// for byte as the sheets give them; output 1 stays away.
TEST_F(ImporterTest, EachSheetWritesItsOwnOutput)
{
    SetFiles(L"SetTransformFiles", {Data(L"names.xsl"), L"", Data(L"enums.xsl")});
    SetFiles(L"SetOutputFiles", {File(L"names.h"), File(L"unused.h"), File(L"enums.h")});
    ASSERT_EQ(Import(FIXTURE_TLB, L"AX"), 1) << Property(L"LastError");
    EXPECT_EQ(Property(L"LibName"), L"Fixture");
    EXPECT_FALSE(FileExists(File(L"unused.h")));
    EXPECT_EQ(ReadBytes(File(L"enums.h")), "enum Shade {\n\tShadeNone = 0xFFFFFFFF,\n\tShadeLight = 0x1,\n"
                                            "\tShadeDark = 0x2,\n};\n");
    const std::string names = ReadBytes(File(L"names.h"));
    EXPECT_EQ(names.rfind("// Fixture: Fixture & <friends>\n", 0), 0u) << names;
    EXPECT_NE(names.find("class CAXIWidget : public VelkDispatchDriver\n{\n\t// Caption(text)\n"), std::string::npos)
        << names;
    EXPECT_NE(names.find("\t// Paint(tone, where, label, width, done)\n"), std::string::npos) << names;
    EXPECT_NE(names.find("class CIStand"), std::string::npos) << names;
    EXPECT_TRUE(TemporaryXMLFiles().empty());
}

// The event comes inside the import, with the document written and before
// any sheet ran; what a sink writes into the file is what the sheets read.
TEST_F(ImporterTest, XMLCreatedComesFirstAndASinkMayRewriteTheDocument)
{
    SetFiles(L"SetTransformFiles", {Data(L"enums.xsl")});
    SetFiles(L"SetOutputFiles", {File(L"enums.h")});
    std::wstring seen;
    bool outputExisted = true;
    XMLCreatedSink sink(importer.Object(), [&](const std::wstring& xmlFile) {
        seen = xmlFile;
        outputExisted = FileExists(File(L"enums.h"));
        std::string document = ReadBytes(xmlFile);
        const size_t at = document.find("<NAME>Shade</NAME>");
        if (at != std::string::npos)
            document.replace(at, 18, "<NAME>Tint</NAME>");
        WriteBytes(xmlFile, document);
    });
    ASSERT_TRUE(sink.Connected());
    ASSERT_EQ(Import(FIXTURE_TLB), 1) << Property(L"LastError");
    EXPECT_EQ(sink.Calls(), 1);
    EXPECT_FALSE(outputExisted);
    const std::wstring name = seen.substr(seen.find_last_of(L"\\/") + 1);
    EXPECT_EQ(name.rfind(L"XML_", 0), 0u) << seen;
    EXPECT_FALSE(FileExists(seen));
    EXPECT_EQ(ReadBytes(File(L"enums.h")).rfind("enum Tint {", 0), 0u);
}

// The first output is written before the second sheet is found missing.
TEST_F(ImporterTest, AMissingSecondSheetFailsAfterTheFirstOutput)
{
    const std::wstring missing = Data(L"missing.xsl");
    SetFiles(L"SetTransformFiles", {Data(L"enums.xsl"), missing});
    SetFiles(L"SetOutputFiles", {File(L"enums.h"), File(L"second.h")});
    EXPECT_EQ(Import(FIXTURE_TLB), 0);
    EXPECT_EQ(Property(L"LastError"), L"Can't load " + missing + L" template, aborting");
    EXPECT_TRUE(FileExists(File(L"enums.h")));
    EXPECT_FALSE(FileExists(File(L"second.h")));
    EXPECT_TRUE(TemporaryXMLFiles().empty());
}

// An output that cannot be written fails the import with its path; a file
// already there is replaced whole, and nothing is left beside it.
TEST_F(ImporterTest, AnOutputThatCannotBeWrittenFailsTheImport)
{
    const std::wstring nowhere = folder + L"\\no such folder\\enums.h";
    SetFiles(L"SetTransformFiles", {Data(L"enums.xsl")});
    SetFiles(L"SetOutputFiles", {nowhere});
    EXPECT_EQ(Import(FIXTURE_TLB), 0);
    EXPECT_EQ(Property(L"LastError"), L"Can't create output file " + nowhere);
    EXPECT_TRUE(TemporaryXMLFiles().empty());

    WriteBytes(File(L"enums.h"), std::string(5000, 'x'));
    SetFiles(L"SetOutputFiles", {File(L"enums.h")});
    ASSERT_EQ(Import(FIXTURE_TLB), 1);
    EXPECT_EQ(ReadBytes(File(L"enums.h")).rfind("enum Shade {", 0), 0u);
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring> {L"enums.h"});
}

// One coclass by braced GUID text; a ProgID (which CLSIDFromString would
// take) or any other text fails at once, without a temporary file.
TEST_F(ImporterTest, OneServerIsNamedByItsGuidTextOnly)
{
    XMLCreatedSink sink(importer.Object(), nullptr);
    for (const wchar_t* notAGuid : {L"Libsift.Importer", L"6C1E5A80-44A1-4C55-9F1D-5B7A1D0C4E08", L""}) {
        Variant result;
        ASSERT_EQ(importer.Call(L"ImportOnlyOneServer", {FIXTURE_TLB, L"", notAGuid}, &result), S_OK);
        EXPECT_EQ(result.Get().boolVal, 0) << notAGuid;
        EXPECT_EQ(Property(L"LastError"), L"Can't transform this CLSID");
    }
    EXPECT_EQ(sink.Calls(), 0);
    EXPECT_TRUE(TemporaryXMLFiles().empty());

    std::string document;
    XMLCreatedSink reader(importer.Object(), [&](const std::wstring& xmlFile) { document = ReadBytes(xmlFile); });
    Variant result;
    ASSERT_EQ(importer.Call(L"ImportOnlyOneServer", {FIXTURE_TLB, L"AX", FixtureWidget}, &result), S_OK);
    EXPECT_EQ(result.Get().boolVal, 1) << Property(L"LastError");
    EXPECT_NE(document.find("<NAME>Widget</NAME>"), std::string::npos) << document;
    EXPECT_NE(document.find("<NAME>AXDWidgetEvents</NAME>"), std::string::npos);
    EXPECT_EQ(document.find("<NAME>Stand</NAME>"), std::string::npos);
    EXPECT_EQ(Occurrences(document, "<GUID>{6C1E5A80-44A1-4C55-9F1D-5B7A1D0C4E03}</GUID>"), 1u);
}

TEST_F(ImporterTest, AFileWithoutALibraryFailsWithItsText)
{
    for (const std::wstring& server : {Data(L"enums.xsl"), std::wstring(L""), File(L"missing.dll")}) {
        EXPECT_EQ(Import(server), 0);
        EXPECT_EQ(Property(L"LastError"), L"Can't load typelib");
        EXPECT_EQ(Property(L"LibName"), L"");
        Variant name;
        ASSERT_EQ(importer.Call(L"GetLibraryName", {server.c_str()}, &name), S_OK);
        EXPECT_EQ(TextOf(name), L"");
    }
    EXPECT_TRUE(TemporaryXMLFiles().empty());
    Variant name;
    ASSERT_EQ(importer.Call(L"GetLibraryName", {FIXTURE_TLB}, &name), S_OK);
    EXPECT_EQ(TextOf(name), L"Fixture");
}

// Reading a library registers nothing.
TEST_F(ImporterTest, ReadingALibraryLeavesItUnregistered)
{
    const std::wstring key = L"TypeLib\\{6C1E5A80-44A1-4C55-9F1D-5B7A1D0C4E01}";
    ASSERT_FALSE(velkast::testing::ClassesRootKeyExists(key));
    Variant name;
    ASSERT_EQ(importer.Call(L"GetLibraryName", {FIXTURE_TLB}, &name), S_OK);
    ASSERT_EQ(Import(FIXTURE_TLB), 1);
    EXPECT_FALSE(velkast::testing::ClassesRootKeyExists(key));
}

} // namespace
} // namespace libsift_test
