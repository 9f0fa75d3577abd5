// VelkFormLoader: a form's FORM and FORMDATA resources as property queries
// and as the property bag of hosted controls.
#include "VelkFormLoader.h"

#include "VelkControl.h"
#include "VelkFormText.h"
#include "VelkWindow.h"

#include <olectl.h>
#include <string.h>

namespace {

// The screen's vertical resolution, read once for the process.
int ScreenLogPixelsY()
{
    static int nLogPixelsY = 0;
    if (!nLogPixelsY) {
        HDC hScreen = GetDC(0);
        // 96 stands in when there is no screen DC or it reports 0, so CreateFont never divides by
        // zero.
        nLogPixelsY = hScreen ? GetDeviceCaps(hScreen, LOGPIXELSY) : 96;
        if (hScreen)
            ReleaseDC(0, hScreen);
        if (!nLogPixelsY)
            nLogPixelsY = 96;
    }
    return nLogPixelsY;
}

bool EqualsIgnoringCase(const std::string& text, const char* other)
{
    return lstrcmpiA(text.c_str(), other) == 0;
}

// The resource's bytes; 0 when it cannot be found, loaded or locked.
const void* LockResourceBytes(HMODULE hModule, LPCSTR lpszName, LPCSTR lpszType, size_t* pSize)
{
    HRSRC hInfo = FindResourceA(hModule, lpszName, lpszType);
    if (!hInfo)
        return 0;
    HGLOBAL hData = LoadResource(hModule, hInfo);
    const void* pBytes = hData ? LockResource(hData) : 0;
    *pSize = pBytes ? SizeofResource(hModule, hInfo) : 0;
    // The bytes belong to the loaded module and are not freed here; they stay valid while the
    // module is loaded.
    return pBytes;
}

} // namespace

VelkFormLoader::VelkFormLoader()
    : m_pText(new VelkFormText), m_pData(new VelkFormData), m_nSection(0), m_nFirstLine(0), m_nLastLine(-1)
{
}

VelkFormLoader::~VelkFormLoader()
{
    delete m_pText;
    delete m_pData;
}

STDMETHODIMP VelkFormLoader::QueryInterface(REFIID, void** ppv)
{
    *ppv = 0;
    // A control that gets this object as its property bag cannot reach other interfaces through
    // it.
    return E_NOTIMPL;
}

STDMETHODIMP_(ULONG) VelkFormLoader::AddRef()
{
    // The count is fixed: a control that releases the bag does not delete the loader.
    return 1;
}

STDMETHODIMP_(ULONG) VelkFormLoader::Release()
{
    return 0;
}

STDMETHODIMP VelkFormLoader::Write(LPCOLESTR, VARIANT*)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkFormLoader::Read(LPCOLESTR pszPropName, VARIANT* pVar, IErrorLog*)
{
    if (!pszPropName || !pVar)
        return E_POINTER;
    // The buffer includes the terminator, so a name of more than 255 bytes fails the conversion
    // and gives E_INVALIDARG.
    char szKey[256];
    if (!WideCharToMultiByte(CP_ACP, 0, pszPropName, -1, szKey, sizeof(szKey), 0, 0))
        return E_INVALIDARG;
    // The type preset in pVar goes along and decides the form of the answer.
    return GetProperty(szKey, pVar);
}

BOOL VelkFormLoader::Load(HMODULE hModule, LPCSTR lpszFormName)
{
    size_t nTextSize = 0, nDataSize = 0;
    const void* pText = LockResourceBytes(hModule, lpszFormName, "FORM", &nTextSize);
    const void* pData = LockResourceBytes(hModule, lpszFormName, "FORMDATA", &nDataSize);
    if (!pText || !pData)
        return FALSE;
    return LoadFrom(static_cast<const char*>(pText), nTextSize, pData, nDataSize);
}

BOOL VelkFormLoader::LoadFrom(const char* pText, size_t nTextSize, const void* pData, size_t nDataSize)
{
    if (!m_pText->Parse(pText, nTextSize))
        return FALSE;
    // Data that does not fit its own sizes holds no blob: every picture
    // answers E_INVALIDARG and the form still loads.
    m_pData->Parse(static_cast<const unsigned char*>(pData), nDataSize);
    // Section 0 holds the form's own properties; the controls' sections follow from 1.
    SetCurrentSection(0);
    return TRUE;
}

// Limits the property lookups to the lines of one section. An index out of range leaves the
// present section in force.
void VelkFormLoader::SetCurrentSection(int nSection)
{
    const std::vector<VelkFormSection>& sections = m_pText->Sections();
    if (nSection < 0 || nSection >= static_cast<int>(sections.size()))
        return;
    m_nSection = nSection;
    m_nFirstLine = sections[nSection].firstLine;
    m_nLastLine = sections[nSection].lastLine;
}

