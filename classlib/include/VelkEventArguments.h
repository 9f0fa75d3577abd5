// The arguments of an event, as the handler of a form declared them. An
// event reaches the form as VARIANTs from a library control or from an
// ActiveX control; each one is converted to the handler's own parameter
// type before the call, and a by-reference parameter gets a value of its
// declared type that is written back after the call. A missing argument is
// zero, an extra one is dropped, and an argument that cannot be converted
// keeps the handler from running (DISP_E_TYPEMISMATCH).
#ifndef VELKEVENTARGUMENTS_H
#define VELKEVENTARGUMENTS_H

#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <string.h>

#include <tuple>
#include <type_traits>
#include <utility>

#include "VelkString.h"

// A picture parameter of a generated handler.
typedef IPictureDisp* LPPICTUREDISPATCH;

// The source VARIANT (by-reference values followed) converted to vtTarget
// into pResult, which the caller clears. VT_BOOL gives 1 or 0 to integers.
HRESULT VelkConvertArgument(VARIANT* pSource, VARTYPE vtTarget, VARIANT* pResult);
// Stores the value through a by-reference source, converted to the type it
// points at; a by-value source is left as it is.
void VelkWriteBackArgument(VARIANT* pSource, VARIANT* pValue);
// The interface of that IID from a VT_DISPATCH or VT_UNKNOWN source (or a
// reference to one), with a reference added; 0 for an empty source.
HRESULT VelkInterfaceArgument(VARIANT* pSource, REFIID riid, void** ppv);

// The VARTYPE of a handler's scalar parameter type.
template <class T> struct VelkArgumentType;
template <> struct VelkArgumentType<char> { enum { vt = VT_I1 }; };
template <> struct VelkArgumentType<signed char> { enum { vt = VT_I1 }; };
template <> struct VelkArgumentType<unsigned char> { enum { vt = VT_UI1 }; };
template <> struct VelkArgumentType<short> { enum { vt = VT_I2 }; };
template <> struct VelkArgumentType<unsigned short> { enum { vt = VT_UI2 }; };
template <> struct VelkArgumentType<int> { enum { vt = VT_I4 }; };
template <> struct VelkArgumentType<unsigned int> { enum { vt = VT_UI4 }; };
template <> struct VelkArgumentType<long> { enum { vt = VT_I4 }; };
template <> struct VelkArgumentType<unsigned long> { enum { vt = VT_UI4 }; };
template <> struct VelkArgumentType<float> { enum { vt = VT_R4 }; };
template <> struct VelkArgumentType<double> { enum { vt = VT_R8 }; };
template <> struct VelkArgumentType<CY> { enum { vt = VT_CY }; };

// A scalar parameter, by value (T) or by reference (T*).
template <class T> class VelkScalarArgument
{
public:
    VelkScalarArgument() { memset(&m_value, 0, sizeof(m_value)); }
    HRESULT Read(VARIANT* pSource)
    {
        if (!pSource)
            return S_OK;
        VARIANT converted;
        VariantInit(&converted);
        const HRESULT hr = VelkConvertArgument(pSource, VelkArgumentType<T>::vt, &converted);
        if (SUCCEEDED(hr))
            memcpy(&m_value, &converted.llVal, sizeof(m_value));
        VariantClear(&converted);
        return hr;
    }

protected:
    T m_value;
};

template <class T> class VelkEventArgument : public VelkScalarArgument<T>
{
public:
    T Value() { return this->m_value; }
    void WriteBack(VARIANT*) {}
};

template <class T> class VelkEventArgument<T*> : public VelkScalarArgument<T>
{
public:
    T* Value() { return &this->m_value; }
    void WriteBack(VARIANT* pSource)
    {
        if (!pSource)
            return;
        VARIANT value;
        VariantInit(&value);
        value.vt = VelkArgumentType<T>::vt;
        memcpy(&value.llVal, &this->m_value, sizeof(this->m_value));
        VelkWriteBackArgument(pSource, &value);
    }
};

// A BSTR parameter: the caller's string itself when it is one.
template <> class VelkEventArgument<BSTR>
{
public:
    VelkEventArgument() { VariantInit(&m_value); }
    ~VelkEventArgument() { VariantClear(&m_value); }
    HRESULT Read(VARIANT* pSource) { return pSource ? VelkConvertArgument(pSource, VT_BSTR, &m_value) : S_OK; }
    BSTR Value() { return m_value.vt == VT_BSTR ? m_value.bstrVal : 0; }
    void WriteBack(VARIANT*) {}

private:
    VelkEventArgument(const VelkEventArgument&);
    VARIANT m_value;
};

