// The property window with real designer windows and surfaces: what it
// lists, when it rebuilds and when it only replaces values, the list of the
// form's objects, and its three places (floating, docked, workspace page).
#include "PropertyWindowFixture.h"

#include "clsDocuments.h"

#include "Application.h"
#include "LateBoundObject.h"

#include <set>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;

namespace {

// A property set seen through a stand-in that counts the enumerations of
// its properties and passes every call on to the real set.
class CountingSet final : public velkast::com::LateBoundObject {
public:
    explicit CountingSet(IDispatch* set) : set_(set) {}
    int enumerations = 0;

    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override
    {
        const HRESULT hr = set_->GetIDsOfNames(iid, names, count, lcid, ids);
        // The real set hands out its own ids, so the one to count is learned from a successful
        // lookup. Calls count only when their caller looked the name up through this object. Until
        // then enumerateId_ stays DISPID_UNKNOWN.
        if (SUCCEEDED(hr) && _wcsicmp(names[0], L"EnumProperties") == 0)
            enumerateId_ = ids[0];
        return hr;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override
    {
        // Counted before the call is passed on, so an enumeration that fails counts too.
        if (id == enumerateId_)
            ++enumerations;
        return set_->Invoke(id, iid, lcid, flags, parameters, result, exception, argumentError);
    }

private:
    velkast::com::ComPtr<IDispatch> set_;
    DISPID enumerateId_ = DISPID_UNKNOWN;
};

}

TEST_F(PropertyWindowTest, TheGridListsTheVisiblePropertiesAndTheObjectListEveryObject)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    PropertySet formSet = FormSet(form);
    // Three leading underscores mark a name the grid has to leave out; the loop below looks for
    // it.
    formSet.AddUserProperty(L"___Secret", L"hidden");
    ShowObject(formSet, form);
    const clsGrid& grid = properties.Grid();
    ASSERT_GT(grid.TotalCount(), 5);
    std::set<std::wstring> names;
    for (short row = 1; row <= grid.TotalCount(); ++row) {
        EXPECT_FALSE(grid.GetName(row).empty()) << "rows stay consecutive";
        // Searching backwards from position 0 tests the prefix alone: "___Secret" would give 0,
        // while "Caption" gives npos and passes.
        EXPECT_NE(grid.GetName(row).rfind(L"___", 0), 0u) << velkast::com::AnsiFromWide(grid.GetName(row));
        names.insert(grid.GetName(row));
    }
    EXPECT_TRUE(names.count(L"Caption") && names.count(L"Author"));
    EXPECT_EQ(grid.GetValue(static_cast<short>(RowOf(L"Caption"))), L"Circle");

    // An assertion, because entries 0 to 2 are read next. The form comes first and its controls
    // follow.
    ASSERT_EQ(properties.cmdAllControls.ListCount(), 3);
    EXPECT_EQ(properties.cmdAllControls.List(0), L"CCircle - Form");
    EXPECT_EQ(properties.cmdAllControls.List(1).rfind(L"lblRadius - ", 0), 0u);
    EXPECT_EQ(properties.cmdAllControls.List(2).rfind(L"Editor - ", 0), 0u);
    EXPECT_EQ(properties.cmdAllControls.ListIndex(), 0);

    // None and none empties the grid and the object list.
    properties.SelectControl(nullptr, nullptr);
    WaitForRebuild();
    EXPECT_EQ(grid.TotalCount(), 0);
    EXPECT_EQ(properties.cmdAllControls.ListCount(), 0);
}

