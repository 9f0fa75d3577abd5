// Sending add-in events: the current add-in (the one that builds the open
// project, set by the add-in host) or a given add-in is called late-bound
// through its one method OnEvent(eventID, p1, p2, p3). A failing add-in
// never reaches the user: the answer is "0" and an application event-log
// entry is written.
#pragma once

#include "AddInProtocol.h"
#include "Variant.h"

#include <optional>
#include <string>

namespace velkast::shell {

using EventArgument = std::optional<com::Variant>;

// The slot of the current add-in, which the add-in host fills; null while
// there is none.
void SetCurrentAddIn(IDispatch* addIn);
IDispatch* CurrentAddIn();

// Sends the event to the current add-in (the host's AddIn, chosen by the
// open project's id when the slot is empty), eventId and the arguments by
// reference; an argument left out, and every one after it, goes as an empty
// text. Without a current add-in the answer is "0" and nothing is called.
com::Variant DispatchAddInEvent(long eventId, EventArgument p1 = {}, EventArgument p2 = {},
                                EventArgument p3 = {});
// The same on a given add-in object, the arguments by value; null answers "0".
com::Variant DispatchAddInEvent_ToAddin(IDispatch* obj, long eventId, EventArgument p1 = {},
                                        EventArgument p2 = {}, EventArgument p3 = {});

// An add-in's answer read as a Boolean ("0" and an empty answer are False).
AnswerTruth AnswerToBoolean(const com::Variant& answer);

// The text of the last event-log entry written for a failing add-in.
std::wstring LastAddInErrorEntry();

}
