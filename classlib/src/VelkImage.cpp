// VelkImage, VelkPicture and VelkGeneric: windowless pictures.
#include "VelkImage.h"

#include "VelkFormLoader.h"
#include "VelkGeneric.h"
#include "VelkPicture.h"
#include "VelkWindow.h"

VelkImage::VelkImage() : m_pPicture(0)
{
}

VelkImage::~VelkImage()
{
    SetImage(0);
}

BOOL VelkImage::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    IPicture* pPicture = 0;
    if (pLoader && SUCCEEDED(pLoader->GetObject("Picture", IID_IPicture, reinterpret_cast<void**>(&pPicture)))) {
        SetImage(pPicture);
        // SetImage took its own reference, so the one from GetObject is given back here.
        pPicture->Release();
    }
    return CreateWindowless(dwStyle, dwExStyle);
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
    // Picture sizes are in HIMETRIC with the origin at the bottom left, so the source starts at
    // its full height and runs by -height. Otherwise the image would come out upside down.
    m_pPicture->Render(hDC, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, 0,
                       height, width, -height, 0);
}

LPCSTR VelkImage::GetClassName()
{
    return "VelkImage";
}

void VelkImage::SetImage(IPicture* pPicture)
{
    // AddRef comes before Release, so setting the picture already held cannot destroy it in
    // between. Null just drops the current one, as the destructor does.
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
