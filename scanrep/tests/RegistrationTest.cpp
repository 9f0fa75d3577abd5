// regsvr32 writes exactly Scanrep's registry entries and removes them again.
#include "ScanrepFixture.h"

#include "Programs.h"
#include "RegistryReader.h"

#include <windows.h>

using velkast::testing::ClassesRootKeyExists;
using velkast::testing::ReadClassesRootValue;

namespace {

// Compared as text, so braces and capital letters must be exactly as the registry holds them.
const wchar_t scanrepLibId[] = L"{D4B6BB34-E2AA-11D1-A9A7-4C4731000000}";

// One row is what registration should write for one class. The stem is the version-independent
// ProgID; the tests add ".1" for the versioned one.
struct ClassEntries {
    const wchar_t* clsid;
    const wchar_t* progIdStem;
    const wchar_t* description;
    // The open-file dialog's class also names its CLSID under the
    // version-independent ProgID and its type library under its CLSID.
    bool withClassIdAndTypeLib = false;
};

const ClassEntries scanrepClasses[] = {
    {L"{D4B6BB45-E2AA-11D1-A9A7-4C4731000000}", L"File.File", L"File Class"},
    {L"{53C49D15-E463-11D1-A9A7-4C4731000000}", L"BinaryFile.BinaryFile", L"BinaryFile Class"},
    {L"{01BB1BE5-171D-11D2-A9D5-C6A10A000000}", L"TypeLib.TypeLib", L"TypeLib Class"},
    {L"{969F9C34-8BBE-11D2-AA08-289C15000000}", L"TextIndex.TextIndex", L"TextIndex Class"},
    {L"{0254D991-740D-11D3-BF7C-0008C724300C}", L"Scanrep.CDlg", L"CDlg Class", true},
};

// The registry may spell the server's path differently from the build setting, so both are
// resolved to full paths and compared without regard to case.
bool SamePath(const std::wstring& left, const std::wstring& right)
{
    wchar_t leftFull[MAX_PATH], rightFull[MAX_PATH];
    GetFullPathNameW(left.c_str(), MAX_PATH, leftFull, nullptr);
    GetFullPathNameW(right.c_str(), MAX_PATH, rightFull, nullptr);
    return lstrcmpiW(leftFull, rightFull) == 0;
}

} // namespace

// The entries must lead from one to the next: File.File names File.File.1 as CurVer, that names
// the CLSID, and the CLSID key names both ProgIDs again.
TEST_F(ScanrepTest, RegistersEveryClassAndItsTypeLibrary)
{
    for (const ClassEntries& entry : scanrepClasses) {
        SCOPED_TRACE(entry.progIdStem);
        const std::wstring stem = entry.progIdStem;
        const std::wstring versioned = stem + L".1";
        const std::wstring classKey = std::wstring(L"CLSID\\") + entry.clsid;

        EXPECT_EQ(ReadClassesRootValue(versioned), entry.description);
        EXPECT_EQ(ReadClassesRootValue(versioned + L"\\CLSID"), entry.clsid);
        EXPECT_EQ(ReadClassesRootValue(stem), entry.description);
        EXPECT_EQ(ReadClassesRootValue(stem + L"\\CurVer"), versioned);
        // The absence of the two extra entries is checked as well, so a class that starts writing
        // them fails until its row says so.
        if (entry.withClassIdAndTypeLib)
            EXPECT_EQ(ReadClassesRootValue(stem + L"\\CLSID"), entry.clsid);
        else
            EXPECT_FALSE(ClassesRootKeyExists(stem + L"\\CLSID"));
        EXPECT_EQ(ReadClassesRootValue(classKey), entry.description);
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\ProgID"), versioned);
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\VersionIndependentProgID"), stem);
        EXPECT_TRUE(ClassesRootKeyExists(classKey + L"\\Programmable"));
        EXPECT_TRUE(SamePath(ReadClassesRootValue(classKey + L"\\InprocServer32"), scanrepPath));
        EXPECT_EQ(ReadClassesRootValue(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
        if (entry.withClassIdAndTypeLib)
            EXPECT_EQ(ReadClassesRootValue(classKey + L"\\TypeLib"), scanrepLibId);
        else
            EXPECT_FALSE(ClassesRootKeyExists(classKey + L"\\TypeLib"));
    }
    const std::wstring typeLibKey = std::wstring(L"TypeLib\\") + scanrepLibId + L"\\1.0";
    EXPECT_EQ(ReadClassesRootValue(typeLibKey), L"Scanrep 1.0 Type Library");
}

// This test changes the registration that other tests depend on. The checks in the middle are
// EXPECTs, so a failed one still lets control reach the registration at the end; an ASSERT there
// would leave the classes unregistered.
TEST_F(ScanrepTest, UnregistrationRemovesTheClassesAndKeepsTheRest)
{
    ASSERT_EQ(velkast::testing::UnregisterServer(scanrepPath), 0);
    for (const ClassEntries& entry : scanrepClasses) {
        SCOPED_TRACE(entry.progIdStem);
        EXPECT_FALSE(ClassesRootKeyExists(entry.progIdStem));
        EXPECT_FALSE(ClassesRootKeyExists(std::wstring(entry.progIdStem) + L".1"));
        EXPECT_FALSE(ClassesRootKeyExists(std::wstring(L"CLSID\\") + entry.clsid));
    }
    // The CLSID key is shared by the classes of the whole system and must survive. The type
    // library's key stays too, though the classes that belong to it are gone.
    EXPECT_TRUE(ClassesRootKeyExists(L"CLSID"));
    EXPECT_TRUE(ClassesRootKeyExists(std::wstring(L"TypeLib\\") + scanrepLibId));

    // Leave the server registered for the tests that follow.
    ASSERT_EQ(velkast::testing::RegisterServer(scanrepPath), 0);
    EXPECT_TRUE(ClassesRootKeyExists(L"File.File"));
}

TEST_F(ScanrepTest, AnswersOnlyForItsOwnClassesAndUnloadsWhenNoObjectLives)
{
    // Loading a path that COM also loads in this process gives the same module, so the functions
    // fetched here see the objects that Create makes.
    HMODULE server = LoadLibraryW(scanrepPath.c_str());
    ASSERT_NE(server, nullptr);
    using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
    using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    // The step through void* avoids the warning that some compilers give for a direct cast between
    // unlike function types.
    auto canUnloadNow = reinterpret_cast<CanUnloadNow>(reinterpret_cast<void*>(GetProcAddress(server, "DllCanUnloadNow")));
    auto getClassObject = reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(GetProcAddress(server, "DllGetClassObject")));
    ASSERT_TRUE(canUnloadNow && getClassObject);

    void* factory = nullptr;
    // An interface's identifier stands in as a CLSID that the server does not implement. The out
    // pointer must still be null after the refusal.
    EXPECT_EQ(getClassObject(IID_IDispatch, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);

    // This starting point holds if no object from an earlier test is still alive, so a leak
    // elsewhere in the program can show up here.
    EXPECT_EQ(canUnloadNow(), S_OK);
    {
        // The inner scope releases the object at its closing brace, before the server is asked
        // again.
        velkast::com::DispatchDriver file = Create(L"File.File");
        EXPECT_EQ(canUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(canUnloadNow(), S_OK);
    // Gives back the one reference that LoadLibraryW took above.
    FreeLibrary(server);
}
