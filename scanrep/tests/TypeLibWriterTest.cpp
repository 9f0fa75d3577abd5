// TypeLib as the builder drives it, through the dual interface ITLib (its
// members take ANSI strings, which automation cannot pass): a library
// written with it reloads with the system's LoadTypeLib and describes what
// was written; and IsGUIDEqual compares the two forms of GUID text.
#include "ClientValues.h"
#include "ScanrepFixture.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "scanrep.h"

using velkast::com::AnsiFromWide;
using velkast::com::Bstr;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

constexpr long hresultType = VT_HRESULT;
// Added to a type to ask for a pointer to it: VT_I4 + 0x100 reads back from the saved library as
// VT_PTR to VT_I4.
constexpr long pointerTo = 0x100;

// The writer keeps its state between calls: the library, interface and method being built are the
// ones opened last, so the tests depend on call order. The helpers turn C++ strings into the
// writable char pointers that ITLib takes.
class TypeLibWriter : public ScanrepTest {
protected:
    void SetUp() override
    {
        DispatchDriver driver = Create(L"TypeLib.TypeLib");
        ASSERT_TRUE(driver.Object());
        // The driver ends with this function, and the reference taken here keeps the object alive
        // for the test.
        ASSERT_EQ(driver.Object()->QueryInterface(IID_ITLib, writer_.ReceiveVoid()), S_OK);
    }

    // A new GUID in C-initialiser form, as File.CreateNewIID makes it.
    static std::string NewGuidText()
    {
        DispatchDriver file = Create(L"File.File");
        Variant text;
        EXPECT_EQ(file.Call(L"CreateNewIID", {}, &text), S_OK);
        return AnsiFromWide(TextOf(text));
    }

    // Points into the string itself, so the string must outlive the call. The non-const reference
    // refuses temporaries, which is why the tests name each string they pass.
    static char* Ansi(std::string& text) { return text.data(); }

    // Taken by value so that literals and temporaries become local strings that Ansi can accept.
    long IsGUIDEqual(std::string registryGuid, std::string initializerGuid)
    {
        // Neither of the expected answers 0 and 1, so a call that stores nothing is noticed.
        long result = -1;
        EXPECT_EQ(writer_->IsGUIDEqual(Ansi(registryGuid), Ansi(initializerGuid), &result), S_OK);
        return result;
    }

    ComPtr<ITLib> writer_;
};

// The GUIDs of the written library in both forms, with blanks and without.
const char libraryGuidText[] = "{ 0x6b1e1c01, 0x1d2a, 0x4f00, { 0x80, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7} }";
const char interfaceGuidText[] = "{0x6b1e1c02,0x1d2a,0x4f00,{0x80,0x1,0x2,0x3,0x4,0x5,0x6,0x7}}";
const char eventsGuidText[] = "{ 0x6b1e1c03, 0x1d2a, 0x4f00, { 0x80, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7} }";
const char classGuidText[] = "{ 0x6b1e1c04, 0x1d2a, 0x4f00, { 0x80, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7} }";
// The same four identifiers as structures, for looking up the types after reloading. A change to
// one of the texts above must be made here as well, or the look-up fails.
const GUID libraryId = {0x6b1e1c01, 0x1d2a, 0x4f00, {0x80, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7}};
const GUID interfaceId = {0x6b1e1c02, 0x1d2a, 0x4f00, {0x80, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7}};
const GUID eventsId = {0x6b1e1c03, 0x1d2a, 0x4f00, {0x80, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7}};
const GUID classId = {0x6b1e1c04, 0x1d2a, 0x4f00, {0x80, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7}};

// MEMBERID_NIL asks for the name of the type itself and not of a member. The Bstr owns the
// returned string and frees it once it has been copied.
std::wstring NameOf(ITypeInfo* typeInfo)
{
    Bstr name;
    typeInfo->GetDocumentation(MEMBERID_NIL, name.Receive(), nullptr, nullptr, nullptr);
    return std::wstring(name.View());
}

