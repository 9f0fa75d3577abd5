// A form's event handlers inserted into its class through the event dialog.
#include "EventHandlerInsertion.h"

#include "EventHandlerText.h"
#include "LegalCppName.h"

#include "LibraryState.h"
#include "MemberInsertion.h"

#include <optional>

namespace velkast::codegen {

namespace {

// The return type is taken from the declaration's words: the first word for
// a control's handler ("void __cdecl name"), the last before the name for a
// window message's override ("virtual BOOL name").
constexpr const char* kFirstWordIsType = "##";
constexpr const char* kLastWordIsType = "\\\\";

// The first name of the event's description that cannot stand in C++.
std::optional<std::string> IllegalEventName(const EventToHandle& event)
{
    if (!IsLegalCppName(event.eventName))
        return event.eventName;
    for (const EventParameter& parameter : event.parameters) {
        if (!IsLegalCppName(parameter.Name))
            return parameter.Name;
    }
    return std::nullopt;
}

// Answers "" for a refused name, a cancelled dialog and a failed insertion alike; a name comes
// back only when a function of that name was inserted or picked from the existing ones.
std::string InsertControlHandler(const cbuilder::LibraryState& library, cbuilder::ClassObject& cls,
                                 const EventToHandle& event, const EventHandlerDialogs& dialogs)
{
    // Checked before the dialog opens, because the event's name becomes part of the proposed
    // function name and the parameter names go into the parameter list.
    if (const std::optional<std::string> illegal = IllegalEventName(event)) {
        library.ShowMessage("Unable to insert the event handler: \"" + *illegal + "\" is not a legal C++ name.");
        return "";
    }
    // One text serves twice: the dialog offers the existing handlers that match it, and a new
    // declaration ends with it, so a reused handler and a new one take the same parameters.
    const std::string paramList = MakeParamList(event.parameters);
    // Control "Button1" with event "Click" proposes "When_Button1Click".
    const EventDialogAnswer answer = dialogs.showEventDialog(
        EventDialogMode::chosenName, "When_" + event.controlName + event.eventName, paramList);
    if (!answer.result)
        return "";
    // An existing handler with the same parameters: the event is bound to it.
    if (answer.alreadyDefined)
        return answer.name;
    // The dialog may bring back another name than the proposed one, so the answer needs a check of
    // its own.
    if (!IsLegalCppName(answer.name)) {
        library.ShowMessage("Unable to insert the event handler: \"" + answer.name + "\" is not a legal C++ name.");
        return "";
    }
    // The mark must fit the wording of the declaration: taking the last word before the name would
    // make "__cdecl" the return type.
    const bool inserted = cbuilder::InsertMemberFunction(library, &cls, kFirstWordIsType,
                                                         "void __cdecl " + answer.name + paramList,
                                                         cbuilder::PROTECTED_SCOPE, ControlHandlerBody(answer.code));
    return inserted ? answer.name : "";
}

std::string InsertWindowMessageHandler(const cbuilder::LibraryState& library, cbuilder::ClassObject& cls,
                                       const EventToHandle& event, const WindowMessageTable& messages,
                                       const EventHandlerDialogs& dialogs)
{
    // A message the table does not know ends here without a message box.
    const long n = messages.GetEventID(event.eventName);
    if (n == -1)
        return "";
    const std::string functionName = messages.GetEventFnName(n);
    if (cbuilder::LineOfFunction(cls, functionName) != 0) {
        const bool useIt = dialogs.askYesNo("Function " + functionName +
                                            " already exist in the project. Do you want to use this function?");
        return useIt ? functionName : "";
    }
    const EventDialogAnswer answer = dialogs.showEventDialog(EventDialogMode::fixedName, functionName, "");
    if (!answer.result)
        return "";
    // The number fixes the signature and the dialog's answer gives the name; with no declaration
    // there is nothing to insert.
    const std::string declaration = messages.MakeFunctionDeclaration(n, answer.name);
    if (declaration.empty())
        return "";
    // The default body depends on the form's class string as well as on the message, so the same
    // message can get different bodies in different kinds of form.
    const std::string body =
        WindowMessageHandlerBody(messages.MakeFunctionImplementation(n, event.formClass), answer.code);
    // Here the type stands right before the name, as in "virtual BOOL name"; the first-word mark
    // would take "virtual" for it.
    const bool inserted = cbuilder::InsertMemberFunction(library, &cls, kLastWordIsType, declaration,
                                                         cbuilder::PROTECTED_SCOPE, body);
    return inserted ? answer.name : "";
}

} // namespace

std::string InsertEventHandler(const cbuilder::LibraryState& library, cbuilder::ClassObject* cls,
                               const EventToHandle& event, const WindowMessageTable& messages,
                               const EventHandlerDialogs& dialogs)
{
    if (!cls) {
        library.ShowMessage("Unable to find class where form is defined!");
        return "";
    }
    // The class is known to exist from here on, so both ways take it by reference.
    if (event.controlName.empty())
        return InsertWindowMessageHandler(library, *cls, event, messages, dialogs);
    return InsertControlHandler(library, *cls, event, dialogs);
}

} // namespace velkast::codegen