// The timer tells the two paths apart: right after SelectControl it is disabled when values were
// replaced in place and enabled when a rebuild is due. That is why the checks come before any
// wait.
TEST_F(PropertyWindowTest, TheSameObjectWithTheSameRowsOnlyHasItsValuesReplaced)
{
    // A designer never shown passes no changes on: the test passes the
    // object again itself.
    frmDocForm& form = OpenForm(L"CCircle.form", false);
    PropertySet label = ControlNamed(form, L"lblRadius");
    ShowObject(label, form);
    const long rows = properties.Grid().TotalCount();

    // Changes a value but not the number of rows, so the new text must be in the grid at once,
    // without pumping messages.
    label.SetPropertyValue(L"Caption", L"Size", true);
    properties.SelectControl(label.Object(), form.fc.Dispatch());
    EXPECT_FALSE(properties.cmdUpdateTimer.Enabled()) << "no rebuild";
    EXPECT_EQ(properties.Grid().GetValue(static_cast<short>(RowOf(L"Caption"))), L"Size");

    // One more property makes the row count differ from the grid's, which forces the rebuild;
    // afterwards there are rows + 1 rows.
    label.AddUserProperty(L"Reviewer", L"someone");
    properties.SelectControl(label.Object(), form.fc.Dispatch());
    EXPECT_TRUE(properties.cmdUpdateTimer.Enabled()) << "another count rebuilds";
    WaitForRebuild();
    EXPECT_EQ(properties.Grid().TotalCount(), rows + 1);

    properties.tTab.SetSelectedItem(2);
    // Switching the tab starts a rebuild of its own. It has to finish first, or the enabled timer
    // checked below could be left over from the switch.
    WaitForRebuild();
    EXPECT_GT(properties.Grid().TotalCount(), 0);
    properties.SelectControl(label.Object(), form.fc.Dispatch());
    EXPECT_TRUE(properties.cmdUpdateTimer.Enabled()) << "the Events tab always rebuilds";
}

TEST_F(PropertyWindowTest, ABurstOfSelectionChangesGivesOneRebuildOfTheLastObject)
{
    frmDocForm& form = OpenForm(L"about.form");
    // The form's own rebuild is finished before the counting starts, so the burst begins with no
    // rebuild pending.
    ShowObject(FormSet(form), form);
    std::vector<velkast::com::ComPtr<CountingSet>> sets;
    for (const wchar_t* name : {L"lblName", L"lblVersion", L"cmdOK"}) {
        sets.push_back(velkast::com::ComPtr<CountingSet>(new CountingSet(ControlNamed(form, name).Object())));
        // There is no wait between the selections, so each one replaces the object of the rebuild
        // still pending. The expected counts are therefore 0, 0 and 1.
        properties.SelectControl(sets.back().Get(), form.fc.Dispatch());
    }
    WaitForRebuild();
    EXPECT_EQ(sets[0]->enumerations, 0);
    EXPECT_EQ(sets[1]->enumerations, 0);
    EXPECT_EQ(sets[2]->enumerations, 1);
    EXPECT_EQ(properties.GetSelectedProps(form.fc.Dispatch()), sets[2].Get());
    EXPECT_EQ(properties.cmdAllControls.Text().rfind(L"cmdOK - ", 0), 0u);
}

TEST_F(PropertyWindowTest, PickingAnEntryOfTheObjectListSelectsThatControlOnTheSurface)
{
    frmDocForm& form = OpenForm(L"about.form");
    ShowObject(FormSet(form), form);
    // Stays at -1 when no entry matches. Entry 0 is the form itself, so the check for more than 0
    // rules out both cases.
    long entry = -1;
    for (long i = 0; i < properties.cmdAllControls.ListCount(); ++i) {
        if (properties.cmdAllControls.List(i).rfind(L"lblVersion - ", 0) == 0)
            entry = i;
    }
    ASSERT_GT(entry, 0);
    // Setting the index stands for the user's pick. The effect is then checked on the surface, in
    // the window's selected set and in the grid.
    properties.cmdAllControls.SetListIndex(entry);
    WaitForRebuild();
    EXPECT_TRUE(ControlNamed(form, L"lblVersion").Selected());
    EXPECT_FALSE(ControlNamed(form, L"lblName").Selected());
    EXPECT_EQ(PropertySet(properties.GetSelectedProps(form.fc.Dispatch())).GetName(), L"lblVersion");
    EXPECT_EQ(properties.Grid().GetValue(static_cast<short>(RowOf(L"Caption"))), L"Version");
}

