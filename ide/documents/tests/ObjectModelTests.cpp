// The object model as add-ins reach it: the type library Velkast embedded in
// the program, clsDocuments called by name and by dispatch id, from another
// apartment through COM marshalling, and the add-in dispatcher.
#include "DocumentsFixture.h"

#include "Velkast.h"
#include "clsDocuments.h"

#include "AddInEvents.h"
#include "LateBound.h"

#include "Application.h"
#include "DispatchDriver.h"
#include "ErrorHandler.h"
#include "Registration.h"
#include "Settings.h"
#include "VariantText.h"

#include <atomic>
#include <thread>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// One expected member of the interface. The table's order counts as well: entry i is compared with
// the library's function i, after any inherited ones.
struct MemberEntry {
    const wchar_t* name;
    DISPID id;
    INVOKEKIND kind;
};

// The dispatch interface's members in their order.
const MemberEntry kMembers[] = {
    {L"AddInCount", 0x68030001, INVOKE_PROPERTYGET},
    {L"AddIn", 0x68030000, INVOKE_PROPERTYGET},
    {L"GetCurrentForm", 0x60030003, INVOKE_FUNC},
    {L"ToggleOutputWindow", 0x60030004, INVOKE_FUNC},
    {L"ShowOutputWindow", 0x60030005, INVOKE_FUNC},
    {L"HideOutputWindow", 0x60030006, INVOKE_FUNC},
    {L"ClearOutputWindow", 0x60030007, INVOKE_FUNC},
    {L"PrintOutput", 0x60030008, INVOKE_FUNC},
    {L"GetActiveXList", 0x60030009, INVOKE_FUNC},
    {L"GetMenuHandler", 0x6003000A, INVOKE_FUNC},
    {L"GetMainWindow", 0x6003000B, INVOKE_FUNC},
    {L"SetStatusText", 0x6003000C, INVOKE_FUNC},
    {L"GetSettings", 0x60030010, INVOKE_FUNC},
    {L"OpenFile", 0x60030012, INVOKE_FUNC},
    {L"GetOpenFile", 0x60030013, INVOKE_FUNC},
    {L"GetTopFile", 0x60030014, INVOKE_FUNC},
    {L"GetFile", 0x60030015, INVOKE_FUNC},
    {L"GetFile_Saved", 0x60030016, INVOKE_FUNC},
    {L"PresentToUser", 0x6003001A, INVOKE_FUNC},
    {L"SaveAllFiles", 0x6003001B, INVOKE_FUNC},
    {L"ReleaseForm", 0x6003001C, INVOKE_FUNC},
    {L"UnloadInvisibleDocs", 0x6003001D, INVOKE_FUNC},
    {L"PresentHelpFile", 0x6003001E, INVOKE_FUNC},
    {L"GetToolbox", 0x60030021, INVOKE_FUNC},
};

IDispatch* Manager()
{
    // The pointer is lent without a reference being added, so a caller must not release it.
    return static_cast<IDispatch*>(&Documents());
}

// Invokes a member by dispatch id with arguments in declared order.
HRESULT InvokeById(IDispatch* object, DISPID id, WORD flags, std::vector<Variant> arguments, Variant& result)
{
    // COM expects the last argument first: {5, topic} is sent as topic, 5. The copies are shallow;
    // the vector passed in still owns the texts and objects and lives until the call is over.
    std::vector<VARIANT> reversed;
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument)
        reversed.push_back(argument->Get());
    // No named arguments are passed. That suits method calls and property reads, but a property
    // put would need one.
    DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    // Zeroed, because a call that raises nothing may leave it untouched; SysFreeString accepts the
    // null strings. After an exception the caller owns these three texts.
    EXCEPINFO exception{};
    const HRESULT hr = object->Invoke(id, IID_NULL, 0, flags, &parameters, result.Receive(), &exception, nullptr);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return hr;
}

class ObjectModel : public DocumentsTest {};

}

