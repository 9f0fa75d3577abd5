// The surface as the container of the controls it hosts, asked the way a
// control asks, through the client site it was given: the container that
// lists the controls on the form, the in-place frame, the simple-frame site
// that passes button presses on to the surface, and the control's own
// property frame opened from its property set.
#include "ControlFixture.h"
#include "DialogCloser.h"
#include "StubControl.h"

#include <ocidl.h>

#include <string>

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;

namespace designpad::test {
namespace {

// Each test places stub controls with Place and then asks the returned client site for further
// interfaces, so the surface is reached only by the route a hosted control has. The surface
// itself, its host window and the Create helper come from SurfaceTest, whose constructor has
// already run when this one starts.
class SurfaceContainers : public SurfaceTest {
protected:
    SurfaceContainers()
        : stubClass_(*FixtureLibrary().Get())
    {
        // The settings are static and outlive a test. Without this reset the activation status
        // that the simple-frame test sets would carry over to whichever test runs next.
        StubControl::settings = {0, L"Fixture Test Control"};
    }

    // A stub control placed on the surface, and the client site it was given.
    StubControl* Place(ComPtr<IOleClientSite>& site, long left = 10, long top = 10, long right = 50, long bottom = 30)
    {
        Create(kStubClass, left, top, right, bottom);
        // The pointer is a static shared by all stubs, so it is read straight after Create, before
        // another stub is placed. It carries no reference.
        StubControl* control = StubControl::last;
        EXPECT_NE(control, nullptr);
        // EXPECT_NE records a failure but goes on, so the null case still needs its own guard. The
        // site then stays empty.
        if (control)
            control->GetClientSite(site.Receive());
        return control;
    }

    // The property arrives as decimal text. It is parsed as a 64-bit number because a window
    // handle can be that wide.
    HWND SurfaceWindow() { return reinterpret_cast<HWND>(std::stoll(Property(surface_, L"hWnd"))); }

    // The identity of a COM object.
    static IUnknown* Identity(IUnknown* object)
    {
        // COM promises the same IUnknown pointer for an object whichever interface is asked, which
        // makes two such pointers comparable. The reference taken here is dropped on return, so
        // the result serves for comparison only, while the caller keeps the object alive. The
        // object must not be null.
        ComPtr<IUnknown> unknown;
        object->QueryInterface(IID_IUnknown, unknown.ReceiveVoid());
        return unknown.Get();
    }

