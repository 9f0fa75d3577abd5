// Sending add-in events: the current add-in (the one that builds the open
// project, set by the add-in host) or a given add-in is called late-bound
// through its one method OnEvent(eventID, p1, p2, p3). A failing add-in
// never reaches the user: the answer is "0" and an application event-log
// entry is written.
#pragma once

#include "Variant.h"

#include <optional>
#include <string>

namespace velkast::shell {

using EventArgument = std::optional<com::Variant>;

// The add-in that dispatched events go to; null while there is none.
void SetCurrentAddIn(IDispatch* addIn);
IDispatch* CurrentAddIn();

// Sends the event to the current add-in, eventId and the arguments by
// reference; an argument left out, and every one after it, goes as an empty
// text. Without a current add-in the answer is "0" and nothing is called.
com::Variant DispatchAddInEvent(long eventId, EventArgument p1 = {}, EventArgument p2 = {},
                                EventArgument p3 = {});
// The same on a given add-in object, the arguments by value; null answers "0".
com::Variant DispatchAddInEvent_ToAddin(IDispatch* obj, long eventId, EventArgument p1 = {},
                                        EventArgument p2 = {}, EventArgument p3 = {});

// The text of the last event-log entry written for a failing add-in.
std::wstring LastAddInErrorEntry();

}
