// The system's own ActiveX controls hosted on a form: the code editor by
// its ProgID and the class tree by its braced CLSID, registered as an
// installer registers them, persisted from the form's lines, activated in
// place, their events reaching the form's handlers.
#include "GuiTestSupport.h"

#include "Programs.h"
#include "ServerModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classlib_gui_test {
namespace {

// Each handler adds one line of text to events, with its arguments where it has them, so the tests
// can compare names, values and order as plain strings.
class CHostingForm : public VelkWindow {
public:
    //[[ Controls
    VelkTextBox txtFirst;
    VelkControl Editor;
    VelkControl Tree;
    //]]
    std::vector<std::string> events;

    // The controls are added before the event map refers to them by name. The name is what tells
    // equal event ids apart: id 4 is Dirty for the editor and MouseDown for the tree.
    BOOL PreCreateWindow(LPCREATESTRUCT lpStruct) override
    {
// Create all controls on the form
	AddControl(txtFirst,_T("TextBox"),_T("txtFirst"));
	AddControl(Editor,_T("HILITOR.HilitorCtrl.1"),_T("Editor"));
	AddControl(Tree,_T("{80859633-11E4-4D21-A2C1-9EB5DFDDE56B}"),_T("Tree"));
// Make EVENT_SINK_MAP for all events of all controls
	BEGIN_AX_EVENTS(CHostingForm)
	BEGIN_CONTROL_EVENTS(_T("Editor"))
		ON_AX_EVENT(CHostingForm,When_EditorDirty,4/*Dirty*/,0)
		ON_AX_EVENT(CHostingForm,When_EditorUpdateCursorPos,1/*UpdateCursorPos*/,0)
		ON_AX_EVENT(CHostingForm,When_EditorGotFocus,-1 /*GotFocus*/,-2)
		ON_AX_EVENT(CHostingForm,When_EditorLostFocus,-2 /*LostFocus*/,-2)
		ON_AX_EVENT(CHostingForm,When_EditorMouseOut,-3 /*MouseOut*/,-3)
	BEGIN_CONTROL_EVENTS(_T("Tree"))
		ON_AX_EVENT(CHostingForm,When_TreeMouseDown,4/*MouseDown*/,0)
	END_AX_EVENTS(CHostingForm)
        return VelkWindow::PreCreateStruct(lpStruct);
    }

protected:
    void __cdecl When_EditorDirty() { events.push_back("Editor.Dirty"); }
    void __cdecl When_EditorUpdateCursorPos(long Col, long Line)
    {
        events.push_back("Editor.UpdateCursorPos " + std::to_string(Col) + " " + std::to_string(Line));
    }
    void __cdecl When_EditorGotFocus() { events.push_back("Editor.GotFocus"); }
    void __cdecl When_EditorLostFocus() { events.push_back("Editor.LostFocus"); }
    void __cdecl When_EditorMouseOut() { events.push_back("Editor.MouseOut"); }
    // This event passes its arguments by reference, hence the pointers. The coordinates are cut to
    // whole numbers, so that 12.0f is written as "12" and not as "12.000000".
    void __cdecl When_TreeMouseDown(short* Button, short* Shift, float* x, float* y)
    {
        events.push_back("Tree.MouseDown " + std::to_string(*Button) + " " + std::to_string(*Shift) + " " +
                         std::to_string(static_cast<int>(*x)) + " " + std::to_string(static_cast<int>(*y)));
    }
};

// The whole text must match, arguments included. It suits tests in which other events may come
// before or after the expected one.
bool Contains(const std::vector<std::string>& events, const std::string& event)
{
    for (const std::string& e : events)
        if (e == event)
            return true;
    return false;
}

class ActiveXHosting : public testing::Test {
protected:
    // Both servers are registered once for all the tests, before the first form is made, because
    // creating the controls looks their classes up in the registry.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    }
    static void TearDownTestSuite()
    {
        velkast::testing::UnregisterServer(HILITOR_OCX);
        velkast::testing::UnregisterServer(CODESCAN_OCX);
    }
    // The order matters: showing the window and pumping may raise events of their own, and these
    // are dropped last, so a test finds just the events it caused.
    void SetUp() override
    {
        ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMHOSTING"));
        ShowWindow(form.m_hWnd, SW_SHOW);
        PumpMessages();
        form.events.clear();
    }
    void TearDown() override
    {
        // The unload test destroys the window itself, so it may be gone by now.
        if (IsWindow(form.m_hWnd))
            DestroyWindow(form.m_hWnd);
    }
    CHostingForm form;
};

long LongProperty(VelkControl& control, const char* name)
{
    // The -1 stays when GetProperty writes nothing, and the comparisons with 255 and 7 then fail.
    long value = -1;
    control.GetProperty(control.GetDispID(name), VT_I4, &value);
    return value;
}

TEST_F(ActiveXHosting, ControlsArePersistedFromTheFormsLinesAndActiveInPlace)
{
    ASSERT_NE(form.Editor.GetIDispatch(), nullptr);
    ASSERT_NE(form.Tree.GetIDispatch(), nullptr);
    EXPECT_EQ(LongProperty(form.Editor, "CommentColor"), 255);
    EXPECT_EQ(LongProperty(form.Editor, "LeftMargin"), 7);
    BOOL autoToolTip = FALSE;
    form.Tree.GetProperty(form.Tree.GetDispID("AutoToolTip"), VT_BOOL, &autoToolTip);
    EXPECT_TRUE(autoToolTip);
    EXPECT_STREQ(form.Editor.m_tag, "editor");
    // The mask lets every flag through, so a flag too many fails the test as well as a missing
    // one.
    EXPECT_EQ(form.Editor.GetFlags(0xFFFFFFFF), 1u | VELK_TAB_STOP);
    // Windowed and in place, with their section numbers as window ids.
    EXPECT_TRUE(form.Editor.IsVisible());
    // These are assertions because the calls below need real windows.
    ASSERT_NE(form.Editor.m_hWnd, nullptr);
    ASSERT_NE(form.Tree.m_hWnd, nullptr);
    EXPECT_EQ(GetDlgCtrlID(form.Editor.m_hWnd), 2);
    EXPECT_EQ(GetDlgCtrlID(form.Tree.m_hWnd), 3);
    EXPECT_EQ(GetParent(form.Editor.m_hWnd), form.m_hWnd);
    RECT rect;
    GetWindowRect(form.Editor.m_hWnd, &rect);
    // The rectangle is in screen coordinates and depends on where the form stands, so the size is
    // compared and not the position.
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 150);
}