// GetNames puts the member's own name first and its parameters' names after it. With room for 8
// names, a function of more than seven parameters would be cut short. Each string belongs to the
// caller, so Attach takes it over and frees it after the copy.
std::vector<std::wstring> NamesOf(ITypeInfo* typeInfo, MEMBERID member)
{
    BSTR names[8] = {};
    UINT count = 0;
    typeInfo->GetNames(member, names, 8, &count);
    std::vector<std::wstring> result;
    for (UINT i = 0; i < count; ++i)
        result.push_back(Bstr::Attach(names[i]).View().data());
    return result;
}

// The vtable half of a dual interface, whichever half the library hands out.
ComPtr<ITypeInfo> InterfaceHalf(ITypeInfo* typeInfo)
{
    TYPEATTR* attributes = nullptr;
    typeInfo->GetTypeAttr(&attributes);
    // Copied out because the attributes are no longer valid after ReleaseTypeAttr.
    const TYPEKIND kind = attributes->typekind;
    typeInfo->ReleaseTypeAttr(attributes);
    if (kind == TKIND_INTERFACE)
        return ComPtr<ITypeInfo>(typeInfo);
    // A dual interface has two descriptions, and the index -1 leads from the dispatch half to its
    // vtable partner. If there is none, the result stays null, so callers must check it.
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> half;
    if (SUCCEEDED(typeInfo->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference)))
        typeInfo->GetRefTypeInfo(reference, half.Receive());
    return half;
}

} // namespace

