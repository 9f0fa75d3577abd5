// The COM manager under Wine: the registry entries of a class table, written
// and read back and removed again, and the class objects by instancing kind.
#include <velkast.h>

#include "ComApartment.h"
#include "ComPtr.h"
#include "RegistryReader.h"
#include "SampleItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classlib_test {
namespace {

using velkast::com::ComPtr;
using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

const CLSID CLSID_UImport = { 0x3e1c5a20, 0x9b7d, 0x4f26, { 0xa0, 0x8e, 0x52, 0xc1, 0x7d, 0x94, 0x0b, 0x6a } };
const GUID LIBID_ResImport = { 0x3e1c5a21, 0x9b7d, 0x4f26, { 0xa0, 0x8e, 0x52, 0xc1, 0x7d, 0x94, 0x0b, 0x6a } };
// These texts must spell the two ids above in upper case with braces, because the tests compare
// them with the registry values character by character.
const wchar_t UImportText[] = L"{3E1C5A20-9B7D-4F26-A08E-52C17D940B6A}";
const wchar_t ResImportText[] = L"{3E1C5A21-9B7D-4F26-A08E-52C17D940B6A}";

IUnknown* CreateSample()
{
    // The cast chooses the base through which the new object is handed out as IUnknown. The object
    // starts with one reference, which goes to the caller.
    return static_cast<IProvideClassInfo2*>(new CSample);
}

IUnknown* CreateNothing()
{
    return nullptr;
}

// The last entry has no create function and closes the table. It carries the type library's id and
// name instead, and the name becomes the first half of the ProgID, as in ResImport.UImport.
const VelkClassEntry ResImportTable[] = {
    {&CLSID_UImport, CreateSample, "UImport", CLASS_SINGLE},
    {&LIBID_ResImport, 0, "ResImport", 0},
};

// The same class as above, but the closing entry has a name and no library id.
const VelkClassEntry NoLibraryTable[] = {
    {&CLSID_UImport, CreateSample, "UImport", CLASS_SINGLE},
    {0, 0, "ResImport", 0},
};

std::wstring Wide(const VelkString& text)
{
    // Widens one char at a time, which gives the right text for plain ASCII.
    const char* bytes = text;
    return std::wstring(bytes, bytes + text.length());
}

std::wstring ProgramPath()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

class RegistrationTest : public ::testing::Test {
protected:
    velkast::testing::ComApartment apartment;
    // Checked after each test body, when the test's own smart pointers are gone, so an object
    // still counted here was leaked. The apartment is a member of the fixture and therefore still
    // exists at this point.
    void TearDown() override { EXPECT_EQ(CSample::s_nAlive, 0); }
};

TEST_F(RegistrationTest, ALocalServerWritesSixKeysInOrder)
{
    VelkCOMManager manager(GetModuleHandleW(nullptr), ResImportTable, FALSE);
    // The closing library entry is not counted as a class.
    ASSERT_EQ(manager.m_nClasses, 1);
    std::vector<VelkRegistryEntry> entries;
    // A wrong count must end the test here, since the loop below reads entries 0 to 5 without
    // checking the size.
    ASSERT_EQ(manager.BuildRegistryEntries("ResImport", &LIBID_ResImport, entries), 6);

    const std::wstring classKey = std::wstring(L"CLSID\\") + UImportText;
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {classKey, L"UImport"},
        {classKey + L"\\LocalServer32", ProgramPath()},
        {classKey + L"\\ProgID", L"ResImport.UImport"},
        {L"ResImport.UImport", L"UImport"},
        {L"ResImport.UImport\\CLSID", UImportText},
        {classKey + L"\\TypeLib", ResImportText},
    };
    // The order can only be checked on the built list, because reading keys back by name says
    // nothing about the sequence in which they were written.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Wide(entries[i].strKey), expected[i].first) << i;
        EXPECT_EQ(Wide(entries[i].strValue), expected[i].second) << i;
    }

    ASSERT_TRUE(manager.RegisterServer());
    for (const auto& [key, value] : expected)
        EXPECT_EQ(ReadClassesRootValue(key), value) << key;
    ASSERT_TRUE(manager.UnregisterServer());
    // The class key itself is in the list, so this also shows that no emptied parent key stays
    // behind.
    for (const auto& entry : expected)
        EXPECT_FALSE(ClassesRootKeyExists(entry.first)) << entry.first;
}

