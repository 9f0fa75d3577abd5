// VelkWindow: the base of every window of a program built on the library
// (main windows, panes, dialogs and designed forms). One object stands
// behind each window; the library's one window procedure finds it through a
// window property and turns each message into a call of a virtual member
// with unpacked arguments. The window also keeps its controls (a table of
// 255 records), its shapes, its look (colours, font, icon, picture) and the
// OLE container objects through which hosted ActiveX controls see it.
#ifndef VELKWINDOW_H
#define VELKWINDOW_H

#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <commctrl.h>

#include "VelkControlFlags.h"
#include "VelkShapeList.h"

class VelkBaseCtrl;
class VelkFormLoader;
class VelkOleContainer;
class VelkOleInPlaceFrame;
struct VelkEventEntry;

// The property that ties a library window (or a library control's window)
// to its object.
#define VELK_PROPERTY_HOLDER "VelkastClassPropertyHolder"
#define VELK_WINDOW_CLASS "VelkWindowClass"
#define VELK_MAX_CONTROLS 255

// The library's window procedure, behind "VelkWindowClass".
LRESULT CALLBACK VelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// One used entry of a window's control table.
struct VelkControlRecord
{
    VelkBaseCtrl* pControl; // 0 once destroyed
    const char* pszName;    // the caller's text, not copied
    CLSID clsid;            // zero for owned controls
    BOOL bOwned;            // created by the window, deleted with it
};

class VelkWindow
{
public:
    VelkWindow();

