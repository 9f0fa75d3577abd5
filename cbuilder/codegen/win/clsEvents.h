// clsEvents, the builder's event-handler service: it lists the window
// messages among a form's events, inserts the handler of an event chosen in
// the property window into the form's class (through the event dialog) and
// removes it again when the event is cleared.
#pragma once

#include "EventHandlerInsertion.h"
#include "LateBound.h"
#include "LibraryState.h"
#include "WindowMessageTable.h"
#include "mdlDeclareEvent.h"

#include "ListControls.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

using velkast::codegen::EventParameters;

class clsEvents {
public:
    // The builder library's state and the IDE's document manager, both kept
    // by the library for as long as it is connected.
    clsEvents(const LibraryState& library, const win::DispatchDriver& documents);

    // Adds the window messages to a form's property set as events without
    // handlers, then sorts its events.
    void FillFormWithEvents(IDispatch* properties);

    // Event 64: the handler's name for the property window, or "".
    std::string InsertNewEvent(const std::string& eventName, IDispatch* classObject, IDispatch* properties);
    // An empty control name inserts a window message's handler. The event
    // type and the wizard flag are carried for the callers; they change
    // nothing.
    std::string InsertEventHandler(IDispatch* classObject, const std::string& controlName,
                                   const std::string& eventName, const EventParameters& parameters,
                                   long eventType, const std::string& formClass, bool useWizard);
    // Event 65: true when the IDE may clear the event.
    bool RemoveEventHandler(IDispatch* classObject, const std::string& eventName, const std::string& handlerText);

    // The window-message table of the builder's string table.
    long GetEventID(const std::string& messageName) const { return messages_.GetEventID(messageName); }
    std::string GetEventFnName(long n) const { return messages_.GetEventFnName(n); }
    std::string MakeFunctionDeclaration(long n, const std::string& name) const
    {
        return messages_.MakeFunctionDeclaration(n, name);
    }
    std::string MakeFunctionImplementation(long n, const std::string& formClass) const
    {
        return messages_.MakeFunctionImplementation(n, formClass);
    }

    // Fills the event dialog's name list with the handlers of the current
    // form's controls whose parameter list is paramList, each once.
    void AddAllEventsOfTheForm(velkast::forms::ComboBox& list, const std::string& paramList);

private:
    velkast::codegen::EventDialogAnswer ShowEventDialog(velkast::codegen::EventDialogMode mode,
                                                        const std::string& proposedName,
                                                        const std::string& paramList);

    const LibraryState& library_;
    const win::DispatchDriver& documents_;
    velkast::codegen::WindowMessageTable messages_;
};

} // namespace cbuilder::codegen