// The calls nest: Create, then each interface with its methods and their parameters, then the
// class, and EndLib to save. What follows looks at the reloaded file and no longer at the writer,
// so it shows what really reached the disk.
TEST_F(TypeLibWriter, WritesALibraryThatReloadsAsWritten)
{
    std::string path = AnsiFromWide(TemporaryPath(L"widget.tlb"));
    std::string libraryGuid = libraryGuidText, interfaceGuid = interfaceGuidText,
                eventsGuid = eventsGuidText, classGuid = classGuidText;
    std::string name = "WidgetLib", widget = "Widget", events = "WidgetEvents";
    std::string move = "Move", x = "x", result = "result", caption = "Caption", value = "value",
                newValue = "newValue", moved = "Moved";

    ASSERT_EQ(writer_->Create(Ansi(path), Ansi(name), Ansi(libraryGuid)), S_OK);
    // Names are passed bare and the writer adds the prefix: "Widget" reads back as IWidget and
    // "WidgetEvents" as DWidgetEvents. The class can therefore be called "Widget" without a clash.
    ASSERT_EQ(writer_->BeginInterface(Ansi(widget), Ansi(interfaceGuid), 1, 1), S_OK);
    // The third argument is the number of parameters and the last is the member's identifier,
    // which reads back as memid. Parameter indexes run from 0, so with two of them index 2 is
    // refused by AddParam and by SetParamType.
    EXPECT_EQ(writer_->BeginMethod(Ansi(move), hresultType, 2, 28, 1), S_OK);
    // No SetParamType call follows for x, yet it must read back as PARAMFLAG_FIN.
    EXPECT_EQ(writer_->AddParam(0, Ansi(x), VT_I4, 0), S_OK);
    EXPECT_EQ(writer_->AddParam(1, Ansi(result), VT_I4 + pointerTo, 1), S_OK);
    EXPECT_EQ(writer_->AddParam(2, Ansi(x), VT_I4, 0), E_FAIL);
    EXPECT_EQ(writer_->SetParamType(1, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL), S_OK);
    EXPECT_EQ(writer_->SetParamType(2, PARAMFLAG_FIN), E_FAIL);
    // The argument is the function's index within its interface: 0, 1 and 2 here, and 0 again for
    // the event interface. The same indexes serve GetFuncDesc on the vtable half below.
    EXPECT_EQ(writer_->EndMethod(0), S_OK);
    EXPECT_EQ(writer_->BeginMethod(Ansi(caption), hresultType, 1, 36, 2), S_OK);
    // Makes the method a property read; without such a call a method reads back as INVOKE_FUNC, as
    // Move does. The read and the write share the name Caption and the identifier 2 and differ in
    // this kind alone.
    EXPECT_EQ(writer_->SetMethodType(INVOKE_PROPERTYGET), S_OK);
    EXPECT_EQ(writer_->AddParam(0, Ansi(value), VT_BSTR + pointerTo, 1), S_OK);
    EXPECT_EQ(writer_->SetParamType(0, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL), S_OK);
    EXPECT_EQ(writer_->EndMethod(1), S_OK);
    EXPECT_EQ(writer_->BeginMethod(Ansi(caption), hresultType, 1, 44, 2), S_OK);
    EXPECT_EQ(writer_->SetMethodType(INVOKE_PROPERTYPUT), S_OK);
    EXPECT_EQ(writer_->AddParam(0, Ansi(newValue), VT_BSTR, 0), S_OK);
    // A property write's parameter goes unnamed, or naming would fail here.
    EXPECT_EQ(writer_->EndMethod(2), S_OK);
    EXPECT_EQ(writer_->EndInterface(), S_OK);
    ASSERT_EQ(writer_->BeginDISPInterface(Ansi(events), Ansi(eventsGuid), 1, 0), S_OK);
    EXPECT_EQ(writer_->BeginMethod(Ansi(moved), VT_VOID, 1, -1, 1), S_OK);
    EXPECT_EQ(writer_->AddParam(0, Ansi(x), VT_I4, 0), S_OK);
    EXPECT_EQ(writer_->EndMethod(0), S_OK);
    EXPECT_EQ(writer_->EndInterface(), S_OK);
    // No interface is named here: the writer links the class to the two interfaces written before
    // it, as the implemented types read at the end of the test show.
    EXPECT_EQ(writer_->EndCoClass(Ansi(widget), Ansi(classGuid)), S_OK);
    ASSERT_EQ(writer_->EndLib(), S_OK);

    ComPtr<ITypeLib> reloaded;
    // REGKIND_NONE loads the library without registering it, so the test leaves the registry
    // alone.
    ASSERT_EQ(LoadTypeLibEx(TemporaryPath(L"widget.tlb").c_str(), REGKIND_NONE, reloaded.Receive()), S_OK);
    TLIBATTR* libraryAttributes = nullptr;
    ASSERT_EQ(reloaded->GetLibAttr(&libraryAttributes), S_OK);
    EXPECT_EQ(libraryAttributes->guid, libraryId);
    EXPECT_EQ(libraryAttributes->syskind, SYS_WIN64);
    // Create is given no version, so 1.0 is the writer's own choice.
    EXPECT_EQ(libraryAttributes->wMajorVerNum, 1);
    EXPECT_EQ(libraryAttributes->wMinorVerNum, 0);
    reloaded->ReleaseTLibAttr(libraryAttributes);
    Bstr libraryName, libraryDoc;
    // The index -1 asks about the library itself. Its description is the name with " Type Library"
    // added.
    reloaded->GetDocumentation(-1, libraryName.Receive(), libraryDoc.Receive(), nullptr, nullptr);
    EXPECT_EQ(libraryName.View(), L"WidgetLib");
    EXPECT_EQ(libraryDoc.View(), L"WidgetLib Type Library");
    // IWidget, DWidgetEvents and Widget: the dual interface counts once although it has two
    // halves.
    ASSERT_EQ(reloaded->GetTypeInfoCount(), 3u);

    // The dual interface, derived from IDispatch.
    ComPtr<ITypeInfo> dual;
    ASSERT_EQ(reloaded->GetTypeInfoOfGuid(interfaceId, dual.Receive()), S_OK);
    EXPECT_EQ(NameOf(dual.Get()), L"IWidget");
    // The look-up may hand out either half, and function counts and indexes differ between them.
    // The checks below hold for the vtable half.
    ComPtr<ITypeInfo> vtableHalf = InterfaceHalf(dual.Get());
    ASSERT_TRUE(vtableHalf);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(vtableHalf->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
    const WORD dualFlags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FHIDDEN;
    // Masked, so that further flags on the type do not fail the test.
    EXPECT_EQ(attributes->wTypeFlags & dualFlags, dualFlags);
    // Move and the two Caption functions. The vtable half does not count what it inherits from
    // IDispatch, unlike the event interface below.
    EXPECT_EQ(attributes->cFuncs, 3);
    vtableHalf->ReleaseTypeAttr(attributes);
    HREFTYPE baseReference = 0;
    // For an interface, the implemented type at index 0 is its base.
    ASSERT_EQ(vtableHalf->GetRefTypeOfImplType(0, &baseReference), S_OK);
    ComPtr<ITypeInfo> base;
    ASSERT_EQ(vtableHalf->GetRefTypeInfo(baseReference, base.Receive()), S_OK);
    EXPECT_EQ(NameOf(base.Get()), L"IDispatch");

    FUNCDESC* function = nullptr;
    ASSERT_EQ(vtableHalf->GetFuncDesc(0, &function), S_OK);
    EXPECT_EQ(function->memid, 1);
    EXPECT_EQ(function->invkind, INVOKE_FUNC);
    EXPECT_EQ(function->funckind, FUNC_PUREVIRTUAL);
    EXPECT_EQ(function->callconv, CC_STDCALL);
    EXPECT_EQ(function->elemdescFunc.tdesc.vt, VT_HRESULT);
    ASSERT_EQ(function->cParams, 2);
    EXPECT_EQ(function->lprgelemdescParam[0].tdesc.vt, VT_I4);
    EXPECT_EQ(function->lprgelemdescParam[0].paramdesc.wParamFlags, PARAMFLAG_FIN);
    EXPECT_EQ(function->lprgelemdescParam[1].tdesc.vt, VT_PTR);
    EXPECT_EQ(function->lprgelemdescParam[1].tdesc.lptdesc->vt, VT_I4);
    EXPECT_EQ(function->lprgelemdescParam[1].paramdesc.wParamFlags, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);
    // The description belongs to the type info and must go back to the same one before the pointer
    // is used for the next function.
    vtableHalf->ReleaseFuncDesc(function);
    // Looked up by the identifier 1 and not by index; the parameter names follow the method's.
    EXPECT_EQ(NamesOf(vtableHalf.Get(), 1), (std::vector<std::wstring>{L"Move", L"x", L"result"}));

    ASSERT_EQ(vtableHalf->GetFuncDesc(1, &function), S_OK);
    EXPECT_EQ(function->invkind, INVOKE_PROPERTYGET);
    EXPECT_EQ(function->memid, 2);
    ASSERT_EQ(function->cParams, 1);
    EXPECT_EQ(function->lprgelemdescParam[0].tdesc.vt, VT_PTR);
    EXPECT_EQ(function->lprgelemdescParam[0].tdesc.lptdesc->vt, VT_BSTR);
    vtableHalf->ReleaseFuncDesc(function);
    ASSERT_EQ(vtableHalf->GetFuncDesc(2, &function), S_OK);
    EXPECT_EQ(function->invkind, INVOKE_PROPERTYPUT);
    EXPECT_EQ(function->memid, 2);
    // A property write takes the string itself, where the read above has a pointer to one.
    EXPECT_EQ(function->lprgelemdescParam[0].tdesc.vt, VT_BSTR);
    vtableHalf->ReleaseFuncDesc(function);

    // The event interface: a plain dispatch interface.
    ComPtr<ITypeInfo> eventsInfo;
    ASSERT_EQ(reloaded->GetTypeInfoOfGuid(eventsId, eventsInfo.Receive()), S_OK);
    EXPECT_EQ(NameOf(eventsInfo.Get()), L"DWidgetEvents");
    ASSERT_EQ(eventsInfo->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
    // TKIND_DISPATCH alone would not tell the two apart, as a dual interface's dispatch half has
    // that kind too; the missing flag does.
    EXPECT_EQ(attributes->wTypeFlags & TYPEFLAG_FDUAL, 0);
    // Its functions follow the seven that it has from IUnknown and IDispatch.
    EXPECT_EQ(attributes->cFuncs, 8);
    eventsInfo->ReleaseTypeAttr(attributes);
    // Indexes 0 to 6 are the inherited functions, so the first one of its own, Moved, is at 7.
    ASSERT_EQ(eventsInfo->GetFuncDesc(7, &function), S_OK);
    EXPECT_EQ(function->memid, 1);
    EXPECT_EQ(function->funckind, FUNC_DISPATCH);
    EXPECT_EQ(function->elemdescFunc.tdesc.vt, VT_VOID);
    eventsInfo->ReleaseFuncDesc(function);
    EXPECT_EQ(NamesOf(eventsInfo.Get(), 1), (std::vector<std::wstring>{L"Moved", L"x"}));

    // The class: the dual interface as default, the events as default source.
    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(reloaded->GetTypeInfoOfGuid(classId, coclass.Receive()), S_OK);
    EXPECT_EQ(NameOf(coclass.Get()), L"Widget");
    ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
    EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FCANCREATE);
    EXPECT_EQ(attributes->cImplTypes, 2);
    coclass->ReleaseTypeAttr(attributes);
    const wchar_t* const implemented[] = {L"IWidget", L"DWidgetEvents"};
    // Compared in full and by position: the dual interface must come first, and the events must be
    // marked as a source or clients would take them for an interface that the class implements.
    const INT implementationFlags[] = {IMPLTYPEFLAG_FDEFAULT, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE};
    for (UINT i = 0; i < 2; ++i) {
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> implementation;
        ASSERT_EQ(coclass->GetRefTypeOfImplType(i, &reference), S_OK);
        ASSERT_EQ(coclass->GetRefTypeInfo(reference, implementation.Receive()), S_OK);
        EXPECT_EQ(NameOf(implementation.Get()), implemented[i]);
        INT flags = 0;
        EXPECT_EQ(coclass->GetImplTypeFlags(i, &flags), S_OK);
        EXPECT_EQ(flags, implementationFlags[i]);
    }
}

// No Create comes first, so there is nothing to add to. The calls that begin something, AddParam
// and EndMethod fail, while EndInterface, EndCoClass and EndLib answer S_OK with nothing to
// finish.
TEST_F(TypeLibWriter, CallsOutOfOrderDoNothing)
{
    std::string name = "Lost", guid = "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";
    EXPECT_EQ(writer_->BeginInterface(Ansi(name), Ansi(guid), 0, 0), E_FAIL);
    EXPECT_EQ(writer_->BeginDISPInterface(Ansi(name), Ansi(guid), 0, 0), E_FAIL);
    EXPECT_EQ(writer_->EndMethod(0), E_FAIL);
    EXPECT_EQ(writer_->AddParam(0, Ansi(name), VT_I4, 0), E_FAIL);
    EXPECT_EQ(writer_->EndInterface(), S_OK);
    EXPECT_EQ(writer_->EndCoClass(Ansi(name), Ansi(guid)), S_OK);
    EXPECT_EQ(writer_->EndLib(), S_OK);
}

TEST_F(TypeLibWriter, EndLibAnswersAFailedSave)
{
    // A folder stands where the library file should go.
    const std::wstring folder = TemporaryPath(L"occupied.tlb");
    // A folder that is already there serves just as well, so that one error is accepted.
    // GetLastError runs straight after the failed call, before anything can overwrite its value.
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    std::string path = AnsiFromWide(folder), name = "Occupied",
                guid = "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";
    // Create succeeds although the path is taken; the failure does not show until EndLib saves.
    ASSERT_EQ(writer_->Create(Ansi(path), Ansi(name), Ansi(guid)), S_OK);
    // Which error comes back is left open; it just has to be a failure.
    EXPECT_TRUE(FAILED(writer_->EndLib()));
    // The object is free again and writes the next library.
    std::string good = AnsiFromWide(TemporaryPath(L"after-failure.tlb"));
    // Shows that the failed save left no half-open library behind. It also shows that a library
    // without types can be saved.
    EXPECT_EQ(writer_->Create(Ansi(good), Ansi(name), Ansi(guid)), S_OK);
    EXPECT_EQ(writer_->EndLib(), S_OK);
}

TEST_F(TypeLibWriter, ComparesRegistryAndInitializerForms)
{
    struct Case {
        const char* registryGuid;
        const char* initializerGuid;
        long equal;
    };
    // Equality ignores letter case, blanks and leading zeros: 0xa matches both "0A" and 0x0A. The
    // unequal rows differ in the last digit, lack the registry form's braces, hold no GUID, or
    // lack the initialiser's last eight bytes. Malformed text is no error: the helper expects S_OK
    // for these rows as well, with 0 as the result.
    const Case cases[] = {
        {"{01BB1BE4-171D-11D2-A9D5-C6A10A000000}",
         "{ 0x1bb1be4, 0x171d, 0x11d2, { 0xa9, 0xd5, 0xc6, 0xa1, 0xa, 0x0, 0x0, 0x0} }", 1},
        {"{01bb1be4-171d-11d2-a9d5-c6a10a000000}",
         "{0x01BB1BE4,0x171D,0x11D2,{0xA9,0xD5,0xC6,0xA1,0x0A,0x00,0x00,0x00}}", 1},
        {"{01BB1BE4-171D-11D2-A9D5-C6A10A000001}",
         "{ 0x1bb1be4, 0x171d, 0x11d2, { 0xa9, 0xd5, 0xc6, 0xa1, 0xa, 0x0, 0x0, 0x0} }", 0},
        {"01BB1BE4-171D-11D2-A9D5-C6A10A000000",
         "{ 0x1bb1be4, 0x171d, 0x11d2, { 0xa9, 0xd5, 0xc6, 0xa1, 0xa, 0x0, 0x0, 0x0} }", 0},
        {"not a guid", "{ 0x1bb1be4, 0x171d, 0x11d2, { 0xa9, 0xd5, 0xc6, 0xa1, 0xa, 0x0, 0x0, 0x0} }", 0},
        {"{01BB1BE4-171D-11D2-A9D5-C6A10A000000}", "{ 0x1bb1be4, 0x171d, 0x11d2 }", 0},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(IsGUIDEqual(entry.registryGuid, entry.initializerGuid), entry.equal)
            << entry.registryGuid << " / " << entry.initializerGuid;
}

// Follows one new GUID all the way round: File writes it as text, Create reads it, the saved
// library holds it as a structure, and its registry form is compared with the first text. A
// difference between how File writes and how TypeLib reads would show here.
TEST_F(TypeLibWriter, ReadsTheGuidsThatFileCreateNewIIDMakes)
{
    std::string path = AnsiFromWide(TemporaryPath(L"fresh.tlb")), name = "Fresh";
    std::string guid = NewGuidText();
    ASSERT_EQ(writer_->Create(Ansi(path), Ansi(name), Ansi(guid)), S_OK);
    ASSERT_EQ(writer_->EndLib(), S_OK);
    ComPtr<ITypeLib> reloaded;
    ASSERT_EQ(LoadTypeLibEx(TemporaryPath(L"fresh.tlb").c_str(), REGKIND_NONE, reloaded.Receive()), S_OK);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(reloaded->GetLibAttr(&attributes), S_OK);
    // The registry form has 38 characters, 39 with the terminating null, so 40 is enough.
    wchar_t registryForm[40];
    StringFromGUID2(attributes->guid, registryForm, 40);
    reloaded->ReleaseTLibAttr(attributes);
    EXPECT_EQ(IsGUIDEqual(AnsiFromWide(registryForm), guid), 1) << guid;
}