TEST_F(PropertyWindowTest, TheWindowFloatsDocksAndBecomesTheWorkspacePageAndBack)
{
    frmDocForm& form = OpenForm(L"about.form");
    ShowObject(FormSet(form), form);
    // Taken once and used for every place below, so the test also requires that the window is
    // moved between parents and not created anew.
    const HWND window = properties.hWnd();
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
    // While floating, the caption bar lies across the top and the object list starts 2 pixels
    // under it.
    EXPECT_EQ(PlaceInParent(properties.cmdAllControls.hWnd()).top, PlaceInParent(properties.dockForm.hWnd()).bottom + 2);

    velkast::documents::Documents().PutSettings(L"PROPERTIES_WINDOW_DOCKABLE", L"1");
    // The setting is stored first, and this call then makes the window act on it. The same order
    // is kept for each later change.
    properties.DockablePropChanged();
    properties.dockForm.Dock(4);
    // The place numbered 4 is the element at index 3, since the array counts from 0.
    EXPECT_EQ(GetParent(window), main.dockPlace[3].hWnd());
    EXPECT_EQ(properties.dockForm.Look(), velkast::shell::lookTopBottom);
    EXPECT_EQ(PlaceInParent(properties.cmdAllControls.hWnd()).left,
              PlaceInParent(properties.dockForm.hWnd()).right + 2) << "beside a vertical caption bar";
    properties.dockForm.Undock();

    velkast::documents::Documents().PutSettings(L"PROPERTIES_WINDOW_AS_TAB", L"1");
    workspace.DockablePropChanged();
    properties.DockablePropChanged();
    EXPECT_EQ(GetParent(window), workspace.propBox.hWnd());
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
    EXPECT_FALSE(properties.dockForm.Visible());
    // With the caption bar hidden, the list moves up to the 2 pixel margin of the page.
    EXPECT_EQ(PlaceInParent(properties.cmdAllControls.hWnd()).top, 2);
    RECT page{}, client{};
    GetClientRect(workspace.propBox.hWnd(), &page);
    GetWindowRect(window, &client);
    // One rectangle is in screen coordinates and the other in client coordinates, so only widths
    // compare. The left edge of a client rectangle is 0, which makes page.right the full width.
    EXPECT_NEAR(client.right - client.left, page.right, 1) << "the page's width";

    velkast::documents::Documents().PutSettings(L"PROPERTIES_WINDOW_AS_TAB", L"0");
    // The window was undocked before it became a page, so it comes back floating although the
    // dockable setting is still 1.
    properties.DockablePropChanged();
    EXPECT_NE(GetParent(window), workspace.propBox.hWnd());
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(properties.dockForm.Visible());
    EXPECT_EQ(properties.dockForm.Look(), velkast::shell::lookFloating);
}

TEST_F(PropertyWindowTest, TheUsersCloseHidesTheWindowAndShowingForgetsAnInactiveDesigner)
{
    PostMessageW(properties.hWnd(), WM_CLOSE, 0, 0);
    velkast::forms::DoEvents();
    // Closing must only hide the window: it stays loaded, and SetVisible further down shows it
    // again.
    EXPECT_TRUE(properties.Loaded());
    EXPECT_FALSE(properties.Visible());

    frmDocForm& first = OpenForm(L"about.form");
    // Opening a second form makes its designer the active one, so the object selected next belongs
    // to an inactive designer.
    OpenForm(L"CCircle.form");
    properties.SelectControl(FormSet(first).Object(), first.fc.Dispatch());
    // Showing the window is the step that drops the selection. Afterwards no selected set is
    // answered for the first form and the grid is empty.
    properties.SetVisible();
    WaitForRebuild();
    EXPECT_TRUE(properties.Visible());
    EXPECT_EQ(properties.GetSelectedProps(first.fc.Dispatch()), nullptr)
        << "the shown surface is not the active designer's";
    EXPECT_EQ(properties.Grid().TotalCount(), 0);
}
