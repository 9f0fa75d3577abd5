// The property wizard's test frame.
#include "PropSetWizFixture.h"

#include "Bstr.h"
#include "Form.h"
#include "Programs.h"
#include "PumpUntil.h"
#include "TimerAct.h"

#include <commctrl.h>

#include <filesystem>

namespace cbuilder::codegen::testing {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

// Hosts a real design surface with six controls and drives the property wizard over it.
// SetUpTestSuite registers the two controls' servers, then SetUp creates the surface, fills it
// from the table and hands it to the wizard as the current form. RunWizard shows the wizard and
// runs a scenario while it is up; the other helpers choose entries, drag a tool, or read rows and
// selections for such scenarios. Messages and unexpected errors are recorded instead of shown, and
// TearDown fails the test if an error was reported.
struct DesignedControl {
    const wchar_t* className;
    const wchar_t* name;
    RECT place;
};

// The objects of the test form, in creation order.
const DesignedControl kControls[] = {
    {L"Control!Label", L"lblA", {10, 10, 110, 30}},
    {L"Control!Label", L"lblB", {10, 50, 110, 70}},
    {L"Control!TextBox", L"txtName", {150, 10, 250, 30}},
    {L"Control!CheckBox", L"chkOn", {150, 50, 250, 70}},
    {L"Shape!Rect", L"rect1", {10, 100, 110, 160}},
    {L"Control!HScroll", L"hsbLevel", {150, 100, 250, 120}},
};

} // namespace

void RecordingMessages::Show(const std::string& text, MessageIcon)
{
    shown.push_back(text);
}

// Rethrowing is the only way to reach the text inside an exception_ptr. An exception not derived
// from std::exception is recorded as "unknown", giving an entry such as "module.procedure:
// unknown".
void RecordingMessages::ReportUnexpectedError(const std::string& module, const std::string& procedure,
                                              std::exception_ptr error)
{
    std::string what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown";
    }
    errors.push_back(module + "." + procedure + ": " + what);
}

// Answers every member, whatever its number or arguments, with the current form. The added
// reference belongs to the caller, who releases it on clearing the result. A null form is returned
// as a null dispatch pointer, and a null result is left alone.
HRESULT CurrentFormDocuments::InvokeMember(std::size_t, DISPPARAMS&, VARIANT* result)
{
    if (result) {
        V_VT(result) = VT_DISPATCH;
        V_DISPATCH(result) = currentForm;
        if (currentForm)
            currentForm->AddRef();
    }
    return S_OK;
}

void PropSetWizTest::SetUpTestSuite()
{
    ASSERT_EQ(velkast::testing::RegisterServer(DESIGNPAD_OCX), 0);
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
}

void PropSetWizTest::SetUp()
{
    folder_ = velkast::testing::MakeTemporaryFolder(L"propwiz");
    // Empties the folder, so that no test finds files left in it earlier.
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        std::filesystem::remove_all(entry.path());
    host_ = CreateWindowExW(0, L"STATIC", L"form designer", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                            640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The control must exist before it can be activated in the host window, and its dispatch
    // interface is fetched after both steps.
    surfaceSite_ = velkast::activex::ControlSite::Make<velkast::activex::ControlSite>();
    ASSERT_EQ(surfaceSite_->CreateControl(L"DESIGNPAD.DesignPadCtrl.1"), S_OK);
    ASSERT_EQ(surfaceSite_->Activate(host_, RECT{0, 0, 600, 440}), S_OK);
    surface_ = DispatchDriver(surfaceSite_->Dispatch());
    Variant controls;
    ASSERT_EQ(surface_.Get(L"Controls", controls), S_OK);
    DispatchDriver collection(V_DISPATCH(&controls.Get()));
    for (const DesignedControl& control : kControls) {
        Variant created;
        ASSERT_EQ(collection.Call(L"CreateControl", {control.className, control.name, control.place.left,
                                                     control.place.top, control.place.right, control.place.bottom},
                                  &created),
                  S_OK)
            << control.className;
    }
    Variant properties;
    ASSERT_EQ(surface_.Get(L"Properties", properties), S_OK);
    DispatchDriver form(V_DISPATCH(&properties.Get()));
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"(Name)", L"frmTest", false}), S_OK);
    documents_.currentForm = surface_.Object();
    library_.builderFolder = velkast::com::AnsiFromWide(folder_);
    auto messages = std::make_unique<RecordingMessages>();
    // The plain pointer is taken before the move, since library_ owns the object afterwards. It
    // stays valid as long as library_ keeps these messages.
    messages_ = messages.get();
    library_.messages = std::move(messages);
    // The path is reached through the class, not through a wizard object, so a value set by one
    // test would otherwise carry over to the next.
    frmPropSetWiz::ConnectionFilePath().clear();
}

void PropSetWizTest::TearDown()
{
    EXPECT_EQ(messages_->errors, std::vector<std::string>{});
    // The reference to the surface goes first, then the site closes the control, and the host
    // window is destroyed last.
    surface_ = {};
    if (surfaceSite_)
        surfaceSite_->Close();
    surfaceSite_ = {};
    DestroyWindow(host_);
}

