// The build step inside the IDE's windows, on the real document manager,
// code windows, CodeScan control, Scanrep TypeLib and the system's type
// library loader: a changed open header it asks to save first, a shown one it
// edits in place, a library it cannot write (told as itself, not as an
// earlier failure), text not found that leaves no error information, the
// touched library's time, the ids an earlier library gave, and the library
// read back.
#include "LedgerInIde.h"

#include "ComExportWindows.h"

#include "clsOLEClasses.h"

#include "clsDocuments.h"
#include "frmOutput.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "ErrorInfo.h"
#include "TypeDescriptions.h"
#include "TypeLibraryFile.h"

#include <windows.h>

namespace cbuilder::comexport::testing {
namespace {

namespace fs = std::filesystem;
using velkast::com::ComPtr;
using velkast::documents::Documents;
using velkast::documents::frmDocument;

// Sets a folder's last-write time to so many hours from now.
bool SetFolderTime(const fs::path& path, int hoursFromNow)
{
    const HANDLE handle = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
    time.QuadPart += static_cast<LONGLONG>(hoursFromNow) * 36'000'000'000LL;
    const FILETIME stamp{time.LowPart, time.HighPart};
    const bool set = SetFileTime(handle, nullptr, nullptr, &stamp) != FALSE;
    CloseHandle(handle);
    return set;
}

class PassInIde : public LedgerInIdeTest {
protected:
    void SetUp() override
    {
        LedgerInIdeTest::SetUp();
        output.Load();
        OpenLedger();
    }
    void TearDown() override
    {
        output.Unload();
        LedgerInIdeTest::TearDown();
    }

    std::vector<std::wstring> OutputRows() { return RowTexts(output.lstView); }

    std::unique_ptr<clsOLEClasses> Gathered()
    {
        ComExportServices services;
        auto classes = std::make_unique<clsOLEClasses>(library, BuilderTypeTable(), services);
        classes->ExtractAllClasses(true);
        return classes;
    }


    velkast::shell::frmOutput output;
};

TEST_F(PassInIde, AChangedOpenHeaderIsAskedToBeSavedFirstAndNoLeavesItAlone)
{
    frmDocument& window = Open(folder / "Account.h");
    while (window.cmdFocus.Enabled())
        Wait(10);
    // The change keeps the lines where they are: the class tree follows the
    // window's text, the declarations are read from the file.
    Type(window, L"// ");
    const std::string shown = EditorText(window);
    {
        velkast::testing::DialogResponder responder(L"", IDNO);
        RunPass();
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text,
                  L"Must save file before proceeding\r\nSave " + (folder / "Account.h").wstring() + L" ?");
    }
    EXPECT_EQ(FileText(folder / "Account.h"), DataText("ledger/Account.h"));
    EXPECT_EQ(EditorText(window), shown);
    EXPECT_TRUE(window.Editor().Dirty());
    EXPECT_EQ(FileText(folder / "Account.cpp"), DataText("ledger-built/Account.cpp"));
    EXPECT_EQ(FileText(folder / "Clerk.h"), DataText("ledger-built/Clerk.h"));

