// The form designer window's handling of its design surface's events: the
// property window kept in step, the title and the add-in told of changed
// properties, controls created where a tool was dragged out, and clicks in
// the designed form's menu bar.
#include "frmDocForm.h"

#include "EventArguments.h"
#include "ProjectModel.h"
#include "clsDocuments.h"
#include "clsForms.h"

#include "AddInEvents.h"
#include "FormClassName.h"
#include "LateBound.h"
#include "StartUp.h"
#include "clsToolbox.h"
#include "frmMain.h"
#include "frmPropertiesEx.h"

#include "Application.h"
#include "Procedure.h"
#include "RuntimeError.h"

#include <cstdio>

namespace velkast::documents {

namespace {

constexpr wchar_t kModule[] = L"frmDocForm.frm";
// Numbers of the surface's own events as fc_Event receives them. An event without a case there,
// such as 6, is ignored.
constexpr DISPID kSetStatusText = 1, kRequestPositionChange = 2, kTrackFinished = 3, kSelectionChange = 4,
                 kMultipleSelection = 5, kPropertyChange = 7, kNewPropertySetCreated = 8, kDirty = 9;
// The type that marks a property as one whose changes are passed on to the add-in.
constexpr long kUserPropertyType = 262;
constexpr long kNewSiteEvent = 32, kUserPropertyEvent = 137, kMenuClickEvent = 139;
constexpr short kRightButton = 2;

frmPropertiesEx* PropertyWindow()
{
    return frmPropertiesEx::Instance();
}

// The index counts from 0 in the order in which the handlers declare their parameters. IDispatch
// stores rgvarg with the last argument first, so arguments are read through ArgumentValue and not
// by indexing the array.
long NumberArgument(const DISPPARAMS& arguments, UINT index)
{
    return shell::LongOf(ArgumentValue(arguments, index));
}

std::wstring TextArgument(const DISPPARAMS& arguments, UINT index)
{
    return shell::TextOf(ArgumentValue(arguments, index));
}

// Printed as unsigned, so that a negative error number appears in its usual form: -2147467259
// becomes 80004005. Eight digits and the terminator fit well within the buffer.
std::wstring Hexadecimal(long number)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"%lX", static_cast<unsigned long>(number) & 0xFFFFFFFFUL);
    return text;
}

}

// Unpacks a surface event and hands it to its handler. Cases that read arguments first check their
// number, so an event with an unexpected count is dropped and not read past its end.
void frmDocForm::fc_Event(DISPID id, const DISPPARAMS& arguments)
{
    // Arguments announced without an array cannot be read.
    if (arguments.cArgs > 0 && !arguments.rgvarg)
        return;
    const auto count = arguments.cArgs;
    switch (id) {
    case kSetStatusText:
        if (auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance()); main && count == 1)
            main->sbStatusBar.SetSimpleText(TextArgument(arguments, 0));
        break;
    case kSelectionChange:
        if (count == 1)
            fc_SelectionChange(shell::ObjectOf(ArgumentValue(arguments, 0)));
        break;
    case kMultipleSelection:
        fc_MultipleSelection();
        break;
    case kPropertyChange:
        if (count == 3)
            fc_PropertyChange(shell::ObjectOf(ArgumentValue(arguments, 0)), TextArgument(arguments, 1),
                              TextArgument(arguments, 2));
        break;
    case kNewPropertySetCreated:
        // Passed on without asking m_Ready, so the add-in also hears of property sets that the
        // surface creates before the window's first activation.
        if (count == 2)
            shell::DispatchAddInEvent(kNewSiteEvent, ArgumentValue(arguments, 0), ArgumentValue(arguments, 1));
        break;
    // Both events carry the same four numbers, so they share the unpacking and the id then picks
    // the handler.
    case kRequestPositionChange:
    case kTrackFinished:
        if (count == 4) {
            const long left = NumberArgument(arguments, 0), top = NumberArgument(arguments, 1);
            const long right = NumberArgument(arguments, 2), bottom = NumberArgument(arguments, 3);
            if (id == kTrackFinished)
                fc_TrackFinished(left, top, right, bottom);
            else
                fc_RequestPositionChange(left, top, right, bottom);
        }
        break;
    case kDirty:
        UpdateDirtyMark();
        break;
    // The standard event numbers of COM are negative, so they cannot clash with the surface's own
    // small positive ones.
    case DISPID_DBLCLICK:
        fc_DblClick();
        break;
    case DISPID_MOUSEUP:
        // The first of the four mouse arguments is the button; releases of other buttons are
        // ignored.
        if (count == 4 && NumberArgument(arguments, 0) == kRightButton)
            ShowContextMenu();
        break;
    default:
        break;
    }
}