int VelkFormLoader::FindLine(LPCSTR lpszKey, bool bCaseSensitive) const
{
    // Returns -1 for a null key as for one that is not found, so callers need a single test.
    return lpszKey ? m_pText->FindProperty(lpszKey, m_nFirstLine, m_nLastLine, bCaseSensitive) : -1;
}

// Gives a pointer into the stored line, not a copy: the caller must not free it, and it is good
// only while that line is unchanged. Case is ignored here, whereas GetProperty compares keys with
// case.
HRESULT VelkFormLoader::GetString(LPCSTR lpszKey, LPCSTR* ppszValue)
{
    const int nLine = FindLine(lpszKey, false);
    *ppszValue = nLine < 0 ? 0 : m_pText->Lines()[nLine].value.c_str();
    return nLine < 0 ? E_INVALIDARG : S_OK;
}

HRESULT VelkFormLoader::GetLong(LPCSTR lpszKey, long* plValue)
{
    LPCSTR lpszValue = 0;
    const HRESULT hr = GetString(lpszKey, &lpszValue);
    // On failure the caller's variable is left alone, so a default set beforehand survives.
    if (SUCCEEDED(hr))
        *plValue = VelkReadLong(lpszValue);
    return hr;
}

HRESULT VelkFormLoader::GetStringN(LPCSTR lpszKey, LPSTR lpszBuffer, int nSize)
{
    LPCSTR lpszValue = 0;
    const HRESULT hr = GetString(lpszKey, &lpszValue);
    // Copies at most nSize - 1 characters and a terminator; a longer value is cut. When the key is
    // missing, the buffer stays as it was.
    if (SUCCEEDED(hr) && nSize > 0)
        lstrcpynA(lpszBuffer, lpszValue, nSize);
    return hr;
}

// The caller presets only the VARIANT's type: its value is not read (but
// for a nested object) and is overwritten, never freed.
HRESULT VelkFormLoader::GetProperty(LPCSTR lpszKey, VARIANT* pVar)
{
    const int nLine = FindLine(lpszKey, true);
    if (nLine < 0)
        return E_INVALIDARG;
    const std::string& value = m_pText->Lines()[nLine].value;
    // A request for an object is handled apart, since a nested object is passed in through the
    // VARIANT and must not be overwritten as a text would be.
    if (pVar->vt == VT_UNKNOWN || pVar->vt == VT_DISPATCH)
        return GetObjectProperty(nLine, pVar);
    // The number after the five characters of the prefix selects the blob: "BLOB:3" gives 3. The
    // answer is an IDispatch picture, whatever other type was asked for.
    if (value.compare(0, 5, "BLOB:") == 0) {
        VARIANT picture;
        VariantInit(&picture);
        const HRESULT hr = LoadBlobPicture(static_cast<unsigned long>(VelkReadLong(value.c_str() + 5)), VT_DISPATCH,
                                           &picture);
        if (SUCCEEDED(hr))
            *pVar = picture;
        return hr;
    }
    if (EqualsIgnoringCase(value, "BeginFont")) {
        if (IUnknown* pFont = CreateFont(nLine + 1, IID_IDispatch)) {
            pVar->vt = VT_DISPATCH;
            // The cast is valid because CreateFont was asked for IID_IDispatch.
            pVar->pdispVal = static_cast<IDispatch*>(pFont);
            return S_OK;
        }
    }
    // Kept aside because the type field is overwritten with VT_BSTR before the conversion.
    const VARTYPE vtWanted = pVar->vt;
    const std::string text = VelkDecodeLineBreaks(value);
    // The first call only counts characters. The length is passed explicitly, so no terminator is
    // counted; SysAllocStringLen adds one. An empty text gives 0 and thus an empty BSTR.
    const int nWide = MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), 0, 0);
    pVar->bstrVal = SysAllocStringLen(0, nWide);
    if (!pVar->bstrVal)
        return E_OUTOFMEMORY;
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), pVar->bstrVal, nWide);
    pVar->vt = VT_BSTR;
    // A bag's caller that asks for VT_EMPTY takes the value as it is
    // stored: a text.
    if (vtWanted == VT_BSTR || vtWanted == VT_EMPTY)
        return S_OK;
    return VariantChangeType(pVar, pVar, 0, vtWanted);
}

BOOL VelkFormLoader::GetText(LPCSTR lpszKey, VelkString& strText)
{
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    if (FAILED(GetProperty(lpszKey, &text)) || text.vt != VT_BSTR)
        return FALSE;
    strText = text.bstrVal;
    VariantClear(&text);
    return TRUE;
}