// An ANSI text parameter (LPCSTR), valid for the call.
template <> class VelkEventArgument<const char*>
{
public:
    HRESULT Read(VARIANT* pSource)
    {
        if (!pSource)
            return S_OK;
        VARIANT text;
        VariantInit(&text);
        const HRESULT hr = VelkConvertArgument(pSource, VT_BSTR, &text);
        if (SUCCEEDED(hr))
            m_text = text.bstrVal;
        VariantClear(&text);
        return hr;
    }
    const char* Value() { return m_text; }
    void WriteBack(VARIANT*) {}

private:
    VelkString m_text;
};

// A VARIANT parameter by value: a copy for the call.
template <> class VelkEventArgument<VARIANT>
{
public:
    VelkEventArgument() { VariantInit(&m_value); }
    ~VelkEventArgument() { VariantClear(&m_value); }
    HRESULT Read(VARIANT* pSource)
    {
        if (!pSource)
            return S_OK;
        return VariantCopyInd(&m_value, pSource);
    }
    VARIANT Value() { return m_value; }
    void WriteBack(VARIANT*) {}

private:
    VelkEventArgument(const VelkEventArgument&);
    VARIANT m_value;
};

// A VARIANT parameter by reference: the caller's VARIANT itself.
template <> class VelkEventArgument<VARIANT*>
{
public:
    VelkEventArgument() : m_pValue(&m_empty) { VariantInit(&m_empty); }
    HRESULT Read(VARIANT* pSource)
    {
        if (pSource)
            m_pValue = pSource->vt == (VT_VARIANT | VT_BYREF) && pSource->pvarVal ? pSource->pvarVal : pSource;
        return S_OK;
    }
    VARIANT* Value() { return m_pValue; }
    void WriteBack(VARIANT*) {}

private:
    VelkEventArgument(const VelkEventArgument&);
    VARIANT m_empty;
    VARIANT* m_pValue;
};

// An interface parameter, held with a reference for the call.
template <class I> class VelkInterfaceEventArgument
{
public:
    VelkInterfaceEventArgument() : m_pInterface(0) {}
    ~VelkInterfaceEventArgument()
    {
        if (m_pInterface)
            m_pInterface->Release();
    }
    I* Value() { return m_pInterface; }
    void WriteBack(VARIANT*) {}

protected:
    HRESULT ReadInterface(VARIANT* pSource, REFIID riid)
    {
        return pSource ? VelkInterfaceArgument(pSource, riid, reinterpret_cast<void**>(&m_pInterface)) : S_OK;
    }

private:
    VelkInterfaceEventArgument(const VelkInterfaceEventArgument&);
    I* m_pInterface;
};

template <> class VelkEventArgument<IDispatch*> : public VelkInterfaceEventArgument<IDispatch>
{
public:
    HRESULT Read(VARIANT* pSource) { return ReadInterface(pSource, IID_IDispatch); }
};
template <> class VelkEventArgument<IUnknown*> : public VelkInterfaceEventArgument<IUnknown>
{
public:
    HRESULT Read(VARIANT* pSource) { return ReadInterface(pSource, IID_IUnknown); }
};
template <> class VelkEventArgument<IFontDisp*> : public VelkInterfaceEventArgument<IFontDisp>
{
public:
    HRESULT Read(VARIANT* pSource) { return ReadInterface(pSource, IID_IFontDisp); }
};
template <> class VelkEventArgument<IPictureDisp*> : public VelkInterfaceEventArgument<IPictureDisp>
{
public:
    HRESULT Read(VARIANT* pSource) { return ReadInterface(pSource, IID_IPictureDisp); }
};

// Argument i of an event in declared order (DISPPARAMS holds them from last
// to first); 0 when the event brought fewer.
inline VARIANT* VelkArgumentAt(DISPPARAMS* pParams, UINT i)
{
    if (!pParams || !pParams->rgvarg || i >= pParams->cArgs)
        return 0;
    return &pParams->rgvarg[pParams->cArgs - 1 - i];
}

template <class Window, class... Params, size_t... I>
HRESULT VelkCallEventHandler(Window* pWindow, void (Window::*pfnHandler)(Params...), DISPPARAMS* pParams,
                             std::index_sequence<I...>)
{
    (void)pParams;
    std::tuple<VelkEventArgument<typename std::remove_cv<Params>::type>...> arguments;
    const HRESULT results[] = {S_OK, std::get<I>(arguments).Read(VelkArgumentAt(pParams, I))...};
    for (size_t i = 0; i < sizeof(results) / sizeof(results[0]); ++i)
        if (FAILED(results[i]))
            return DISP_E_TYPEMISMATCH;
    (pWindow->*pfnHandler)(std::get<I>(arguments).Value()...);
    const int written[] = {0, (std::get<I>(arguments).WriteBack(VelkArgumentAt(pParams, I)), 0)...};
    (void)written;
    return S_OK;
}

#endif
