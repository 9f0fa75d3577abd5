// Pictures kept in database fields: the field holds the picture's bytes
// (an array of bytes, as binary and OLE object fields give them) in a format
// that OleLoadPicture reads, and an empty or Null field shows no picture.
#ifndef VELKDBPICTURE_H
#define VELKDBPICTURE_H

#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <string.h>

#include "VelkImage.h"
#include "VelkVariant.h"

// Shows the picture of the field's bytes; none when they hold no picture.
inline void VelkDbLoadPicture(const VARIANT& value, VelkImage& image)
{
    IPicture* pPicture = 0;
    if (value.vt == (VT_ARRAY | VT_UI1) && value.parray) {
        SAFEARRAY* pBytes = value.parray;
        const ULONG size = pBytes->rgsabound[0].cElements;
        HGLOBAL hMemory = size ? GlobalAlloc(GMEM_MOVEABLE, size) : 0;
        void* pData = 0;
        if (hMemory && SUCCEEDED(SafeArrayAccessData(pBytes, &pData))) {
            memcpy(GlobalLock(hMemory), pData, size);
            GlobalUnlock(hMemory);
            SafeArrayUnaccessData(pBytes);
            IStream* pStream = 0;
            if (SUCCEEDED(CreateStreamOnHGlobal(hMemory, TRUE, &pStream))) {
                hMemory = 0;  // the stream's now
                if (FAILED(OleLoadPicture(pStream, static_cast<LONG>(size), FALSE, IID_IPicture,
                                          reinterpret_cast<void**>(&pPicture))))
                    pPicture = 0;
                pStream->Release();
            }
        }
        if (hMemory)
            GlobalFree(hMemory);
    }
    image.SetImage(pPicture);
    if (pPicture)
        pPicture->Release();
}

// The bytes of the image's picture for its field; Null without a picture.
inline VelkVariant VelkDbPictureBytes(VelkImage& image)
{
    VelkVariant value;
    value.vt = VT_NULL;
    IStream* pStream = 0;
    if (!image.m_pPicture || FAILED(CreateStreamOnHGlobal(0, TRUE, &pStream)))
        return value;
    LONG size = 0;
    HGLOBAL hMemory = 0;
    if (SUCCEEDED(image.m_pPicture->SaveAsFile(pStream, TRUE, &size)) && size > 0 &&
        SUCCEEDED(GetHGlobalFromStream(pStream, &hMemory))) {
        SAFEARRAY* pBytes = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(size));
        void* pData = 0;
        if (pBytes && SUCCEEDED(SafeArrayAccessData(pBytes, &pData))) {
            memcpy(pData, GlobalLock(hMemory), static_cast<size_t>(size));
            GlobalUnlock(hMemory);
            SafeArrayUnaccessData(pBytes);
            value.vt = VT_ARRAY | VT_UI1;
            value.parray = pBytes;
        } else if (pBytes) {
            SafeArrayDestroy(pBytes);
        }
    }
    pStream->Release();
    return value;
}

#endif