HRESULT VelkFormLoader::GetObject(LPCSTR lpszKey, REFIID riid, void** ppv)
{
    *ppv = 0;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_UNKNOWN;
    HRESULT hr = GetProperty(lpszKey, &value);
    // The caller's reference comes from this QueryInterface; the one held by the VARIANT is given
    // up by VariantClear.
    if (SUCCEEDED(hr))
        hr = value.punkVal ? value.punkVal->QueryInterface(riid, ppv) : E_INVALIDARG;
    VariantClear(&value);
    return hr;
}

// Tells three forms of object apart by the text of the line: a picture from the data resource, a
// nested block that an existing object loads, and a font built from the lines that follow. Other
// text gives E_INVALIDARG.
HRESULT VelkFormLoader::GetObjectProperty(int nLine, VARIANT* pVar)
{
    const std::string& value = m_pText->Lines()[nLine].value;
    if (value.compare(0, 5, "BLOB:") == 0)
        return LoadBlobPicture(static_cast<unsigned long>(VelkReadLong(value.c_str() + 5)), pVar->vt, pVar);
    if (EqualsIgnoringCase(value, "IDispatchStart"))
        return LoadNestedObject(nLine, pVar);
    if (EqualsIgnoringCase(value, "BeginFont")) {
        const VARTYPE vt = pVar->vt;
        // The interface follows the requested type, so that the pointer fits the type field.
        // Storing it through punkVal serves both, as the two pointers share storage.
        IUnknown* pFont = CreateFont(nLine + 1, vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown);
        if (!pFont)
            return E_INVALIDARG;
        pVar->vt = vt;
        pVar->punkVal = pFont;
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT VelkFormLoader::LoadBlobPicture(unsigned long nBlob, VARTYPE vt, VARIANT* pVar)
{
    const unsigned char* pBytes = 0;
    size_t nSize = 0;
    if (!m_pData->Blob(nBlob, &pBytes, &nSize))
        return E_INVALIDARG;
    // At least one byte is requested, since a movable block of size 0 has no memory to lock.
    HGLOBAL hMemory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nSize ? nSize : 1);
    if (!hMemory)
        return E_INVALIDARG;
    void* pMemory = GlobalLock(hMemory);
    if (pMemory)
        memcpy(pMemory, pBytes, nSize);
    GlobalUnlock(hMemory);
    IStream* pStream = 0;
    // TRUE hands the memory over to the stream, which frees it on its last release. GlobalFree is
    // therefore right only on this path, where no stream took it.
    if (!pMemory || FAILED(CreateStreamOnHGlobal(hMemory, TRUE, &pStream))) {
        GlobalFree(hMemory);
        return E_INVALIDARG;
    }
    IUnknown* pPicture = 0;
    // FALSE as run mode lets the picture keep its original format.
    const HRESULT hr = OleLoadPicture(pStream, static_cast<LONG>(nSize), FALSE,
                                      vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown,
                                      reinterpret_cast<void**>(&pPicture));
    pStream->Release();
    if (FAILED(hr) || !pPicture)
        return E_INVALIDARG;
    pVar->vt = vt;
    pVar->punkVal = pPicture;
    return S_OK;
}

// The object in the VARIANT loads itself from the block between the
// "IDispatchStart" line and its "IDispatchEnd" line.
HRESULT VelkFormLoader::LoadNestedObject(int nLine, VARIANT* pVar)
{
    if (!pVar->punkVal || IsBadReadPtr(pVar->punkVal, sizeof(void*)))
        return E_INVALIDARG;
    IPersistPropertyBag* pPersist = 0;
    if (FAILED(pVar->punkVal->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&pPersist))))
        return E_INVALIDARG;
    const int nEnd = m_pText->FindNestedEnd(nLine, m_nLastLine);
    const int nSavedFirst = m_nFirstLine, nSavedLast = m_nLastLine;
    m_nFirstLine = nLine + 1;
    m_nLastLine = nEnd < 0 ? nSavedLast : nEnd - 1;
    pPersist->Load(this, 0);
    m_nFirstLine = nSavedFirst;
    m_nLastLine = nSavedLast;
    // Comes after Load, which still has to read these lines; the start and end lines are included.
    if (nEnd >= 0)
        m_pText->ForgetLines(nLine, nEnd);
    pPersist->Release();
    return S_OK;
}