    StubControlClass stubClass_;
};

TEST_F(SurfaceContainers, ContainerListsTheControlObjectsOnTheForm)
{
    ComPtr<IOleClientSite> site;
    StubControl* first = Place(site);
    // The label stands between the two stubs, so the enumeration has to step over it and still
    // give the stubs in the order they were placed.
    Create(L"Control!Label");
    ComPtr<IOleClientSite> secondSite;
    StubControl* second = Place(secondSite);
    ASSERT_TRUE(site && secondSite);

    ComPtr<IOleContainer> container;
    ASSERT_EQ(site->GetContainer(container.Receive()), S_OK);
    ComPtr<IEnumUnknown> embedded;
    ASSERT_EQ(container->EnumObjects(OLECONTF_EMBEDDINGS, embedded.Receive()), S_OK);
    IUnknown* objects[3] = {};
    ULONG fetched = 0;
    // Three are asked for and two exist, so Next answers S_FALSE with fetched at 2. The third slot
    // leaves room for the label to show up if it were listed by mistake.
    EXPECT_EQ(embedded->Next(3, objects, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 2u); // the label has no control object
    EXPECT_EQ(Identity(objects[0]), Identity(static_cast<IOleObject*>(first)));
    EXPECT_EQ(Identity(objects[1]), Identity(static_cast<IOleObject*>(second)));
    // Next hands over one reference per object fetched, and the caller must release each. The loop
    // ends at fetched because the third slot is still null.
    for (ULONG i = 0; i < fetched; ++i)
        objects[i]->Release();

    ComPtr<IEnumUnknown> links;
    ASSERT_EQ(container->EnumObjects(OLECONTF_LINKS, links.Receive()), S_OK);
    // The array still holds the released pointers from the first enumeration, so only fetched is
    // looked at here.
    EXPECT_EQ(links->Next(1, objects, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);

    EXPECT_EQ(container->LockContainer(TRUE), E_NOTIMPL);
    ULONG eaten = 0;
    ComPtr<IMoniker> moniker;
    EXPECT_EQ(container->ParseDisplayName(nullptr, const_cast<LPOLESTR>(L"x"), &eaten, moniker.Receive()), E_NOTIMPL);
    // The site hands out the same container when asked for it directly.
    ComPtr<IOleContainer> asked;
    ASSERT_EQ(site.As(asked), S_OK);
    EXPECT_EQ(Identity(asked.Get()), Identity(container.Get()));
}

TEST_F(SurfaceContainers, WindowContextGivesTheSurfaceWindowAsFrame)
{
    ComPtr<IOleClientSite> site;
    Place(site);
    ComPtr<IOleInPlaceSite> inPlace;
    ASSERT_EQ(site.As(inPlace), S_OK);
    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position = {}, clip = {};
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof(info);
    ASSERT_EQ(inPlace->GetWindowContext(frame.Receive(), document.Receive(), &position, &clip, &info), S_OK);
    ASSERT_TRUE(frame);
    // In OLE a null document window tells the control that frame and document are the same window.
    EXPECT_FALSE(document);
    EXPECT_EQ(info.hwndFrame, SurfaceWindow());
    EXPECT_FALSE(info.fMDIApp);

    HWND window = nullptr;
    EXPECT_EQ(frame->GetWindow(&window), S_OK);
    EXPECT_EQ(window, SurfaceWindow());
    // The frame accepts the border and active-object calls, even with null arguments, so a control
    // can finish its activation. The remaining calls are refused with E_NOTIMPL.
    BORDERWIDTHS border = {1, 2, 3, 4};
    EXPECT_EQ(frame->RequestBorderSpace(&border), S_OK);
    EXPECT_EQ(frame->SetBorderSpace(&border), S_OK);
    EXPECT_EQ(frame->SetActiveObject(nullptr, nullptr), S_OK);
    RECT available = {};
    EXPECT_EQ(frame->GetBorder(&available), E_NOTIMPL);
    EXPECT_EQ(frame->SetStatusText(L"text"), E_NOTIMPL);
    EXPECT_EQ(frame->InsertMenus(nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(frame->EnableModeless(FALSE), E_NOTIMPL);
    EXPECT_EQ(frame->TranslateAccelerator(nullptr, 0), E_NOTIMPL);
    EXPECT_EQ(frame->ContextSensitiveHelp(TRUE), E_NOTIMPL);
}

TEST_F(SurfaceContainers, SimpleFrameSitePostsButtonPressesToTheSurfaceAtTheirPlaceOnIt)
{
    // This has to come before Place, because the window is expected to exist as soon as Place
    // returns.
    StubControl::settings.miscStatus = OLEMISC_ACTIVATEWHENVISIBLE;
    ComPtr<IOleClientSite> site;
    StubControl* control = Place(site, 10, 10, 110, 60);
    ASSERT_NE(control->window, nullptr);
    ComPtr<ISimpleFrameSite> frameSite;
    ASSERT_EQ(site.As(frameSite), S_OK);
    HWND surface = SurfaceWindow();
    MSG queued = {};

    struct Case {
        UINT message;
        bool posted;
    };
    for (const Case& press : {Case {WM_LBUTTONDOWN, true}, Case {WM_RBUTTONDOWN, true}, Case {WM_LBUTTONUP, false}}) {
        SCOPED_TRACE(press.message);
        LRESULT result = 0;
        DWORD cookie = 0;
        // S_OK is expected for all three messages, including the button release that is not passed
        // on. Only the queue check below tells the cases apart.
        EXPECT_EQ(frameSite->PreMessageFilter(control->window, press.message, MK_SHIFT, MAKELPARAM(5, 7), &result,
                      &cookie),
            S_OK);
        // The press is posted, not sent, so it waits in the surface's queue until it is fetched
        // here. The filter admits just this one message, and PM_REMOVE keeps it from being found
        // again in a later case.
        ASSERT_EQ(PeekMessageW(&queued, surface, press.message, press.message, PM_REMOVE) != FALSE, press.posted);
        if (press.posted) {
            EXPECT_EQ(queued.wParam, static_cast<WPARAM>(MK_SHIFT));
            EXPECT_EQ(queued.lParam, MAKELPARAM(15, 17)); // the control's window sits at (10, 10)
        }
    }
    LRESULT result = 0;
    EXPECT_EQ(frameSite->PostMessageFilter(control->window, WM_LBUTTONDOWN, 0, 0, &result, 0), E_NOTIMPL);
}

TEST_F(SurfaceContainers, PropertyWindowOpensOnlyForAControlObject)
{
    DispatchDriver label = Create(L"Control!Label");
    ComPtr<IOleClientSite> site;
    Place(site);
    DispatchDriver controls = Controls();
    // Items count from 0: the label was created first and is item 0, so the stub is item 1.
    DispatchDriver control = ItemOf(controls, velkast::com::Variant(1L));
    velkast::com::Variant formSet;
    ASSERT_EQ(surface_.Get(L"Properties", formSet), S_OK);
    DispatchDriver form(V_DISPATCH(&formSet.Get()));

    // The closer is set up before the calls because the last one blocks in a modal frame. The form
    // and the label also answer S_OK, so it is the zero in made that shows no frame was opened for
    // them.
    DialogCloser closer;
    EXPECT_EQ(form.Call(L"InvokePropertyWindow", {}), S_OK);
    EXPECT_EQ(label.Call(L"InvokePropertyWindow", {}), S_OK);
    EXPECT_EQ(DialogCloser::made, 0);
    // The control's frame is modal: the call returns once it is closed.
    EXPECT_EQ(control.Call(L"InvokePropertyWindow", {}), S_OK);
}

} // namespace
} // namespace designpad::test
