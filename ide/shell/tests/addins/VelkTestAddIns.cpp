// VelkTestAddIns.dll: in-process add-ins for the add-in host's tests. Each
// class answers OnEvent, GetId, GetLongName and GetPresentationPicture by
// name (NoEvent has no OnEvent; NoPicture's picture fails); a handler set by
// the test program sees every call first and may answer it instead.
#include "TestAddInHook.h"

#include "ComPtr.h"
#include "InprocServer.h"
#include "TestServerEntryPoints.h"
#include "LateBoundObject.h"
#include "Module.h"
#include "TestPictures.h"
#include "VelkTestAddIns.h"

#include <cwchar>
#include <string>

namespace {

// Describes how one test class differs from the others; TestAddIn is the single implementation
// that all four constants below steer. A call comes in through GetIDsOfNames and Invoke, goes to
// the module's handler if one is set, and reaches Default when there is none or it answers
// S_FALSE. TestServerClasses pairs each constant with a creation function and a ProgID for the
// entry points. Each living object holds a lock on the module from its constructor to its
// destructor.
struct ClassBehaviour {
    const wchar_t* name;
    long id;
    const wchar_t* longName;
    bool hasOnEvent;
    bool pictureFails;
};

const ClassBehaviour kLogger{L"Logger", 11, L"Test logger", true, false};
const ClassBehaviour kSecond{L"Second", 12, L"Second logger", true, false};
const ClassBehaviour kNoEvent{L"NoEvent", 13, L"Without events", false, false};
const ClassBehaviour kNoPicture{L"NoPicture", 14, L"Without picture", true, true};

// One handler serves the whole module and is read afresh at each Invoke, so setting or clearing it
// also affects objects that already exist.
TestAddInHandler handler = nullptr;
void* handlerContext = nullptr;

// The values index the names array in Invoke, whose entry 0 is a filler; a new member must take
// the same place in both.
enum Member : DISPID { kOnEvent = 1, kGetId, kGetLongName, kGetPresentationPicture };

class TestAddIn final : public velkast::com::LateBoundObject {
public:
    explicit TestAddIn(const ClassBehaviour& behaviour) : behaviour_(behaviour) { velkast::com::LockModule(); }

    // Resolves a single name, whatever its letter case. A request for several names at once, as
    // with named arguments, ends as an unknown name.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        const struct { const wchar_t* name; DISPID id; } members[] = {
            {L"OnEvent", kOnEvent}, {L"GetId", kGetId}, {L"GetLongName", kGetLongName},
            {L"GetPresentationPicture", kGetPresentationPicture}};
        ids[0] = DISPID_UNKNOWN;
        for (const auto& member : members) {
            if (count == 1 && _wcsicmp(names[0], member.name) == 0 && (member.id != kOnEvent || behaviour_.hasOnEvent))
                ids[0] = member.id;
        }
        return ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT*) override
    {
        const wchar_t* const names[] = {L"", L"OnEvent", L"GetId", L"GetLongName", L"GetPresentationPicture"};
        // The range check keeps the index into names within bounds. OnEvent is tested again
        // because a caller may use id 1 without having asked for the name.
        if (id < kOnEvent || id > kGetPresentationPicture || (id == kOnEvent && !behaviour_.hasOnEvent))
            return DISP_E_MEMBERNOTFOUND;
        VARIANT ignored;
        VariantInit(&ignored);
        // A caller may pass no result. The answer then goes into the local variant, and clearing
        // that frees whatever string or picture it received.
        VARIANT* answer = result ? result : &ignored;
        if (handler) {
            const HRESULT handled = handler(handlerContext, behaviour_.name, names[id], parameters, answer, exception);
            if (handled != S_FALSE) {
                VariantClear(&ignored);
                return handled;
            }
        }
        const HRESULT hr = Default(id, answer, exception);
        VariantClear(&ignored);
        return hr;
    }

private:
    ~TestAddIn() override { velkast::com::UnlockModule(); }

    HRESULT Default(DISPID id, VARIANT* answer, EXCEPINFO* exception) const
    {
        // Releases what a handler may have put into the answer before it returned S_FALSE.
        VariantClear(answer);
        switch (id) {
        case kOnEvent:
            V_VT(answer) = VT_BSTR;
            V_BSTR(answer) = SysAllocString(L"0");
            return S_OK;
        case kGetId:
            V_VT(answer) = VT_I4;
            V_I4(answer) = behaviour_.id;
            return S_OK;
        case kGetLongName:
            V_VT(answer) = VT_BSTR;
            V_BSTR(answer) = SysAllocString(behaviour_.longName);
            return S_OK;
        // Only the picture's id gets this far, since Invoke has already turned away ids outside 1
        // to 4.
        default:
            if (behaviour_.pictureFails) {
                if (exception) {
                    *exception = {};
                    exception->scode = E_FAIL;
                    exception->bstrDescription = SysAllocString(L"No picture");
                }
                return DISP_E_EXCEPTION;
            }
            V_VT(answer) = VT_DISPATCH;
            // Detach passes the picture's reference to the variant, so whoever clears the variant
            // releases the picture.
            V_DISPATCH(answer) = velkast::testing::MakeBitmapPicture(32, 32, RGB(0, 128, 255)).Detach();
            return S_OK;
        }
    }

    // Refers to one of the constants above, which last as long as the module.
    const ClassBehaviour& behaviour_;
};

// Taking the behaviour as a template argument gives each class a plain function of its own, which
// fits CreateFunction without any further state.
template <const ClassBehaviour& behaviour>
HRESULT Create(REFIID riid, void** object)
{
    velkast::com::ComPtr<TestAddIn> made(new TestAddIn(behaviour));
    return made->QueryInterface(riid, object);
}

velkast::com::ServerClass Class(velkast::com::CreateFunction create, const CLSID* clsid, const wchar_t* progId)
{
    velkast::com::ClassRegistration registration;
    registration.clsid = clsid;
    registration.progIdStem = progId;
    registration.description = progId;
    registration.clsidUnderVersionIndependentProgId = true;
    registration.typeLib = &LIBID_VelkTestAddIns;
    return {create, registration};
}

}

std::span<const velkast::com::ServerClass> TestServerClasses()
{
    // Static, because the returned span only points at the array and does not keep it alive.
    static const velkast::com::ServerClass classes[] = {
        Class(Create<kLogger>, &CLSID_Logger, L"VelkTestAddIns.Logger"),
        Class(Create<kSecond>, &CLSID_Second, L"VelkTestAddIns.Second"),
        Class(Create<kNoEvent>, &CLSID_NoEvent, L"VelkTestAddIns.NoEvent"),
        Class(Create<kNoPicture>, &CLSID_NoPicture, L"VelkTestAddIns.NoPicture")};
    return classes;
}

extern "C" void __stdcall SetTestAddInHandler(TestAddInHandler newHandler, void* context)
{
    handler = newHandler;
    handlerContext = context;
}
