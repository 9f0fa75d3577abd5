// VelkFormLoader: reads a form stored in the program's resources (type
// "FORM", its text, and "FORMDATA", its pictures) and answers property
// queries for its current section: the window's, then each control's in
// turn. Hosted ActiveX controls read their properties from it as their
// IPropertyBag. It is not reference-counted: its owner deletes it.
#ifndef VELKFORMLOADER_H
#define VELKFORMLOADER_H

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include "VelkString.h"

class VelkWindow;
class VelkFormText;
class VelkFormData;

class VelkFormLoader : public IPropertyBag
{
public:
    VelkFormLoader();
    virtual ~VelkFormLoader();

    STDMETHOD(QueryInterface)(REFIID riid, void** ppv);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(Read)(LPCOLESTR pszPropName, VARIANT* pVar, IErrorLog* pErrorLog);
    STDMETHOD(Write)(LPCOLESTR pszPropName, VARIANT* pVar);

    // Both resources must be found and loaded; the form section becomes
    // current.
    BOOL Load(HMODULE hModule, LPCSTR lpszFormName);
    // A form text and its data (taken as they are, not copied).
    BOOL LoadFrom(const char* pText, size_t nTextSize, const void* pData, size_t nDataSize);

    // The value of the current section's first property with that key
    // (case ignored); E_INVALIDARG and a 0 pointer when there is none.
    HRESULT GetString(LPCSTR lpszKey, LPCSTR* ppszValue);
    HRESULT GetLong(LPCSTR lpszKey, long* plValue);
    HRESULT GetStringN(LPCSTR lpszKey, LPSTR lpszBuffer, int nSize);
    // The property (key with exact case) as the VARIANT's preset type asks.
    HRESULT GetProperty(LPCSTR lpszKey, VARIANT* pVar);
    // The property as a text, line breaks decoded; FALSE when absent.
    BOOL GetText(LPCSTR lpszKey, VelkString& strText);
    // The property as an object (a picture or a font) asked for riid.
    HRESULT GetObject(LPCSTR lpszKey, REFIID riid, void** ppv);
    // A font from the block that starts at that line; 0 on failure.
    IUnknown* CreateFont(int nLine, REFIID riid);
    BOOL CreateControls(VelkWindow* pWindow);

    // 0 is the form; 1 to the control count the controls in text order.
    void SetCurrentSection(int nSection);
    int GetCurrentSection() const { return m_nSection; }
    const VelkFormText& GetText() const { return *m_pText; }

private:
    VelkFormLoader(const VelkFormLoader&);
    VelkFormLoader& operator=(const VelkFormLoader&);

    int FindLine(LPCSTR lpszKey, bool bCaseSensitive) const;
    HRESULT GetObjectProperty(int nLine, VARIANT* pVar);
    HRESULT LoadBlobPicture(unsigned long nBlob, VARTYPE vt, VARIANT* pVar);
    HRESULT LoadNestedObject(int nLine, VARIANT* pVar);

    // The parsed text and data, kept out of the public header.
    VelkFormText* m_pText;
    VelkFormData* m_pData;
    int m_nSection;
    int m_nFirstLine;
    int m_nLastLine;
};

#endif