TEST_F(RegistrationTest, WithoutALibraryIdTheTypeLibValueIsEmpty)
{
    VelkCOMManager manager(GetModuleHandleW(nullptr), NoLibraryTable, TRUE);
    ASSERT_TRUE(manager.RegisterServer());
    const std::wstring classKey = std::wstring(L"CLSID\\") + UImportText;
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\TypeLib"), L"");
    // TRUE makes the manager an in-process server, so the path stands under InprocServer32 and not
    // under LocalServer32 as in the test before.
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32"), ProgramPath());
    manager.UnregisterServer();
    EXPECT_FALSE(ClassesRootKeyExists(classKey));
}

TEST_F(RegistrationTest, LongPathsAreWrittenWholeAndQuotedWhenTheyHoldABlank)
{
    // With the file name the path has 17 + 150 + 14 + 11 = 192 characters, or 194 with quotes, and
    // it holds blanks in two places.
    const std::string folder = "C:\\Program Files\\" + std::string(150, 'v') + "\\server folder";
    const std::string path = folder + "\\server.exe";
    VelkCOMManager local(GetModuleHandleW(nullptr), ResImportTable, FALSE);
    // Replaces the path after construction. The entries follow it because BuildRegistryEntries
    // reads the member when it is called.
    local.m_strModulePath = path.c_str();
    std::vector<VelkRegistryEntry> entries;
    local.BuildRegistryEntries("ResImport", &LIBID_ResImport, entries);
    // Entry 1 is the server path, as the order in the six-key test shows. A local server's path is
    // a command line, where a blank would otherwise end the program name.
    EXPECT_EQ(std::string(entries[1].strValue), "\"" + path + "\"");

    // The type library cannot load from a path that does not exist, but the
    // keys are written first, and whole.
    EXPECT_FALSE(local.RegisterServer());
    const std::wstring classKey = std::wstring(L"CLSID\\") + UImportText;
    EXPECT_EQ(ReadClassesRootValue(classKey + L"\\LocalServer32"), L"\"" + std::wstring(path.begin(), path.end()) + L"\"");
    // The failed registration leaves its keys in place, so the test has to remove them itself.
    local.UnregisterServer();

    VelkCOMManager inproc(GetModuleHandleW(nullptr), ResImportTable, TRUE);
    inproc.m_strModulePath = path.c_str();
    inproc.BuildRegistryEntries("ResImport", &LIBID_ResImport, entries);
    // An in-process path is a plain file name and stays unquoted despite its blanks. The vector
    // still held the quoted entries from above, so this also shows that building replaces old
    // entries and does not append to them.
    EXPECT_EQ(std::string(entries[1].strValue), path);
}