TEST_F(ObjectModel, TheEmbeddedLibraryDescribesClsDocumentsWithItsIdsNamesOrderAndDispatchIds)
{
    ComPtr<ITypeLib> library;
    ASSERT_EQ(LoadTypeLib(velkast::errors::ProgramPath().c_str(), library.Receive()), S_OK);
    TLIBATTR* libraryAttributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&libraryAttributes), S_OK);
    EXPECT_EQ(libraryAttributes->guid, LIBID_Velkast);
    // The identifier is also compared as written text, so changing the constant and the library
    // together would still be noticed. Add-ins know the library by this value.
    EXPECT_EQ(velkast::com::GuidText(libraryAttributes->guid), L"{A27CDABA-0BE5-11D4-9940-0008C724300C}");
    library->ReleaseTLibAttr(libraryAttributes);
    BSTR name = nullptr;
    // Index -1 asks for the library's own name instead of one of its types.
    ASSERT_EQ(library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"Velkast");
    SysFreeString(name);
    EXPECT_EQ(library->GetTypeInfoCount(), 5u)
        << "the document manager, the menu service, the designed menu bar, the palette, the catalogue";
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        // The start value is no real kind, so a GetTypeInfoType that fails cannot pass for a
        // dispatch interface.
        TYPEKIND kind = TKIND_MAX;
        library->GetTypeInfoType(index, &kind);
        EXPECT_EQ(kind, TKIND_DISPATCH) << "dispatch interfaces and no creatable class";
    }

    ComPtr<ITypeInfo> info;
    ASSERT_EQ(library->GetTypeInfoOfGuid(DIID_clsDocuments, info.Receive()), S_OK);
    EXPECT_EQ(velkast::com::GuidText(DIID_clsDocuments), L"{A27CDA6B-0BE5-11D4-9940-0008C724300C}");
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
    // The members of IDispatch, when the library lists them, come first.
    const UINT inherited = attributes->cFuncs - std::size(kMembers);
    // The table has 24 entries, so the library must report 24 functions, or 31 with the three of
    // IUnknown and the four of IDispatch. With fewer than 24 the unsigned subtraction wraps round
    // and fails here too.
    ASSERT_TRUE(inherited == 0 || inherited == 7) << attributes->cFuncs;
    info->ReleaseTypeAttr(attributes);
    ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"clsDocuments");
    SysFreeString(name);
    for (UINT i = 0; i < std::size(kMembers); ++i) {
        FUNCDESC* function = nullptr;
        // The offset skips the inherited functions, so that the first table entry meets the
        // interface's first own member.
        ASSERT_EQ(info->GetFuncDesc(inherited + i, &function), S_OK);
        BSTR memberName = nullptr;
        info->GetDocumentation(function->memid, &memberName, nullptr, nullptr, nullptr);
        EXPECT_STREQ(memberName, kMembers[i].name) << i;
        EXPECT_EQ(function->memid, kMembers[i].id) << kMembers[i].name;
        EXPECT_EQ(function->invkind, kMembers[i].kind) << kMembers[i].name;
        SysFreeString(memberName);
        // Descriptions and attributes belong to the type information and go back through its
        // Release functions; names are the caller's and are freed with SysFreeString.
        info->ReleaseFuncDesc(function);
    }
}

