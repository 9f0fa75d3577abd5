// VelkBaseCtrl: the base of every control a VelkWindow holds: the library's
// own controls (child windows that it subclasses, or windowless ones that
// the form paints) and the host of an ActiveX control. Events reach the
// form's handlers through the control's event sink under the stock DISPIDs
// of COM controls, so one event map serves both.
#ifndef VELKBASECTRL_H
#define VELKBASECTRL_H

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include "VelkControlFlags.h"
#include "VelkEventMap.h"
#include "VelkString.h"

class VelkWindow;
class VelkFormLoader;

// Stock event DISPIDs the library's controls fire.
#define VELK_DISPID_CLICK (-600)
#define VELK_DISPID_DBLCLICK (-601)
#define VELK_DISPID_KEYDOWN (-602)
#define VELK_DISPID_KEYPRESS (-603)
#define VELK_DISPID_KEYUP (-604)
#define VELK_DISPID_MOUSEDOWN (-605)
#define VELK_DISPID_MOUSEMOVE (-606)
#define VELK_DISPID_MOUSEUP (-607)
#define VELK_DISPID_CHANGE (-700)
#define VELK_DISPID_SCROLL (-701)

class VelkBaseCtrl
{
public:
    VelkBaseCtrl();

    virtual void Refresh();
    virtual ~VelkBaseCtrl();
    virtual void Move(int x, int y);
    virtual void SetSize(int nWidth, int nHeight);
    virtual void Attach(VelkWindow* pParent);
    virtual BOOL IsVisible();
    virtual BOOL SetVisible(BOOL bVisible);
    virtual void Draw(HDC hDC);
    virtual void SetFocus();
    virtual DWORD GetFlags(DWORD dwMask);
    virtual DWORD GetKind();
    virtual BOOL Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClass, LPCSTR lpszText, VelkFormLoader* pLoader);
    virtual BOOL LoadFromForm(LPCSTR lpszKind, int nID, const RECT& rect, VelkFormLoader* pLoader);
    virtual void OnMouseLeave();
    virtual HRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL CanFocus();
    virtual BOOL IsMnemonic(MSG* pMsg);
    virtual void SetText(LPCSTR lpszText);
    virtual void GetText(VelkString& strText);
    virtual void Destroy();
    virtual BOOL IsWindowless();
    virtual LPCSTR GetClassName();
    virtual BOOL CanSubclass();

    // Takes the parent's colours, then with a loader its "Font",
    // "BackColor" and "ForeColor", and makes the background brush.
    void LoadCommonProps(VelkFormLoader* pLoader);
    // Keeps the font without adding a reference (the caller's passes).
    void SetFont(IFont* pFont);
    void SetName(LPCSTR lpszName);
    void SetClassText(LPCSTR lpszText);
    void FillBackground(HDC hDC);
    LPCSTR GetName() const { return m_pszName; }
    LPCSTR GetClassText() const { return m_pszClassText; }
    int GetID() const { return m_nID; }
    void SetID(int nID) { m_nID = nID; }
    const RECT& GetRect() const { return m_rect; }
    VelkWindow* GetParent() const { return m_pParent; }
    VelkEventSink& GetEventSink() { return m_eventSink; }
    // Raises an event with count arguments in declared order.
    void FireEvent(DISPID dispID, VARIANT* pArguments = 0, UINT nCount = 0);

    RECT m_rect;
    char* m_pszName;
    char* m_pszClassText;
    VelkEventSink m_eventSink;
    HWND m_hWnd;
    char m_tag[32];
    DWORD m_dwStyle;
    DWORD m_dwExStyle;
    DWORD m_dwKind;
    VelkWindow* m_pParent;
    int m_nID;
    BOOL m_bCreated;
    DWORD m_dwTabFlags;
    BOOL m_bWindowless;
    IFont* m_pFont;
    COLORREF m_clrForeColor;
    COLORREF m_clrBackColor;
    HBRUSH m_hBrush;
    BOOL m_bMnemonic;
    WNDPROC m_pfnPrevWndProc;

protected:
    // The previous window procedure, for messages the control passes on.
    LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam);
    // Reads the tab order, Default and Cancel from the form.
    void LoadTabFlags(VelkFormLoader* pLoader);
    // TRUE when the text names the character as its mnemonic ("&&" is none).
    static BOOL TextHasMnemonic(LPCSTR lpszText, char chKey);
    HRESULT OnKeyMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    HRESULT OnColorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

private:
    VelkBaseCtrl(const VelkBaseCtrl&);
    VelkBaseCtrl& operator=(const VelkBaseCtrl&);
    void Subclass();
};

// The control procedure that subclassed library controls run.
LRESULT CALLBACK VelkControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
