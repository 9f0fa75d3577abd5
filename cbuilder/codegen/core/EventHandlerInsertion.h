// Inserting an event handler into a form's class: a control's event becomes
// a free member function "When_" + control + event, a window message of the
// form an override of the class library's member with its default body. The
// event dialog names the handler and may bring code from a code wizard.
#pragma once

#include "WindowMessageTable.h"
#include "mdlDeclareEvent.h"

#include <functional>
#include <string>

namespace cbuilder {
class ClassObject;
struct LibraryState;
}

namespace velkast::codegen {

// The event dialog's modes: the window message's fixed name shown, or a
// name to be chosen for a control's handler.
enum class EventDialogMode : short { fixedName = 1, chosenName = 2 };

// What the event dialog answered once closed.
struct EventDialogAnswer {
    bool result = false;          // OK (or Finish) was pressed
    std::string name;             // the handler's name
    std::string code;             // code to put in the body; "" for none
    bool alreadyDefined = false;  // the name is one of the existing handlers offered
};

// Shows the event dialog modally with the proposed name; for a control's
// event it offers the existing handlers whose parameter list is paramList.
using ShowEventDialog =
    std::function<EventDialogAnswer(EventDialogMode mode, const std::string& proposedName, const std::string& paramList)>;
// Asks a Yes/No question under the application's title; true for Yes.
using AskYesNo = std::function<bool(const std::string& question)>;

// What inserting a handler needs of the user interface.
struct EventHandlerDialogs {
    ShowEventDialog showEventDialog;
    AskYesNo askYesNo;
};

// The event to handle: an empty control name means a window message of the
// form itself.
struct EventToHandle {
    std::string controlName;
    std::string eventName;
    EventParameters parameters;
    std::string formClass;  // the form's class string ("Form", "MDIFrame", ...)
};

// The handler's name, or "" when none was inserted nor chosen. A missing
// class, or an event or parameter name that is not a legal C++ name, is
// refused with a message box.
std::string InsertEventHandler(const cbuilder::LibraryState& library, cbuilder::ClassObject* cls,
                               const EventToHandle& event, const WindowMessageTable& messages,
                               const EventHandlerDialogs& dialogs);

} // namespace velkast::codegen