TEST_F(ObjectModel, EveryMemberAnswersByNameAndByDispatchId)
{
    for (const MemberEntry& member : kMembers) {
        DISPID id = 0;
        // This is the way of a late-bound caller, which turns the name into an id first. The calls
        // by number below are the way of a caller that has the ids built in.
        ASSERT_EQ(DispatchDriver(Manager()).IdOfName(member.name, id), S_OK) << member.name;
        EXPECT_EQ(id, member.id) << member.name;
    }
    const std::wstring file = header.wstring();
    // Members whose calls change nothing here, with arguments of their types.
    struct Call { DISPID id; WORD flags; std::vector<Variant> arguments; const wchar_t* answer; };
    // GetMainWindow is left out because its answer differs from run to run; it is checked further
    // down. GetOpenFile must answer empty here, which holds only while the file has not been
    // opened, so this table has to run before the members that open it.
    const Call calls[] = {
        {0x68030001, DISPATCH_PROPERTYGET, {}, L"0"},
        {0x68030000, DISPATCH_PROPERTYGET, {Variant(1L)}, L""},
        {0x60030003, DISPATCH_METHOD, {}, L""},
        {0x60030004, DISPATCH_METHOD, {}, L""},
        {0x60030005, DISPATCH_METHOD, {}, L""},
        {0x60030006, DISPATCH_METHOD, {}, L""},
        {0x60030007, DISPATCH_METHOD, {}, L""},
        {0x60030008, DISPATCH_METHOD, {Variant(L"a line")}, L""},
        {0x60030009, DISPATCH_METHOD, {}, L""},
        {0x6003000A, DISPATCH_METHOD, {}, L""},
        {0x6003000C, DISPATCH_METHOD, {Variant(L"By id"), Variant(short{0})}, L""},
        {0x60030010, DISPATCH_METHOD, {Variant(L"FontName")}, L"Courier New"},
        {0x60030013, DISPATCH_METHOD, {Variant(file)}, L""},
        {0x60030014, DISPATCH_METHOD, {}, L""},
        {0x6003001B, DISPATCH_METHOD, {}, L""},
        {0x6003001C, DISPATCH_METHOD, {Variant(file)}, L""},
        {0x6003001D, DISPATCH_METHOD, {}, L""},
        {0x6003001E, DISPATCH_METHOD, {Variant(5L), Variant(L"topic")}, L""},
        {0x60030021, DISPATCH_METHOD, {}, L""},
    };
    // With no stored editor settings, FontName must answer its default, Courier New.
    forms::DeleteSetting(kTitle, L"EditorSetting");
    for (const Call& call : calls) {
        Variant result;
        ASSERT_EQ(InvokeById(Manager(), call.id, call.flags, call.arguments, result), S_OK) << std::hex << call.id;
        EXPECT_EQ(velkast::testing::TextOf(result.Get()), call.answer) << std::hex << call.id;
    }
    Variant window;
    ASSERT_EQ(DispatchDriver(Manager()).Call(L"GetMainWindow", {}, &window), S_OK);
    // The handle travels as a 32-bit number. That loses nothing, since Windows keeps window
    // handles within 32 significant bits even in 64-bit programs.
    EXPECT_EQ(shell::LongOf(window), static_cast<long>(reinterpret_cast<LONG_PTR>(main.hWnd())));

    // The members that open files, by name: the editor of the file comes back.
    for (const wchar_t* member : {L"GetFile", L"GetFile_Saved"}) {
        Variant editor;
        ASSERT_EQ(DispatchDriver(Manager()).Call(member, {Variant(file)}, &editor), S_OK) << member;
        ASSERT_NE(shell::ObjectOf(editor), nullptr) << member;
        // The first line of the text shows that the returned object is the editor of this very
        // file and not just some object.
        EXPECT_EQ(velkast::testing::TextOf(shell::GetMember(shell::ObjectOf(editor), L"Line", {1L}).Get()),
                  L"// Shapes of the sample project.");
        // The file is given back before the next member asks for it.
        ASSERT_EQ(DispatchDriver(Manager()).Call(L"ReleaseForm", {Variant(file)}), S_OK);
    }
    ASSERT_EQ(DispatchDriver(Manager()).Call(L"PresentToUser", {Variant(file), Variant(3L)}), S_OK);
    Variant window2;
    // The same call gave an empty answer in the table above; now that PresentToUser has opened the
    // file, it must give an object.
    ASSERT_EQ(DispatchDriver(Manager()).Call(L"GetOpenFile", {Variant(file)}, &window2), S_OK);
    EXPECT_NE(shell::ObjectOf(window2), nullptr);
}