TEST_F(ActiveXHosting, TypingRaisesTheEditorsEventsIntoTheFormsHandlers)
{
    SendMessageA(form.Editor.m_hWnd, WM_CHAR, 'a', 1);
    SendMessageA(form.Editor.m_hWnd, WM_CHAR, 'b', 1);
    EXPECT_TRUE(Contains(form.events, "Editor.Dirty"));
    EXPECT_TRUE(Contains(form.events, "Editor.UpdateCursorPos 3 1")) << testing::PrintToString(form.events);
}

// Returning TRUE goes on to the next window. The first visible tree view is stored through the
// parameter and ends the search; without one the caller's handle stays null.
BOOL CALLBACK FindVisibleTreeView(HWND window, LPARAM found)
{
    char className[64] = "";
    GetClassNameA(window, className, sizeof(className));
    if (lstrcmpiA(className, "SysTreeView32") != 0 || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The mouse messages have to go to the tree view inside the control's window, not to that window
// itself. The expected text reads: button 1, no shift keys, x 12, y 34.
TEST_F(ActiveXHosting, TheTreesMouseDownReachesAReferenceHandler)
{
    HWND view = nullptr;
    // EnumChildWindows goes down through all levels, so the view need not be a direct child.
    EnumChildWindows(form.Tree.m_hWnd, FindVisibleTreeView, reinterpret_cast<LPARAM>(&view));
    ASSERT_NE(view, nullptr);
    // The release waits in the queue, for the view's own tracking of the
    // press to end on.
    PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(12, 34));
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34));
    // This handles whatever the press has left in the queue before the events are checked.
    PumpMessages();
    EXPECT_TRUE(Contains(form.events, "Tree.MouseDown 1 0 12 34")) << testing::PrintToString(form.events);
}

