/*
 * Implements the two exported classes that the tests create. Calls on the dual interface of
 * CSample arrive at the nested XSample, which finds the outer object with MAKE_THIS_POINTER and
 * forwards to the ordinary C++ methods, while Ping sends an event outwards through FireEvent.
 * CPlain offers IPersist through an embedded sub-object that passes its IUnknown calls on to the
 * owner. The constructor and destructor of CSample keep s_nAlive, which the tests read to find
 * leaks.
 */
#include "SampleItems.h"

namespace classlib_test {

static IID IID_IApplication = { 0x8f2d6f61, 0x1f0e, 0x4c3b, { 0x9a, 0x51, 0x3e, 0x4b, 0x7a, 0x0d, 0x6e, 0x21 } };
static IID IID_ISample = { 0x5d3c1a70, 0x6a2b, 0x4e95, { 0x8c, 0x11, 0x0f, 0x7e, 0x52, 0x9b, 0x3a, 0x44 } };
static IID IID_IPlain = { 0x2c9e4b18, 0x73d5, 0x4f0a, { 0xb6, 0x2e, 0x91, 0x05, 0xd8, 0x6c, 0x47, 0x1f } };
IMPLEMENT_COM_APP(TestApplication)
EXPORT_COM_CLASS(CSample,Sample,CLASS_MULTIPLE)
EXPORT_COM_CLASS(CPlain,Plain,CLASS_PRIVATE)
END_IMPLEMENT_COM_APP(ClasslibTest)

const CLSID CLSID_Sample = IID_ISample;
const CLSID CLSID_Plain = IID_IPlain;

int CSample::s_nAlive = 0;

CSample::CSample()
{
    ++s_nAlive;
}

CSample::~CSample()
{
    --s_nAlive;
}

long CSample::Twice(long value)
{
    return 2 * value;
}

HRESULT CSample::Label(BSTR* outValue)
{
    *outValue = m_Label.ToOLE();
    return S_OK;
}

HRESULT CSample::Label(BSTR NewValue)
{
    m_Label = NewValue;
    return S_OK;
}

void CSample::Ping(char* text)
{
//OLE WIZARD GENERATED CODE
static BYTE parms[] = {VT_BSTR,0};

    USES_CONVERSION;
    // The type list has one code for the one argument after it, then a closing 0. Both must change
    // together, since variadic arguments carry no type of their own.
    FireEvent(DISPID_Ping, DISPATCH_METHOD, VT_VOID, NULL, parms,SysAllocString(STRING2OLE(text)));
}

IMPLEMENT_DUAL_INTERFACE
long __stdcall CSample::XSample::Twice(int value)
{
    MAKE_THIS_POINTER(CSample,Sample)
    return pThis->Twice(value);
}
HRESULT __stdcall CSample::XSample::get_Label(BSTR* outValue)
{
    MAKE_THIS_POINTER(CSample,Sample)
    return pThis->Label(outValue);
}
HRESULT __stdcall CSample::XSample::set_Label(BSTR NewValue)
{
    MAKE_THIS_POINTER(CSample,Sample)
    return pThis->Label(NewValue);
}
CLSID const& CSample::GetCLSID()
{
// Static, because the function returns a reference that must outlive the call.
static CLSID const clsid = { 0x7b61e0c2, 0x4d18, 0x4a7f, { 0x90, 0x3d, 0x6e, 0x2a, 0x15, 0xc8, 0xb4, 0x09 } };
    return clsid;
}
CLSID const& CSample::GetCoCLSID()
{
    return CLSID_Sample;
}
CLSID const& CSample::GetSinkCLSID()
{
static CLSID const clsid = { 0xa41f93d6, 0x2e87, 0x4b3c, { 0x85, 0x7a, 0xc2, 0x19, 0x6d, 0x03, 0xef, 0x58 } };
    return clsid;
}
END_IMPLEMENT_DUAL_INTERFACE

CPlain::CPlain() : m_xPersist(this)
{
    m_interfaces[0].piid = &IID_IPersist;
    m_interfaces[0].pInterface = &m_xPersist;
    // A null id closes the table, so one interface needs two slots. The table is a member because
    // its first entry points into this very object.
    m_interfaces[1].piid = 0;
    m_interfaces[1].pInterface = 0;
}

const VelkInterfaceEntry* CPlain::GetInterfaceTable()
{
    return m_interfaces;
}

HRESULT STDMETHODCALLTYPE CPlain::XPersist::QueryInterface(REFIID riid, void** ppv)
{
    // Forwarding to the owner keeps one identity and one count, so a client that holds only
    // IPersist keeps the whole object alive.
    return m_pOwner->QueryInterface(riid, ppv);
}

ULONG STDMETHODCALLTYPE CPlain::XPersist::AddRef()
{
    return m_pOwner->AddRef();
}

ULONG STDMETHODCALLTYPE CPlain::XPersist::Release()
{
    return m_pOwner->Release();
}

HRESULT STDMETHODCALLTYPE CPlain::XPersist::GetClassID(CLSID* pClassID)
{
    *pClassID = CLSID_Plain;
    return S_OK;
}

} // namespace classlib_test