TEST_F(ObjectModel, AnUnknownSettingRaisesItsNumberAndDescriptionToTheAddIn)
{
    // The driver is kept in a variable because the description is read from it after the failed
    // call.
    DispatchDriver manager(Manager());
    Variant value;
    const HRESULT hr = manager.Call(L"GetSettings", {Variant(L"Colour")}, &value);
    // The failure arrives as an HRESULT; ErrorNumberOf takes the number 8001 out of it again.
    EXPECT_EQ(shell::ErrorNumberOf(hr), 8001);
    EXPECT_EQ(manager.ErrorDescription(), L"No such property 'Colour'");
}

TEST_F(ObjectModel, ASecondApartmentGetsTheManagerThroughMarshallingAndCallsIt)
{
    // Registration comes first: to carry an interface such as DIID_clsDocuments between
    // apartments, COM looks up in the registry how to marshal it.
    ASSERT_TRUE(RegisterObjectModel());
    IStream* stream = nullptr;
    // The pointer must not simply be handed to another apartment, so it is packed into a stream.
    // Unpacking it there also releases the stream, which is why no Release follows here.
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, Manager(), &stream), S_OK);
    // They start as failures, so a step that is never reached shows up as one in the checks at the
    // end.
    HRESULT unmarshalled = E_FAIL, queried = E_FAIL, called = E_FAIL;
    std::wstring fontName;
    bool proxy = false;
    // Only this flag is read while both threads run, hence atomic. The other results are read
    // after the join.
    std::atomic<bool> done{false};
    std::thread other([&] {
        // The new thread gets a single-threaded apartment of its own, so the manager can be
        // reached from it only through a proxy.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        {
            // The inner block releases the remote pointers before CoUninitialize closes the
            // apartment they belong to.
            ComPtr<IDispatch> remote;
            unmarshalled = CoGetInterfaceAndReleaseStream(stream, IID_IDispatch, remote.ReceiveVoid());
            if (SUCCEEDED(unmarshalled)) {
                // A different address shows that a proxy stands in between; the same one would
                // mean that the call never crossed apartments.
                proxy = remote.Get() != Manager();
                ComPtr<IDispatch> byInterface;
                queried = remote->QueryInterface(DIID_clsDocuments, byInterface.ReceiveVoid());
                if (SUCCEEDED(queried)) {
                    Variant value;
                    called = DispatchDriver(byInterface.Get()).Call(L"GetSettings", {Variant(L"FontName")}, &value);
                    fontName = velkast::testing::TextOf(value.Get());
                }
            }
        }
        CoUninitialize();
        // Set last, after the proxies are released and the apartment is closed, since that work
        // may still need this thread to handle messages.
        done = true;
    });
    // The calls from the other apartment arrive as messages of this thread.
    while (!done) {
        // Waiting in join at once would hang: the other thread waits for its call to be answered,
        // and only this loop lets it in. The wait ends after 20 milliseconds even without a
        // message, so the flag is noticed soon.
        forms::DoEvents();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    other.join();
    EXPECT_EQ(unmarshalled, S_OK);
    EXPECT_TRUE(proxy);
    EXPECT_EQ(queried, S_OK);
    EXPECT_EQ(called, S_OK);
    EXPECT_EQ(fontName, L"Courier New");
}

