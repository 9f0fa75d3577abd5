// Libsift on real type libraries: the fixtures walk to their golden
// documents, and the libraries of Wine and of the system's own servers
// import whole, one TYPEINFO per type, into documents that MSXML loads.
#include "CreatedLibrary.h"
#include "ImporterClient.h"

#include "ComApartment.h"
#include "Programs.h"

#include <gtest/gtest.h>

namespace libsift_test {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

class LibrariesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(velkast::testing::RegisterServer(LIBSIFT_DLL), 0);
        ASSERT_EQ(DispatchDriver::Create(L"Libsift.Importer", importer), S_OK);
    }

    // The document of the whole library, as the sinks see it; the import
    // itself loads it into MSXML, and fails when MSXML cannot read it.
    std::string Document(const std::wstring& library, const wchar_t* prefix)
    {
        std::string document;
        XMLCreatedSink sink(importer.Object(), [&](const std::wstring& xmlFile) { document = ReadBytes(xmlFile); });
        Variant result, error;
        EXPECT_EQ(importer.Call(L"ImportCompleteServer", {library.c_str(), prefix}, &result), S_OK);
        importer.Get(L"LastError", error);
        EXPECT_EQ(result.Get().boolVal, 1) << TextOf(error);
        return document;
    }

    void ExpectGolden(const std::string& document, const wchar_t* golden)
    {
        const std::wstring path = std::wstring(LIBSIFT_TEST_DATA) + L"/" + golden;
        if (document != ReadBytes(path)) {
            WriteBytes(golden, document);
            ADD_FAILURE() << "the document differs from its golden file; it is written to the test's folder";
        }
    }

    velkast::testing::ComApartment apartment;
    DispatchDriver importer;
};

// As widl writes it, on the 64-bit platform: its offsets and sizes.
TEST_F(LibrariesTest, TheWidlFixtureWalksToItsGoldenDocument)
{
    ExpectGolden(Document(FIXTURE_TLB, L"AX"), L"fixture-whole.xml");
}

// Parameters without names, and help texts outside ASCII as references.
TEST_F(LibrariesTest, TheCreatedFixtureWalksToItsGoldenDocument)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"libsift created");
    const std::wstring library = folder + L"\\Created.tlb";
    ASSERT_TRUE(WriteCreatedLibrary(library));
    ExpectGolden(Document(library, L""), L"created-whole.xml");
    DeleteFileW(library.c_str());
}

TEST_F(LibrariesTest, RealLibrariesImportWholeWithOneTypeInfoPerType)
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring libraries[] = {std::wstring(system) + L"\\stdole2.tlb", HILITOR_OCX, CODESCAN_OCX,
                                      DESIGNPAD_OCX, SCANREP_DLL};
    for (const std::wstring& library : libraries) {
        velkast::com::ComPtr<ITypeLib> typeLib;
        ASSERT_EQ(LoadTypeLibEx(library.c_str(), REGKIND_NONE, typeLib.Receive()), S_OK);
        const std::string document = Document(library, L"AX");
        EXPECT_EQ(Occurrences(document, "<TYPEINFO>"), typeLib->GetTypeInfoCount())
            << std::string(library.begin(), library.end());
        EXPECT_TRUE(document.ends_with("</TYPELIB>\r\n"));
    }
}

// As a new user tries it: a script reads a control's library name and
// imports it by name.
TEST_F(LibrariesTest, AScriptImportsAControlByName)
{
    const std::wstring script = std::wstring(LIBSIFT_TEST_DATA) + L"/designpad.js";
    EXPECT_EQ(velkast::testing::RunProgram(L"cscript.exe //nologo \"" + script + L"\" \"" + DESIGNPAD_OCX + L"\""), 0);
}

} // namespace
} // namespace libsift_test