    // Yes saves the programmer's text, and the block goes into it.
    velkast::testing::DialogResponder responder(L"", IDYES);
    Gathered()->TouchTLBFile();
    RunPass();
    const std::string header = FileText(folder / "Account.h");
    EXPECT_EQ(header.rfind("// // CAccount: an account", 0), 0u) << header;
    EXPECT_NE(header.find("\tMAKE_DUAL_INTERFACE(CAccount,Account)\r\n"), std::string::npos);
}

TEST_F(PassInIde, AShownHeaderIsEditedInItsWindowAndTheCaretPutBack)
{
    frmDocument& window = Open(folder / "Clerk.h");
    // A window just opened puts its caret in place on its focus timer.
    while (window.cmdFocus.Enabled())
        Wait(10);
    window.Editor().Put(L"LineNum", 2L);
    window.Editor().Put(L"Col", 5L);
    RunPass();
    EXPECT_EQ(FileText(folder / "Clerk.h"), DataText("ledger-built/Clerk.h"));
    EXPECT_FALSE(window.Editor().Dirty());
    EXPECT_EQ(window.LineNum(), 2);
    long column = 0;
    window.Editor().Get(L"Col").ToLong(column);
    EXPECT_EQ(column, 5);
    EXPECT_EQ(Documents().FindDocument((folder / "Clerk.h").wstring()), &window) << "the window stays";
}

TEST_F(PassInIde, ALibraryThatCannotBeWrittenShowsTheErrorBoxAndAbortLeavesTheStep)
{
    // In the library's place a folder, older than the sources, that the
    // writer cannot replace (the tests run as root, whom no file refuses).
    fs::create_directories(folder / "ledger.tlb");
    ASSERT_TRUE(SetFolderTime(folder / "ledger.tlb", -48));
    // An earlier failure's description that nobody asked for, left on the
    // thread: the box tells this failure, not that one.
    velkast::com::ReportError(IID_NULL, L"Earlier", L"A failure nobody asked about.");
    velkast::testing::DialogResponder responder(L"", IDABORT);
    RunPass();
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].title, L"Unexpected Error");
    const std::wstring told = L"Error #-2147316574 (TypeLib.EndLib failed) in clsOLEClasses, MakeTextRepresentations, "
                              L"line 6.";
    EXPECT_EQ(responder.Boxes()[0].text.substr(0, told.size()), told) << responder.Boxes()[0].text;
    const std::vector<std::wstring> rows = OutputRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], L"Updating 5 COM classes");
    EXPECT_EQ(rows.back(), L"ERROR: Error generating TLB file!");
    EXPECT_EQ(FileText(folder / "Ledger.cpp"), DataText("ledger/Ledger.cpp")) << "the step was left";
    EXPECT_EQ(resourceTouches, 1) << "the project keeps the ids the sources hold";
}