namespace {

// Below HKEY_CLASSES_ROOT a library is registered by its identifier and version. The helpers add
// the last part, such as 0\win64 for the file of the 64-bit library or FLAGS.
const wchar_t kLibraryVersionKey[] = L"TypeLib\\{a27cdaba-0be5-11d4-9940-0008c724300c}\\1.0";

std::wstring RegisteredText(const std::wstring& subKey)
{
    wchar_t text[MAX_PATH] = {};
    DWORD size = sizeof(text);
    const std::wstring key = std::wstring(kLibraryVersionKey) + L"\\" + subKey;
    // Reads the key's default value and accepts only a string. A missing key, another type or a
    // text too long for the buffer all come back as an empty text.
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return {};
    return text;
}

// Whether the registered name is the program's, in its short or long form.
bool NamesProgram(const std::wstring& registered)
{
    const std::wstring program = velkast::errors::ProgramPath();
    return registered == program || registered == L"\\\\?\\" + program;
}

void Register(const std::wstring& subKey, const std::wstring& text)
{
    const std::wstring key = std::wstring(kLibraryVersionKey) + L"\\" + subKey;
    // The size is in bytes and includes the closing null: the text 99 takes 6.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, text.c_str(),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

}

// A registration that names the program is left as it stands (the start-up
// registers on every start); a missing one, or one naming another file, is
// written anew, and the library's flags with it.
TEST_F(ObjectModel, TheLibraryIsRegisteredWhereTheRegistryDoesNotNameTheProgramAlready)
{
    // Starts from a missing registration whatever earlier runs left behind. The result is ignored,
    // because there may have been nothing to remove.
    UnRegisterTypeLib(LIBID_Velkast, 1, 0, LOCALE_NEUTRAL, SYS_WIN64);
    ASSERT_TRUE(RegisterObjectModel());
    EXPECT_TRUE(NamesProgram(RegisteredText(L"0\\win64")));
    // What a real registration writes is kept, to be compared after the last step.
    const std::wstring flags = RegisteredText(L"FLAGS");
    ASSERT_FALSE(flags.empty());

    // A value the registration would not write serves as a marker: if it survives the next call,
    // nothing was written.
    Register(L"FLAGS", L"99");
    ASSERT_TRUE(RegisterObjectModel());
    EXPECT_EQ(RegisteredText(L"FLAGS"), L"99") << "a registration in place is not written again";

    // Now the path names another file while the marker still stands. The call has to put both
    // right, which shows that the whole registration is written again and not the path alone.
    Register(L"0\\win64", L"C:\\elsewhere\\other.exe");
    ASSERT_TRUE(RegisterObjectModel());
    EXPECT_TRUE(NamesProgram(RegisteredText(L"0\\win64")));
    EXPECT_EQ(RegisteredText(L"FLAGS"), flags);
}

TEST_F(ObjectModel, ACodeWindowHandedToAnAddInAnswersByNameUntilItIsGone)
{
    Open(header);
    Variant window;
    ASSERT_EQ(DispatchDriver(Manager()).Call(L"GetOpenFile", {Variant(header.wstring())}, &window), S_OK);
    // The Variant holds the reference and must outlive this pointer. It keeps the automation
    // object alive after the window has closed, which the last two calls depend on.
    IDispatch* code = shell::ObjectOf(window);
    ASSERT_NE(code, nullptr);
    EXPECT_NE(shell::ObjectOf(shell::GetMember(code, L"tBox")), nullptr);
    EXPECT_TRUE(shell::FlagOf(shell::GetMember(code, L"Visible")));
    EXPECT_EQ(DispatchDriver(code).Call(L"SaveFile"), S_OK);
    // While the window lives, an unknown name is reported as such; it must not be mistaken for the
    // answer of a window that has gone.
    EXPECT_EQ(DispatchDriver(code).Call(L"Unknown"), DISP_E_UNKNOWNNAME);

    // After this the object still exists but has no window behind it, so reads and calls alike
    // report the disconnection instead of reaching for it.
    Documents().UnloadAll();
    Variant gone;
    EXPECT_EQ(DispatchDriver(code).Get(L"tBox", gone), RPC_E_DISCONNECTED);
    EXPECT_EQ(DispatchDriver(code).Call(L"SaveFile"), RPC_E_DISCONNECTED);
}

TEST_F(ObjectModel, TheDispatcherSendsEmptyTextsFromTheFirstMissingArgumentOn)
{
    using shell::DispatchAddInEvent;
    struct Case { shell::EventArgument p1, p2, p3; const wchar_t* texts[3]; };
    // The first gap decides: a, nothing, c arrives as a and two empty texts, and with the first
    // argument missing b and c are dropped as well.
    const Case cases[] = {
        {Variant(L"a"), Variant(L"b"), Variant(L"c"), {L"a", L"b", L"c"}},
        {Variant(L"a"), {}, {}, {L"a", L"", L""}},
        {Variant(L"a"), Variant(L"b"), {}, {L"a", L"b", L""}},
        {Variant(L"a"), {}, Variant(L"c"), {L"a", L"", L""}},
        {{}, Variant(L"b"), Variant(L"c"), {L"", L"", L""}},
        {{}, {}, {}, {L"", L"", L""}},
    };
    for (const Case& c : cases) {
        addIn->events.clear();
        // The add-in has been given no answer for event 3, and the dispatcher turns that into 0.
        EXPECT_EQ(velkast::testing::TextOf(DispatchAddInEvent(3, c.p1, c.p2, c.p3).Get()), L"0");
        ASSERT_EQ(addIn->events.size(), 1u);
        const RecordedEvent& event = addIn->events[0];
        EXPECT_EQ(event.id, 3);
        EXPECT_TRUE(event.byReference);
        for (int i = 0; i < 3; ++i) {
            // A missing argument still arrives as a string, an empty one, so the add-in finds the
            // same types in any case.
            EXPECT_EQ(event.types[i], VT_BSTR) << i;
            EXPECT_EQ(event.texts[i], c.texts[i]) << i;
        }
    }
    addIn->events.clear();
    // An answer set for an event id comes back to the caller unchanged, here True in place of the
    // usual 0.
    addIn->answers[128] = Variant(true);
    EXPECT_EQ(velkast::testing::TextOf(shell::DispatchAddInEvent_ToAddin(addIn.Get(), 128, Variant(L"x")).Get()),
              L"True");
    ASSERT_EQ(addIn->events.size(), 1u);
    EXPECT_FALSE(addIn->events[0].byReference) << "to a given add-in the arguments go by value";
    // A null add-in is allowed and answers 0, like a call with no current add-in.
    EXPECT_EQ(velkast::testing::TextOf(shell::DispatchAddInEvent_ToAddin(nullptr, 128).Get()), L"0");

    shell::SetCurrentAddIn(nullptr);
    EXPECT_EQ(velkast::testing::TextOf(DispatchAddInEvent(18).Get()), L"0") << "no add-in: nothing is called";
    // The one event is still that of the direct call above, so neither the null add-in nor the
    // missing current one added another.
    EXPECT_EQ(addIn->events.size(), 1u);
}

TEST_F(ObjectModel, AFailingAddInAnswersZeroAndWritesTheEventLogEntry)
{
    // An add-in without the event method fails with error 438, which the entry writes in
    // hexadecimal as 0x1B6. The caller sees only the 0.
    addIn->hasOnEvent = false;
    EXPECT_EQ(velkast::testing::TextOf(shell::DispatchAddInEvent(18, Variant(L"x")).Get()), L"0");
    EXPECT_EQ(shell::LastAddInErrorEntry(), L"Error of addin: 0x1B6::Object doesn't support this property or method");

    addIn->hasOnEvent = true;
    // The control facility marks an HRESULT that wraps a plain error number: 0x800A0005 is logged
    // as 0x5.
    addIn->failure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 5);
    addIn->failureText = L"Invalid procedure call or argument";
    EXPECT_EQ(velkast::testing::TextOf(shell::DispatchAddInEvent(19).Get()), L"0");
    EXPECT_EQ(shell::LastAddInErrorEntry(), L"Error of addin: 0x5::Invalid procedure call or argument");
    // E_FAIL does not belong to that facility, so its whole value, 0x80004005, is logged. This
    // call also goes to a given add-in, showing that both ways of sending write the entry.
    addIn->failure = E_FAIL;
    addIn->failureText = L"The builder broke";
    EXPECT_EQ(velkast::testing::TextOf(shell::DispatchAddInEvent_ToAddin(addIn.Get(), 131).Get()), L"0");
    EXPECT_EQ(shell::LastAddInErrorEntry(), L"Error of addin: 0x80004005::The builder broke");
}
