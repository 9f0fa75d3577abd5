// The builder's event-handler service on the IDE's objects.
#include "clsEvents.h"

#include "DesignSurface.h"
#include "DesignedObject.h"
#include "EventHandlerRemoval.h"
#include "frmEventWizard.h"

#include "CodeScanProject.h"
#include "DialogHandler.h"

#include "Bstr.h"

#include <algorithm>
#include <cctype>

namespace cbuilder::codegen {

using velkast::codegen::EventDialogAnswer;
using velkast::codegen::EventDialogMode;

namespace {

// Form classes, whose events are window messages of the form itself.
bool IsFormClass(std::string classText)
{
    // The text is a private copy and is changed in place, so "MdiFrame" matches "MDIFRAME". The
    // unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char above 127 may have.
    std::transform(classText.begin(), classText.end(), classText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return classText == "FORM" || classText == "MDIWINDOW" || classText == "MDIFRAME";
}

} // namespace

// The library state and the document manager are held by reference and must outlive this object.
// The message table reads its strings through the same library reference.
clsEvents::clsEvents(const LibraryState& library, const win::DispatchDriver& documents)
    : library_(library),
      documents_(documents),
      messages_([&library](std::uint32_t id) { return library.os->LoadStringResource(id); })
{
}

void clsEvents::FillFormWithEvents(IDispatch* properties)
{
    DesignedObject form{win::DispatchDriver(properties)};
    for (long n = 0; n < velkast::codegen::WindowMessageTable::kEntryCount; ++n)
        form.AddUserEvent(messages_.MessageName(n), "");
    // Sorting comes after the loop, so the messages are placed among the events the form already
    // had.
    form.SortEvents();
}

std::string clsEvents::InsertNewEvent(const std::string& eventName, IDispatch* classObject, IDispatch* properties)
{
    // Without a property set there is no event to describe.
    if (!properties)
        return "";
    DesignedObject object{win::DispatchDriver(properties)};
    const std::string classText = object.GetClass();
    const EventParameters parameters = object.EventParameters(eventName);
    // A form passes an empty control name, which marks the event as a window message; any other
    // class passes its object's name.
    const std::string controlName = IsFormClass(classText) ? "" : object.GetName();
    return InsertEventHandler(classObject, controlName, eventName, parameters, object.GetEventType(eventName),
                              classText, true);
}

std::string clsEvents::InsertEventHandler(IDispatch* classObject, const std::string& controlName,
                                          const std::string& eventName, const EventParameters& parameters,
                                          long /*eventType*/, const std::string& formClass, bool /*useWizard*/)
{
    win::CodeScanClass cls{win::DispatchDriver(classObject)};
    // Bundles the two questions an insertion may need, a name dialog and a yes/no box, as
    // callbacks. This keeps the shared insertion code free of window code.
    const velkast::codegen::EventHandlerDialogs dialogs{
        [this](EventDialogMode mode, const std::string& proposedName, const std::string& paramList) {
            return ShowEventDialog(mode, proposedName, paramList);
        },
        win::AskYesNo};
    // The wrapper cls exists even for a null classObject, so the missing class is passed on
    // explicitly as a null pointer.
    return velkast::codegen::InsertEventHandler(library_, classObject ? &cls : nullptr,
                                                {controlName, eventName, parameters, formClass}, messages_, dialogs);
}

bool clsEvents::RemoveEventHandler(IDispatch* classObject, const std::string& /*eventName*/,
                                   const std::string& handlerText)
{
    win::CodeScanClass cls{win::DispatchDriver(classObject)};
    // As with insertion, a null class object is passed on as a null pointer, and the shared code
    // decides the answer. The event name plays no part; the handler is identified by its text.
    return velkast::codegen::RemoveEventHandler(library_, classObject ? &cls : nullptr, handlerText,
                                                win::AskYesNo);
}

void clsEvents::AddAllEventsOfTheForm(velkast::forms::ComboBox& list, const std::string& paramList)
{
    // Cleared first, so that the list is empty rather than stale when no form is current.
    list.Clear();
    // The member is a const reference while the call takes a driver it may change, hence the local
    // copy.
    win::DispatchDriver documents = documents_;
    const win::DispatchDriver surface = win::ObjectOf(win::CallMember(documents, L"GetCurrentForm"));
    if (!surface.Object())
        return;
    std::vector<std::string> listed;
    for (DesignedObject& control : DesignSurface(surface.Object()).ControlObjects()) {
        for (const auto& [eventName, handler] : control.EventsWithHandlers()) {
            if (handler.empty() || std::find(listed.begin(), listed.end(), handler) != listed.end())
                continue;
            // A handler is noted as listed only after its parameters match. One turned down here
            // can still be added through another event whose parameter list fits.
            if (velkast::codegen::MakeParamList(control.EventParameters(eventName)) != paramList)
                continue;
            listed.push_back(handler);
            list.AddItem(velkast::com::WideFromAnsi(handler));
        }
    }
}

EventDialogAnswer clsEvents::ShowEventDialog(EventDialogMode mode, const std::string& proposedName,
                                             const std::string& paramList)
{
    frmEventWizard dialog(library_, documents_.Object());
    // The dialog is loaded before its name list is filled and before InitDialog sets it up.
    dialog.Load();
    if (mode == EventDialogMode::chosenName)
        AddAllEventsOfTheForm(dialog.cmbText, paramList);
    dialog.InitDialog(static_cast<int>(mode), proposedName);
    dialog.Show(true);
    // The results are copied out after the dialog closes and before Unload, since they are members
    // of the dialog.
    EventDialogAnswer answer{dialog.result, dialog.m_textResult, dialog.m_implementation, dialog.m_AlreadyDefined};
    dialog.Unload();
    return answer;
}

} // namespace cbuilder::codegen