void frmDocForm::fc_SelectionChange(IDispatch* NewProperties)
{
    if (!m_Ready)
        return;
    if (frmPropertiesEx* properties = PropertyWindow())
        properties->SelectControl(NewProperties, fc.Dispatch());
}

void frmDocForm::fc_MultipleSelection()
{
    if (!m_Ready)
        return;
    // No single property set can stand for several controls, so the property window gets none, but
    // it is still told which surface is meant.
    if (frmPropertiesEx* properties = PropertyWindow())
        properties->SelectControl(nullptr, fc.Dispatch());
}

void frmDocForm::fc_DblClick()
{
    if (frmPropertiesEx* properties = PropertyWindow())
        properties->SetVisible();
}

// Brings the property window to the changed set first, then updates title and band, and tells the
// add-in last. Changes that come before the window is ready, or without a property set, are
// ignored.
void frmDocForm::fc_PropertyChange(IDispatch* Properties, const std::wstring& PropertyName,
                                   const std::wstring& NewValue)
{
    if (!m_Ready || !Properties)
        return;
    errors::Procedure proc(kModule, L"fc_PropertyChange", PropertyName);
    proc.Step(1, [&] {
        if (frmPropertiesEx* properties = PropertyWindow())
            properties->SelectControl(Properties, fc.Dispatch());
    });
    proc.Step(2, [&] {
        PropertySet changed(Properties);
        const bool userProperty = changed.GetPropertyType(PropertyName) == kUserPropertyType;
        if (changed.IsForm()) {
            // The event brings just the changed half of the title, so the other half is read from
            // the form. With the caption "Orders", a new name "frmOrders" gives "Orders
            // (frmOrders)"; a new caption "Sales" then gives "Sales (frmOrders)".
            PropertySet form = Surface().Properties();
            if (PropertyName == L"(Name)")
                SetCaption(form.GetPropertyValue(L"Caption") + L" (" + NewValue + L")");
            else if (PropertyName == L"Caption")
                SetCaption(NewValue + L" (" + form.GetPropertyValue(L"(Name)") + L")");
            // A new title keeps the mark of a form that is still dirty.
            if (PropertyName == L"(Name)" || PropertyName == L"Caption")
                UpdateDirtyMark();
            // The add-in paints the band at the container's top, so the layout is renewed for
            // changes that can show there. Other form properties leave it alone.
            if (PropertyName == L"(Name)" || PropertyName == L"Caption" || userProperty)
                RedrawCaption();
        }
        // Stands outside the test for the form, so user properties of controls reach the add-in as
        // well.
        if (userProperty)
            SendUserPropertyChange(Properties, PropertyName, NewValue);
    });
}

void frmDocForm::SendUserPropertyChange(IDispatch* Properties, const std::wstring& PropertyName,
                                        const std::wstring& NewValue)
{
    // The event's first argument bundles three objects in a fixed order: the surface, the menu bar
    // and the changed property set.
    const com::Variant answer =
        shell::DispatchAddInEvent(kUserPropertyEvent, ObjectArray({fc.Dispatch(), menuCtrl.AutomationObject(), Properties}),
                                  com::Variant(PropertyName), com::Variant(NewValue));
    // The add-in's answer says whether the change affects what it shows; without a true answer
    // nothing is drawn again.
    if (!shell::FlagOf(answer))
        return;
    // The layout comes first, because the container and the menu bar are then drawn at their new
    // sizes.
    RedrawCaption();
    pContainer.Refresh();
    menuCtrl.Draw();
}