TEST_F(RegistrationTest, ClassObjectsFollowTheInstancing)
{
    static const CLSID CLSID_Dispatch = { 0x3e1c5a22, 0x9b7d, 0x4f26, { 0xa0, 0x8e, 0x52, 0xc1, 0x7d, 0x94, 0x0b, 0x6a } };
    static const CLSID CLSID_Empty = { 0x3e1c5a23, 0x9b7d, 0x4f26, { 0xa0, 0x8e, 0x52, 0xc1, 0x7d, 0x94, 0x0b, 0x6a } };
    static const CLSID CLSID_Unknown = { 0x3e1c5a24, 0x9b7d, 0x4f26, { 0xa0, 0x8e, 0x52, 0xc1, 0x7d, 0x94, 0x0b, 0x6a } };
    // One class for each instancing kind used here. All but Empty have a working create function,
    // so a refusal for the others comes from the kind and not from the creation.
    static const VelkClassEntry table[] = {
        {&CLSID_Sample, CreateSample, "Sample", CLASS_MULTIPLE},
        {&CLSID_Plain, CreateSample, "Plain", CLASS_PRIVATE},
        {&CLSID_Dispatch, CreateSample, "Dispatch", CLASS_DISPATCH},
        {&CLSID_Empty, CreateNothing, "Empty", CLASS_SINGLE},
        {0, 0, "Instancing", 0},
    };
    VelkCOMManager manager(GetModuleHandleW(nullptr), table, TRUE);
    ASSERT_TRUE(manager.RegisterClassObjects());

    ComPtr<IClassFactory> factory;
    // A private class gets the same answer as an id that is not in the table at all.
    EXPECT_EQ(manager.GetClassObject(CLSID_Plain, IID_IClassFactory, factory.ReceiveVoid()), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(manager.GetClassObject(CLSID_Unknown, IID_IClassFactory, factory.ReceiveVoid()),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory.Get(), nullptr);

    ComPtr<IUnknown> object;
    ASSERT_EQ(manager.GetClassObject(CLSID_Dispatch, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
    // A CLASS_DISPATCH class does have a class object, but creating through it fails even though
    // CreateSample would deliver an object.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, object.ReceiveVoid()), E_UNEXPECTED);
    ASSERT_EQ(manager.GetClassObject(CLSID_Empty, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
    // The create function returned null, which the factory reports with the same code.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, object.ReceiveVoid()), E_UNEXPECTED);

    ASSERT_EQ(manager.GetClassObject(CLSID_Sample, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
    ComPtr<IUnknown> outer;
    ASSERT_EQ(factory->QueryInterface(IID_IUnknown, outer.ReceiveVoid()), S_OK);
    // The factory itself serves as the outer object, since any non-null IUnknown will do to ask
    // for aggregation. The count of zero below shows that no object is left over from the attempt.
    EXPECT_EQ(factory->CreateInstance(outer.Get(), IID_IUnknown, object.ReceiveVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(CSample::s_nAlive, 0);
    // An interface the object lacks: the new object goes at once.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPersistFile, object.ReceiveVoid()), E_NOINTERFACE);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(CSample::s_nAlive, 0);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, object.ReceiveVoid()), S_OK);
    EXPECT_EQ(CSample::s_nAlive, 1);
    // Drops the only reference, so the object is gone before TearDown counts.
    object.Reset();

    // The locks are measured against this value and not against zero, so the check does not depend
    // on what else is counted. Two locks and one unlock must leave one more than before.
    const LONG before = manager.m_nLockCount;
    factory->LockServer(TRUE);
    factory->LockServer(TRUE);
    factory->LockServer(FALSE);
    EXPECT_EQ(manager.m_nLockCount, before + 1);
    factory->LockServer(FALSE);

    manager.RevokeClassObjects();
    // The same id was answered with S_OK above, so the refusal comes from the revocation.
    EXPECT_EQ(manager.GetClassObject(CLSID_Sample, IID_IClassFactory, factory.ReceiveVoid()), CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(RegistrationTest, ALocalServerRegistersItsClassObjectsWithCOM)
{
    static const VelkClassEntry table[] = {
        {&CLSID_UImport, CreateSample, "UImport", CLASS_MULTIPLE},
        {&LIBID_ResImport, 0, "ResImport", 0},
    };
    // FALSE makes this a local server, whose class objects are registered with COM itself.
    // CoGetClassObject can then find them from within the same process, without RegisterServer
    // having been called.
    VelkCOMManager manager(GetModuleHandleW(nullptr), table, FALSE);
    ASSERT_TRUE(manager.RegisterClassObjects());
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(CoGetClassObject(CLSID_UImport, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory, factory.ReceiveVoid()),
              S_OK);
    factory.Reset();
    manager.RevokeClassObjects();
    // Only success is ruled out, because COM and not the manager picks the error code here.
    EXPECT_NE(CoGetClassObject(CLSID_UImport, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory, factory.ReceiveVoid()),
              S_OK);
}

} // namespace
} // namespace classlib_test