TEST_F(ActiveXHosting, FocusTabAndMouseOut)
{
    SetFocus(form.txtFirst.m_hWnd);
    // The message is handed over by hand, as a message loop would do before dispatching it. TRUE
    // means that the form used up the Tab key, so it must not be dispatched.
    MSG tab = {form.txtFirst.m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    ASSERT_TRUE(form.PreTranslateMessage(&tab));
    HWND focus = GetFocus();
    // A control may pass the focus on to a window of its own, so a child of the editor's window
    // counts too.
    EXPECT_TRUE(focus == form.Editor.m_hWnd || IsChild(form.Editor.m_hWnd, focus));
    EXPECT_EQ(form.m_pFocusControl, &form.Editor);
    // Taking the focus away again is what raises LostFocus.
    SetFocus(form.txtFirst.m_hWnd);
    std::vector<std::string> focusEvents;
    // Other events may lie between the two, so the focus events are picked out first. Their order
    // and number can then be compared exactly.
    for (const std::string& event : form.events)
        if (event.find("Focus") != std::string::npos)
            focusEvents.push_back(event);
    EXPECT_EQ(focusEvents, (std::vector<std::string>{"Editor.GotFocus", "Editor.LostFocus"}));
    form.events.clear();
    // The move goes to the form's window and not to the editor's. It must raise MouseOut once and
    // nothing else.
    SendMessageA(form.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 300));
    EXPECT_EQ(form.events, (std::vector<std::string>{"Editor.MouseOut"}));
}

// From the editor's OLE object the test walks to its client site, and from there to the ambient
// properties, the control site and the extender. Each interface obtained on the way carries a
// reference, which the test has to release.
TEST_F(ActiveXHosting, TheSitesNameAndScaleTheControl)
{
    IOleClientSite* clientSite = nullptr;
    ASSERT_EQ(form.Editor.GetOleObject()->GetClientSite(&clientSite), S_OK);
    IDispatch* ambients = nullptr;
    ASSERT_EQ(clientSite->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&ambients)), S_OK);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(ambients->Invoke(DISPID_AMBIENT_SCALEUNITS, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result,
                               nullptr, nullptr),
              S_OK);
    EXPECT_STREQ(result.bstrVal, L"Pixel");
    // Clearing frees the BSTR and makes the VARIANT empty again, ready to be used for the next
    // call.
    VariantClear(&result);
    ASSERT_EQ(ambients->Invoke(DISPID_AMBIENT_DISPLAYNAME, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result,
                               nullptr, nullptr),
              S_OK);
    EXPECT_STREQ(result.bstrVal, L"Editor");
    VariantClear(&result);
    ambients->Release();
    IOleControlSite* site = nullptr;
    ASSERT_EQ(clientSite->QueryInterface(IID_IOleControlSite, reinterpret_cast<void**>(&site)), S_OK);
    IDispatch* extender = nullptr;
    ASSERT_EQ(site->GetExtendedControl(&extender), S_OK);
    // The site's side answers this id with the name the form gave the control, the same one as the
    // ambient display name.
    ASSERT_EQ(extender->Invoke(-800, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
    EXPECT_STREQ(result.bstrVal, L"Editor");
    VariantClear(&result);
    // Other names are the control's own, through the extender.
    OLECHAR* name = const_cast<OLECHAR*>(L"CommentColor");
    DISPID id = 0;
    EXPECT_EQ(extender->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    extender->Release();
    // HIMETRIC counts hundredths of a millimetre, so 2540 is one inch and must become the pixels
    // per inch of the form: 96 on a display of 96 dpi. The way back must give 2540 again.
    POINTL himetric = {2540, 2540};
    POINTF container = {0, 0};
    ASSERT_EQ(site->TransformCoords(&himetric, &container, XFORMCOORDS_HIMETRICTOCONTAINER), S_OK);
    EXPECT_EQ(container.x, static_cast<float>(form.m_nLogPixelsX));
    ASSERT_EQ(site->TransformCoords(&himetric, &container, XFORMCOORDS_CONTAINERTOHIMETRIC), S_OK);
    EXPECT_EQ(himetric.x, 2540);
    site->Release();
    clientSite->Release();
}

// The window goes first, then DestroyControls lets the controls go. It has to be called here,
// because the form is a member of the fixture and outlives the checks. S_OK is the answer of a COM
// server that has no objects or locks left.
TEST_F(ActiveXHosting, BothServersCanUnloadOnceTheWindowIsGone)
{
    DestroyWindow(form.m_hWnd);
    form.DestroyControls();
    EXPECT_EQ(velkast::testing::LoadedServerCanUnloadNow(L"hilitor.ocx"), S_OK);
    EXPECT_EQ(velkast::testing::LoadedServerCanUnloadNow(L"codescan.ocx"), S_OK);
}

} // namespace
} // namespace classlib_gui_test