IUnknown* VelkFormLoader::CreateFont(int nLine, REFIID riid)
{
    const char* szKeys[] = {"FaceName", "Italic", "Underline", "StrikeOut", "Height", "Weight"};
    const std::string* values[6] = {0, 0, 0, 0, 0, 0};
    const std::vector<VelkFormLine>& lines = m_pText->Lines();
    // nLine is the line after "BeginFont". At most seven lines are examined, bounded by the end of
    // the text; the six keys may come in any order, and the first value of each counts.
    for (int i = nLine; i < nLine + 7 && i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].kind != VelkLineProperty)
            continue;
        for (int k = 0; k < 6; ++k)
            if (!values[k] && lines[i].key == szKeys[k])
                values[k] = &lines[i].value;
    }
    WCHAR szFace[32] = L"";
    if (values[0]) {
        char szNarrow[32];
        // The face name is cut to 31 characters plus the terminator. A missing name leaves szFace
        // empty.
        lstrcpynA(szNarrow, values[0]->c_str(), sizeof(szNarrow));
        MultiByteToWideChar(CP_ACP, 0, szNarrow, -1, szFace, 32);
    }
    FONTDESC desc;
    ZeroMemory(&desc, sizeof(desc));
    desc.cbSizeofstruct = sizeof(desc);
    desc.lpstrName = szFace;
    long lHeight = values[4] ? VelkReadLong(values[4]->c_str()) : 0;
    if (lHeight < 0)
        lHeight = -lHeight;
    // A CY counts in units of 1/10000 and an inch has 72 points, hence 720000. A height of -16 at
    // 96 pixels per inch becomes 16 * 720000 / 96 = 120000, which is 12 points. The product is
    // formed in 64 bits, because heights above 2982 would overflow 32.
    desc.cySize.int64 = static_cast<LONGLONG>(lHeight) * 720000 / ScreenLogPixelsY();
    desc.sWeight = static_cast<SHORT>(values[5] ? VelkReadLong(values[5]->c_str()) : 0);
    desc.sCharset = 0;
    desc.fItalic = values[1] && VelkReadLong(values[1]->c_str()) != 0;
    desc.fUnderline = values[2] && VelkReadLong(values[2]->c_str()) != 0;
    desc.fStrikethrough = values[3] && VelkReadLong(values[3]->c_str()) != 0;
    IUnknown* pFont = 0;
    if (FAILED(OleCreateFontIndirect(&desc, riid, reinterpret_cast<void**>(&pFont))))
        return 0;
    return pFont;
}

// Applies the form's picture and font, then goes through the control sections: a control that the
// window already knows by name is used, otherwise one is created. Each is attached to the window
// before it loads its properties.
BOOL VelkFormLoader::CreateControls(VelkWindow* pWindow)
{
    SetCurrentSection(0);
    IPicture* pPicture = 0;
    // The result is not tested: GetObject leaves the pointer null on failure, and a form without a
    // picture then drops the one it had. On success the window takes over the reference.
    GetObject("Picture", IID_IPicture, reinterpret_cast<void**>(&pPicture));
    if (pWindow->m_pPicture)
        pWindow->m_pPicture->Release();
    pWindow->m_pPicture = pPicture;
    IFont* pFont = 0;
    if (SUCCEEDED(GetObject("Font", IID_IFont, reinterpret_cast<void**>(&pFont))))
        pWindow->SetFormFont(pFont);

    const std::vector<VelkFormSection>& sections = m_pText->Sections();
    for (int i = 1; i <= m_pText->ControlSectionCount(); ++i) {
        const VelkFormSection& section = sections[i];
        VelkBaseCtrl* pControl = 0;
        // Names are compared with case, and the first match ends the search. Records without a
        // control or a name are passed over.
        for (int r = 0; r < pWindow->GetControlCount() && !pControl; ++r) {
            const VelkControlRecord& record = pWindow->GetControlRecord(r);
            if (record.pControl && record.pszName && *record.pszName && section.name == record.pszName)
                pControl = record.pControl;
        }
        if (pControl) {
            pControl->Attach(pWindow);
        } else {
            // A designed control that no code added: hosted as it is.
            VelkControl* pHost = new VelkControl;
            pHost->Attach(pWindow);
            // Once added, the host belongs to the window. If the window refuses it, it is deleted
            // here and its section is skipped.
            if (!pWindow->AddOwnedControl(pHost)) {
                delete pHost;
                continue;
            }
            pControl = pHost;
        }
        // Must come before LoadFromForm, since the control reads its properties through this
        // loader, which answers from the current section. The section index doubles as the
        // control's ID, so the first control gets 1.
        SetCurrentSection(i);
        pControl->SetID(i);
        RECT rect = {section.left, section.top, section.right, section.bottom};
        pControl->LoadFromForm(section.kind.c_str(), i, rect, this);
        pControl->SetClassText(section.kind.c_str());
    }
    // Later queries on the loader address the form again, not the last control.
    SetCurrentSection(0);
    return TRUE;
}