void PropSetWizTest::RunWizard(const std::function<void(frmPropSetWiz&)>& scenario)
{
    frmPropSetWiz wizard(library_, &documents_);
    // Set up before InitDialog, as the scenario has to run while that call is showing the dialog.
    // Answering false means the wizard isn't visible yet; true means the scenario is done.
    velkast::testing::TimerAct act([&] {
        if (!wizard.Visible())
            return false;
        scenario(wizard);
        // A scenario may have unloaded the wizard itself, so it is closed here only if it is still
        // loaded.
        if (wizard.Loaded())
            wizard.Unload(velkast::forms::vbFormControlMenu);
        return true;
    });
    wizard.InitDialog();
    EXPECT_FALSE(wizard.Loaded());
}

// Selects the first entry equal to the text. If there is none, the failure is recorded, the
// selection stays as it was, and the scenario goes on.
void PropSetWizTest::Choose(velkast::forms::ComboBox& list, const std::wstring& text)
{
    for (long index = 0; index < list.ListCount(); ++index) {
        if (list.List(index) == text) {
            list.SetListIndex(index);
            return;
        }
    }
    ADD_FAILURE() << "no entry " << velkast::com::AnsiFromWide(text);
}

std::vector<std::wstring> PropSetWizTest::Entries(const velkast::forms::ComboBox& list)
{
    std::vector<std::wstring> entries;
    for (long index = 0; index < list.ListCount(); ++index)
        entries.push_back(list.List(index));
    return entries;
}

void PropSetWizTest::DragToolOnto(frmPropSetWiz& wizard, ConnectionSide& side, const std::wstring& controlName)
{
    DispatchDriver control = Item(controlName);
    auto value = [&](const wchar_t* name) {
        Variant result;
        control.Call(L"GetPropertyValue", {name}, &result);
        // The surface gives the number as text, hence the conversion.
        return std::stol(velkast::com::AnsiFromWide(V_BSTR(&result.Get())));
    };
    DesignSurface surface(surface_.Object());
    // Aims at the control's middle: a left edge of 10 and a width of 100 give 60.
    POINT point = surface.FromRealToScreen(
        {value(L"(Left)") + value(L"(Width)") / 2, value(L"(Top)") + value(L"(Height)") / 2});
    // Mouse messages carry positions relative to the window that receives them, so the point is
    // converted from the surface's window to the tool's.
    MapWindowPoints(surfaceSite_->ControlWindow(), side.tool.hWnd(), &point, 1);
    HWND tool = side.tool.hWnd();
    PostMessageW(tool, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(tool, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageW(tool, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    // Done once the three messages went through.
    ASSERT_TRUE(velkast::testing::PumpUntil([&] {
        MSG pending;
        // Both conditions are needed: dragging alone can't tell a finished drag from one not yet
        // begun, and an empty queue alone doesn't show that the drag has ended. PM_NOREMOVE leaves
        // the messages for the tool.
        return !PeekMessageW(&pending, tool, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE) && !side.dragging;
    })) << velkast::com::AnsiFromWide(controlName);
    (void)wizard;
}

// On each side the control comes before its property, because the property list belongs to the
// chosen control.
void PropSetWizTest::Connect(frmPropSetWiz& wizard, const std::wstring& sourceName,
                             const std::wstring& sourceProperty, const std::wstring& destName,
                             const std::wstring& destProperty)
{
    Choose(wizard.source.cmbControl, sourceName);
    Choose(wizard.source.cmbProperty, sourceProperty);
    Choose(wizard.dest.cmbControl, destName);
    Choose(wizard.dest.cmbProperty, destProperty);
    wizard.cmdConnect_Click();
}

std::vector<std::wstring> PropSetWizTest::Rows(frmPropSetWiz& wizard)
{
    std::vector<std::wstring> rows;
    // List items count from 1, their columns from 0.
    for (long index = 1; index <= wizard.lvConnections.ItemCount(); ++index) {
        velkast::forms::ListItem& item = wizard.lvConnections.ListItems(index);
        rows.push_back(item.SubItems(0) + L" | " + item.SubItems(1) + L" | " + item.SubItems(2));
    }
    return rows;
}

// Rows count from 1. Each row is set or cleared, so {1, 3} on three rows also deselects row 2, and
// an empty list clears the selection.
void PropSetWizTest::SelectRows(frmPropSetWiz& wizard, const std::vector<int>& rows)
{
    for (long index = 1; index <= wizard.lvConnections.ItemCount(); ++index)
        wizard.lvConnections.ListItems(index).SetSelected(
            std::find(rows.begin(), rows.end(), static_cast<int>(index)) != rows.end());
}

// The collection is fetched anew on each call. An answer that is not an object gives an empty
// driver.
DispatchDriver PropSetWizTest::Item(const std::wstring& name)
{
    Variant controls;
    surface_.Get(L"Controls", controls);
    DispatchDriver collection(V_DISPATCH(&controls.Get()));
    Variant item;
    collection.Call(L"Item", {Variant(name)}, &item);
    return DispatchDriver(item.Type() == VT_DISPATCH ? V_DISPATCH(&item.Get()) : nullptr);
}

bool PropSetWizTest::IsSelected(const std::wstring& name)
{
    DispatchDriver control = Item(name);
    Variant selected;
    control.Get(L"Selected", selected);
    // A property that can't be read as a Boolean counts as not selected. VARIANT_TRUE is -1, so
    // the test is against VARIANT_FALSE, not for 1.
    return selected.Type() == VT_BOOL && V_BOOL(&selected.Get()) != VARIANT_FALSE;
}

} // namespace cbuilder::codegen::testing
