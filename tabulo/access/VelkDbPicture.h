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

// Writes the picture into the stream: as its file (a bitmap, icon or
// metafile as saved on disk), or, where the picture saves no file (Wine's
// pictures of bitmap handles), in its persistent form, which OleLoadPicture
// reads as well. Answers the number of bytes written.
inline LONG VelkDbSavePicture(IPicture* pPicture, IStream* pStream)
{
    LONG size = 0;
    if (SUCCEEDED(pPicture->SaveAsFile(pStream, TRUE, &size)) && size > 0)
        return size;
    IPersistStream* pPersist = 0;
    if (FAILED(pPicture->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&pPersist))))
        return 0;
    const LARGE_INTEGER start = {};
    STATSTG state = {};
    if (FAILED(pStream->Seek(start, STREAM_SEEK_SET, 0)) || FAILED(pPersist->Save(pStream, TRUE)) ||
        FAILED(pStream->Stat(&state, STATFLAG_NONAME)))
        state.cbSize.QuadPart = 0;
    pPersist->Release();
    return static_cast<LONG>(state.cbSize.QuadPart);
}

// The bytes of the image's picture for its field; Null without a picture.
inline VelkVariant VelkDbPictureBytes(VelkImage& image)
{
    VelkVariant value;
    value.vt = VT_NULL;
    IStream* pStream = 0;
    if (!image.m_pPicture || FAILED(CreateStreamOnHGlobal(0, TRUE, &pStream)))
        return value;
    const LONG size = VelkDbSavePicture(image.m_pPicture, pStream);
    HGLOBAL hMemory = 0;
    if (size > 0 && SUCCEEDED(GetHGlobalFromStream(pStream, &hMemory))) {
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