void frmDocForm::fc_RequestPositionChange(long Left, long Top, long Right, long Bottom)
{
    if (!m_Ready)
        return;
    // The surface reports unzoomed measures while the container is sized in zoomed ones: from 10
    // to 310 at zoom 2 gives a width of 600. Just the differences count; the container keeps its
    // place.
    const long zoom = Surface().ZoomFactor();
    const Box container = ContainerBox();
    MoveContainer(container.left, container.top, (Right - Left) * zoom, (Bottom - Top) * zoom);
}

// Ends a rectangle drag on the surface. If a palette tool was chosen, the drag creates a control
// of its class in that rectangle; otherwise nothing more happens.
void frmDocForm::fc_TrackFinished(long Left, long Top, long Right, long Bottom)
{
    errors::Procedure proc(kModule, L"fc_TrackFinished");
    std::wstring classString;
    bool place = false;
    proc.Step(1, [&] {
        // A UserPointer of zero means that no tool is waiting to be placed. This return leaves
        // just the step, so place stays false and the test after the step ends the method.
        if (shell::LongOf(Surface().Get(L"UserPointer")) == 0)
            return;
        place = true;
        // The class must be read before SelectPointer, which takes the palette off the chosen
        // tool. The tool is given up before the control is created, so it does not stay chosen
        // when the creation fails.
        clsToolbox* palette = shell::Toolbox();
        classString = palette ? palette->GetCLSID() : std::wstring();
        if (palette)
            palette->SelectPointer();
        (fSinkObject ? *fSinkObject : FormWindows()).SetSelectedButton(0);
    });
    if (!place)
        return;
    PropertySet created;
    // Creation can fail in two ways: by an error, whose number is shown, or by returning no
    // object, which the test after this block reports as 0x0.
    try {
        created = PropertySet(shell::ObjectOf(shell::CallMember(
            Surface().Controls().Get(), L"CreateControl",
            {com::Variant(classString), com::Variant(L""), Left, Top, Right, Bottom})));
    } catch (const errors::RuntimeError& error) {
        forms::MsgBox(L"Can not create ActiveX object! (0x" + Hexadecimal(error.Number()) + L")", forms::vbCritical,
                      forms::App().Title);
        return;
    }
    if (!created) {
        forms::MsgBox(L"Can not create ActiveX object! (0x0)", forms::vbCritical, forms::App().Title);
        return;
    }
    try {
        // The name the new control already has becomes its first caption and text.
        const std::wstring name = created.GetName();
        // A control without a caption or a text answers a failure code.
        created.SetPropertyValue(L"Caption", name, true);
        created.SetPropertyValue(L"Text", name, true);
        // The property window reloads before the new control is selected, so that it knows the
        // control by then.
        if (frmPropertiesEx* properties = PropertyWindow())
            properties->ReloadAllControls(fc.Dispatch());
        created.SetSelected(true);
    } catch (const errors::RuntimeError&) {
        forms::MsgBox(L"Can not create ActiveX object!", forms::vbCritical, forms::App().Title);
    }
}

// The menu text is not used; the add-in identifies the item by its number.
void frmDocForm::menuCtrl_MenuClick(const std::wstring&, long MenuID)
{
    errors::Procedure proc(kModule, L"menuCtrl_MenuClick");
    proc.Step(1, [&] {
        // The click is meant for the class behind the form. A form without a class name, or whose
        // class is not found in the project's implementation files, lets the click pass silently.
        const std::wstring className = shell::GetFormClassName(fc.Dispatch());
        if (className.empty())
            return;
        if (const com::ComPtr<IDispatch> found = FindProjectClass(className, kImplementationFiles))
            shell::DispatchAddInEvent(kMenuClickEvent, com::Variant(fc.Dispatch()), com::Variant(found.Get()),
                                      com::Variant(MenuID));
    });
}

void frmDocForm::Form_Click()
{
    errors::Procedure proc(kModule, L"Form_Click");
    proc.Step(1, [this] {
        // False clears the selection, and the refresh then shows the surface without it.
        shell::CallMember(Surface().Controls().Get(), L"SelectAllControls", {com::Variant(false)});
        Surface().Call(L"Refresh");
        // Unlike fc_MultipleSelection, this passes no surface either, so the property window is
        // left with neither a set nor a form.
        if (frmPropertiesEx* properties = PropertyWindow())
            properties->SelectControl(nullptr, nullptr);
    });
}

}
