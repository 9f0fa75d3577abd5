// VelkImage, VelkPicture and VelkGeneric: windowless pictures.
#include "VelkImage.h"

#include "VelkFormLoader.h"
#include "VelkGeneric.h"
#include "VelkPicture.h"
#include "VelkWindow.h"

VelkImage::VelkImage() : m_pPicture(0), m_bVisible(FALSE)
{
}

VelkImage::~VelkImage()
{
    SetImage(0);
}

BOOL VelkImage::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;
    IPicture* pPicture = 0;
    if (pLoader && SUCCEEDED(pLoader->GetObject("Picture", IID_IPicture, reinterpret_cast<void**>(&pPicture)))) {
        SetImage(pPicture);
        pPicture->Release();
    }
    if (!m_bWindowless) {
        m_bWindowless = TRUE;
        if (m_pParent)
            m_pParent->AddWindowless();
    }
    m_bVisible = (dwStyle & WS_VISIBLE) != 0;
    m_bCreated = TRUE;
    return TRUE;
}

void VelkImage::Destroy()
{
    if (m_bWindowless && m_pParent)
        m_pParent->RemoveWindowless();
    m_bWindowless = FALSE;
    VelkBaseCtrl::Destroy();
}

BOOL VelkImage::IsVisible()
{
    return m_bVisible;
}

BOOL VelkImage::SetVisible(BOOL bVisible)
{
    m_bVisible = bVisible;
    Refresh();
    return TRUE;
}

void VelkImage::Draw(HDC hDC)
{
    if (!m_bVisible)
        return;
    FillBackground(hDC);
    if (!m_pPicture)
        return;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    m_pPicture->get_Width(&width);
    m_pPicture->get_Height(&height);
    m_pPicture->Render(hDC, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, 0,
                       height, width, -height, 0);
}

LPCSTR VelkImage::GetClassName()
{
    return "VelkImage";
}

void VelkImage::SetImage(IPicture* pPicture)
{
    if (pPicture)
        pPicture->AddRef();
    if (m_pPicture)
        m_pPicture->Release();
    m_pPicture = pPicture;
    if (m_bCreated)
        Refresh();
}

LPCSTR VelkPicture::GetClassName()
{
    return "VelkPicture";
}

LPCSTR VelkGeneric::GetClassName()
{
    return "VelkGeneric";
}
