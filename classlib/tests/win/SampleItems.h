// Exported classes of the test program, written as the IDE's builder writes
// them, and the application object whose COM manager serves them.
#pragma once

#include <velkast.h>

namespace classlib_test {

// A dual interface with a method returning its value directly and a string
// property, and an event that carries one string.
class CSample : public VelkCOMServerItem
{
public:
    CSample();
    ~CSample();

    enum enumDISPIDs {
        DISPID_Twice = 0x1,
        DISPID_PROPGET_Label = 0x2,
        DISPID_Label = 0x2,
        DISPID_Ping = 0x3,
    };
    MAKE_DUAL_INTERFACE(CSample,Sample)
        COM_METHOD(long,Twice)(int value);
        COM_METHOD(HRESULT,get_Label)(BSTR* outValue);
        COM_METHOD(HRESULT,set_Label)(BSTR NewValue);
    END_DUAL_INTERFACE(CSample,Sample)
    COM_EXPORT long Twice(long value);
    COM_EXPORT_PROPGET HRESULT Label(BSTR* outValue);
    COM_EXPORT_PROPLET HRESULT Label(BSTR NewValue);
    COM_EVENT void Ping(char* text);

    // Objects of the class alive now.
    static int s_nAlive;

protected:
    VelkString m_Label;
};

// An object with neither dual interface nor events: the base class's
// defaults. Its interface table offers IPersist through a sub-object that
// shares the object's count.
class CPlain : public VelkCOMServerItem
{
public:
    CPlain();
    virtual const VelkInterfaceEntry* GetInterfaceTable();

    class XPersist : public IPersist
    {
    public:
        explicit XPersist(CPlain* pOwner) : m_pOwner(pOwner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv);
        ULONG STDMETHODCALLTYPE AddRef();
        ULONG STDMETHODCALLTYPE Release();
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID* pClassID);

    private:
        CPlain* m_pOwner;
    };

private:
    XPersist m_xPersist;
    VelkInterfaceEntry m_interfaces[2];
};

class TestApplication : public VelkApplication
{
public:
    virtual const VelkClassEntry* GetClassTable();
};

// The CLSIDs of the test program's classes.
extern const CLSID CLSID_Sample;
extern const CLSID CLSID_Plain;

} // namespace classlib_test