    virtual void Close();
    virtual void PrepareDC(HDC hDC, RECT* pBounds);
    virtual BOOL DrawPicture(HDC hDC, RECT* pBounds);
    virtual void SetShapes(const VelkShape* pShapes);
    virtual ~VelkWindow();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual HRESULT GetContainerInterface(REFIID riid, void** ppv);
    virtual void MouseLeftControls();
    virtual void OnInitMenu(HMENU hMenu, UINT nPos, BOOL fSysMenu);
    virtual void OnUnhandledCommand(int wNotifyCode, int wID, HWND hWndControl);
    virtual BOOL GetAmbientProperty(DISPID dispID, VARIANT* pVar);
    virtual LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);
    virtual void ReflectNotify(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnEraseBackground(HDC hdc);
    virtual void OnTimer(int timerID, TIMERPROC* tmProc);
    virtual BOOL OnClose();
    virtual void OnActivate(short fActivate, BOOL fMinimized, HWND hWndPrevious);
    virtual void LoadWindow();
    virtual BOOL OnInitDialog(HWND lSetFocus, LPARAM lParam);
    virtual void OnPaint(HDC hDC, RECT rctPaint, BOOL fErase);
    virtual BOOL OnDestroy();
    virtual void OnLMouseDown(UINT nFlags, POINT pnt);
    virtual void OnLMouseUp(UINT nFlags, POINT pnt);
    virtual void OnLMouseDblClk(UINT nFlags, POINT pnt);
    virtual void OnMouseMove(UINT nFlags, POINT pnt);
    virtual void OnRMouseDown(UINT nFlags, POINT pnt);
    virtual void OnRMouseUp(UINT nFlags, POINT pnt);
    virtual void OnRMouseDblClk(UINT nFlags, POINT pnt);
    virtual void OnKeyUp(int nKey, int nFlags);
    virtual void OnKeyDown(int nKey, int nFlags);
    virtual void OnChar(char chKey, int nFlags);
    virtual BOOL OnSetCursor(HWND hWnd, int nHitTest, int MouseMessage);
    virtual void OnVScroll(int nScrollCode, int nPos, HWND hWnd);
    virtual void OnHScroll(int nScrollCode, int nPos, HWND hWnd);
    virtual void OnMove(POINT pnt);
    virtual void OnSize(int nFlags, SIZE size);
    virtual void OnCommand(int wNotifyCode, int wID, HWND hWndControl);
    virtual void OnLostFocus(HWND hWndNext);
    virtual void OnGotFocus(HWND hWndPrevControl);
    virtual BOOL OnCreate(LPCREATESTRUCT lpStruct);
    virtual BOOL PreCreateControls(VelkFormLoader* pLoader);
    virtual BOOL ReflectToControl(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_NOTIFY, after it was reflected to the control it concerns; the
    // message then ends in DefVelkWindowProc.
    virtual void OnNotify(int idCtrl, LPNMHDR pnmh);

    // ---- helpers ----
    void HimetricToPixels(SIZE* pSize);
    void HimetricToPixels(POINT* pPoint);
    void PixelsToHimetric(SIZE* pSize);
    void PixelsToHimetric(POINT* pPoint);
    void HimetricToLogical(POINT* pPoint);
    void CenterWindow(HWND hWndOver);
    void SetFormFont(IFont* pFont);
    void SetEventMap(const VelkEventEntry* pEventMap);
    BOOL PreCreateStruct(LPCREATESTRUCT lpStruct);

    // ---- controls ----
    BOOL AddControl(VelkBaseCtrl& control, REFCLSID clsid, const char* pszName);
    BOOL AddControl(VelkBaseCtrl& control, const char* pszClass, const char* pszName);
    BOOL AddOwnedControl(VelkBaseCtrl* pControl);
    void DestroyControls();
    int FindControlIndex(const char* pszName);
    VelkBaseCtrl* FindControlByID(int nID);
    VelkBaseCtrl* GetNextTabControl();
    VelkBaseCtrl* GetPrevTabControl();
    VelkBaseCtrl* FindControlByFlag(DWORD dwFlag);
    VelkBaseCtrl* FindMnemonicControl(MSG* pMsg);
    void SetFocusControl(VelkBaseCtrl* pControl);
    void AddWindowless();
    void RemoveWindowless();
    void PaintWindowless(HDC hDC);
    BOOL RouteToWindowless(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void BindEventMap();
    // The form name is a resource name, or an integer identifier made with
    // MAKEINTRESOURCE.
    BOOL CreateFromForm(HWND hWndParent, LPCSTR lpszFormName);
    int GetControlCount() const { return m_nControls; }
    const VelkControlRecord& GetControlRecord(int nIndex) const { return m_controls[nIndex]; }
    // The window object of a library window; 0 for any other window.
    static VelkWindow* FromHandle(HWND hWnd);

    VelkBaseCtrl* m_pHotControl;
    IPicture* m_pPicture;
    COLORREF m_clrForeColor;
    COLORREF m_clrBackColor;
    HICON m_hIcon;
    HWND m_hWnd;
    BOOL m_bAutoDelete;
    VelkBaseCtrl* m_pCapturedWindowless;
    VelkBaseCtrl* m_pFocusControl;
    VelkShapeList m_shapes;
    BOOL m_bEaten;
    IFont* m_pFont;
    const VelkEventEntry* m_pEventMap;
    int m_nWindowless;
    int m_nLogPixelsX;
    int m_nLogPixelsY;
    VelkOleContainer* m_pContainer;
    VelkOleInPlaceFrame* m_pInPlaceFrame;
    // The in-place active object a hosted control announced; no reference.
    IOleInPlaceActiveObject* m_pActiveObject;
    HFONT m_hFont;

protected:
    friend LRESULT CALLBACK VelkWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND CreateFormWindow(CREATESTRUCTA& cs);
    VelkWindow(const VelkWindow&);
    VelkWindow& operator=(const VelkWindow&);

    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleDestroy();
    void PaintWindow();
    int CurrentControlIndex();
    VelkBaseCtrl* FindTabControl(int nFrom, BOOL bForward);
    BOOL TakesTab(int nIndex, int nExcept);

    VelkControlRecord m_controls[VELK_MAX_CONTROLS];
    int m_nControls;
};

#endif