TEST_F(PassInIde, TextThatIsNotFoundLeavesNoErrorInformationBehind)
{
    library.file->Load(Name("Memo.h"));
    bool changed = true;
    EXPECT_FALSE(library.file->Replace("no such text", "other text", changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(library.file->GetLineContaining("no such text"), std::nullopt);
    EXPECT_FALSE(library.file->ReplaceArea("no such start", "no such end", "other text"));
    ComPtr<IErrorInfo> left;
    EXPECT_EQ(GetErrorInfo(0, left.Receive()), S_FALSE) << "the thread holds no error information";
}

TEST_F(PassInIde, ATouchedLibraryReadsAsTheEarliestTimeTheFileSystemKeepsAndEveryClassIsOutOfDate)
{
    RunPass();
    EXPECT_EQ(Gathered()->UpdateCount(), 0);
    Gathered()->TouchTLBFile();
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW((folder / "ledger.tlb").c_str(), GetFileExInfoStandard, &data));
    SYSTEMTIME written{};
    ASSERT_TRUE(FileTimeToSystemTime(&data.ftLastWriteTime, &written));
    // The 100-ns count 5000 lies before what ext4 keeps under Wine, which
    // stores its earliest second instead.
    EXPECT_EQ((std::vector<int>{written.wYear, written.wMonth, written.wDay, written.wHour, written.wMinute,
                                written.wSecond}),
              (std::vector<int>{1901, 12, 13, 20, 45, 52}));
    EXPECT_EQ(Gathered()->UpdateCount(), 5);
}

TEST_F(PassInIde, IdsTheEarlierLibraryGaveAreKept)
{
    RunPass();
    const std::int32_t balance = IdOf("CAccount", "Balance");
    const std::int32_t changed = IdOf("CAccount", "Changed");
    EXPECT_EQ(balance, 0x60020000);
    const std::string header = FileText(folder / "Account.h");
    // A project that lost them, and another member that took the first free id.
    std::unique_ptr<ClassObject> cls = library.projectTree->files().FindClass("CAccount", FILETYPE_DEFINITION);
    for (std::int32_t index = 1; index <= cls->CountFunc(); ++index) {
        const MemberItem item = cls->func(index);
        if (item.Name == "Balance" || item.Name == "Changed")
            cls->SetFuncUserId(item.KeyVal, -1);
        if (item.Name == "Double")
            cls->SetFuncUserId(item.KeyVal, 0x60020000);
    }
    Gathered()->TouchTLBFile();
    RunPass();
    EXPECT_EQ(IdOf("CAccount", "Balance"), balance);
    EXPECT_EQ(IdOf("CAccount", "Changed"), changed);
    const std::string rewritten = FileText(folder / "Account.h");
    EXPECT_NE(rewritten.find("\t\tDISPID_Balance = 0x60020000,\r\n"), std::string::npos);
    EXPECT_NE(rewritten.find("\t\tDISPID_Double = 0x60020000,\r\n"), std::string::npos);
    EXPECT_NE(header, rewritten);
}

// A type description of the library by its name.
ComPtr<ITypeInfo> TypeNamed(const velkast::com::TypeLibraryFile& library, const std::wstring& name)
{
    for (long index = 0; index < library.TypeInfoCount(); ++index) {
        ComPtr<ITypeInfo> info = library.TypeInfo(index);
        if (info && velkast::com::TypeNameOf(*info.Get()) == name)
            return info;
    }
    return {};
}

// A function of a type description by its name and invoke kind.
struct FunctionFacts {
    MEMBERID id = 0;
    VARTYPE returned = 0;
    std::vector<std::pair<VARTYPE, USHORT>> parameters;  // the type (a pointer's pointee with VT_BYREF), the flags
};

FunctionFacts FactsOf(ITypeInfo& info, const std::wstring& name, INVOKEKIND kind)
{
    const auto attributes = velkast::com::TypeAttributesOf(info);
    for (UINT index = 0; attributes && index < attributes->cFuncs; ++index) {
        const auto function = velkast::com::FunctionDescriptionOf(info, index);
        const std::optional<velkast::com::TypeLibraryMember> member = velkast::com::MemberOf(info, index);
        if (!function || !member || member->name != name || function->invkind != kind)
            continue;
        FunctionFacts facts{function->memid, function->elemdescFunc.tdesc.vt, {}};
        for (SHORT i = 0; i < function->cParams; ++i) {
            const TYPEDESC& type = function->lprgelemdescParam[i].tdesc;
            const VARTYPE vt = type.vt == VT_PTR ? static_cast<VARTYPE>(type.lptdesc->vt | VT_BYREF) : type.vt;
            facts.parameters.push_back({vt, function->lprgelemdescParam[i].paramdesc.wParamFlags});
        }
        return facts;
    }
    return {};
}

TEST_F(PassInIde, TheLibraryReadsBackWithItsInterfacesCoclassesTypesFlagsAndIds)
{
    RunPass();
    std::unique_ptr<velkast::com::TypeLibraryFile> library =
        velkast::com::TypeLibraryFile::Open((folder / "ledger.tlb").wstring());
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Name(), L"ledger");
    EXPECT_EQ(library->Guid(), L"{F9ACA4BF-C863-44FD-B654-A089F268DA82}");

    ComPtr<ITypeInfo> dispatchView = TypeNamed(*library, L"IAccount");
    ASSERT_TRUE(dispatchView);
    // The dual interface's own view, with its functions as the vtable has them.
    HREFTYPE interfaceView = 0;
    ComPtr<ITypeInfo> account;
    ASSERT_EQ(dispatchView->GetRefTypeOfImplType(-1, &interfaceView), S_OK);
    ASSERT_EQ(dispatchView->GetRefTypeInfo(interfaceView, account.Receive()), S_OK);
    ComPtr<ITypeInfo> events = TypeNamed(*library, L"DAccount_events");
    ComPtr<ITypeInfo> coclass = TypeNamed(*library, L"Account");
    ASSERT_TRUE(events && coclass);
    EXPECT_EQ(velkast::com::TypeGuidOf(*account.Get()), L"{8DE746C9-2D31-49F8-87BD-D32AB8E8B4A2}");
    EXPECT_EQ(velkast::com::TypeKindOf(*account.Get()), TKIND_INTERFACE);
    EXPECT_EQ(velkast::com::TypeGuidOf(*events.Get()), L"{17376FB9-D4C4-4019-8AC9-5C5A72A06017}");
    EXPECT_EQ(velkast::com::TypeKindOf(*events.Get()), TKIND_DISPATCH);
    EXPECT_EQ(velkast::com::TypeKindOf(*coclass.Get()), TKIND_COCLASS);
    {
        const auto attributes = velkast::com::TypeAttributesOf(*account.Get());
        EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
        const auto classAttributes = velkast::com::TypeAttributesOf(*coclass.Get());
        EXPECT_TRUE(classAttributes->wTypeFlags & TYPEFLAG_FCANCREATE);
        EXPECT_EQ(classAttributes->cImplTypes, 2);
        INT first = 0, second = 0;
        coclass->GetImplTypeFlags(0, &first);
        coclass->GetImplTypeFlags(1, &second);
        EXPECT_EQ(first, IMPLTYPEFLAG_FDEFAULT);
        EXPECT_EQ(second, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    }
    // Classes without events have no event interface.
    EXPECT_TRUE(TypeNamed(*library, L"IClerk"));
    EXPECT_FALSE(TypeNamed(*library, L"DClerk_events"));

    // A property's get and put have one id; an out pointer after an HRESULT is
    // the return value, one named "out" in and out.
    const FunctionFacts ownerGet = FactsOf(*account.Get(), L"Owner", INVOKE_PROPERTYGET);
    const FunctionFacts ownerPut = FactsOf(*account.Get(), L"Owner", INVOKE_PROPERTYPUT);
    EXPECT_EQ(ownerGet.id, 1);
    EXPECT_EQ(ownerPut.id, 1);
    EXPECT_EQ(ownerGet.parameters, (std::vector<std::pair<VARTYPE, USHORT>>{{VT_BSTR | VT_BYREF, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}));
    EXPECT_EQ(ownerPut.parameters, (std::vector<std::pair<VARTYPE, USHORT>>{{VT_BSTR, PARAMFLAG_FIN}}));
    const FunctionFacts balanceGet = FactsOf(*account.Get(), L"Balance", INVOKE_PROPERTYGET);
    EXPECT_EQ(balanceGet.id, 0x60020000);
    EXPECT_EQ(FactsOf(*account.Get(), L"Balance", INVOKE_PROPERTYPUT).id, 0x60020000);
    EXPECT_EQ(FactsOf(*account.Get(), L"Partner", INVOKE_PROPERTYPUTREF).id, 0x60020001);
    const FunctionFacts withdraw = FactsOf(*account.Get(), L"Withdraw", INVOKE_FUNC);
    EXPECT_EQ(withdraw.id, 16);
    EXPECT_EQ(withdraw.parameters, (std::vector<std::pair<VARTYPE, USHORT>>{
                                       {VT_I4, PARAMFLAG_FIN}, {VT_I4 | VT_BYREF, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}));
    const FunctionFacts doubled = FactsOf(*account.Get(), L"Double", INVOKE_FUNC);
    EXPECT_EQ(doubled.returned, VT_VOID);
    EXPECT_EQ(doubled.parameters,
              (std::vector<std::pair<VARTYPE, USHORT>>{{VT_I4 | VT_BYREF, PARAMFLAG_FIN | PARAMFLAG_FOUT}}));
    EXPECT_EQ(FactsOf(*account.Get(), L"Interest", INVOKE_FUNC).parameters,
              (std::vector<std::pair<VARTYPE, USHORT>>{{VT_I2, PARAMFLAG_FIN}, {VT_R4, PARAMFLAG_FIN}}));
    EXPECT_EQ(FactsOf(*account.Get(), L"Fee", INVOKE_FUNC).returned, VT_CY);
    EXPECT_EQ(FactsOf(*account.Get(), L"Opened", INVOKE_FUNC).returned, VT_DATE);
    EXPECT_EQ(FactsOf(*account.Get(), L"Close", INVOKE_FUNC).parameters,
              (std::vector<std::pair<VARTYPE, USHORT>>{{VT_BOOL, PARAMFLAG_FIN}}));
    const FunctionFacts changed = FactsOf(*events.Get(), L"Changed", INVOKE_FUNC);
    EXPECT_EQ(changed.id, 0x60020009) << "the first free id after the members'";
    EXPECT_EQ(changed.parameters, (std::vector<std::pair<VARTYPE, USHORT>>{
                                      {VT_I4, PARAMFLAG_FIN}, {VT_BSTR, PARAMFLAG_FIN}, {VT_I4 | VT_BYREF, PARAMFLAG_FIN}}));
    EXPECT_EQ(FactsOf(*events.Get(), L"Closed", INVOKE_FUNC).id, 0x20);
}

} // namespace
} // namespace cbuilder::comexport::testing
