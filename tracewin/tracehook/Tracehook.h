// Tracehook.dll: the debug-event interface of the debug console. A thread
// that started a program under the debugging interface calls WaitForEvent
// to get that program's next debug event as a code and a text; Tracehook
// lets the program go on after each event itself.
#pragma once

#include <windows.h>

extern "C" {

// The time-out of one WaitForEvent, in milliseconds.
long WINAPI GetTimeout();
void WINAPI SetTimeout(long milliseconds);

// Waits for the next debug event of the processes the calling thread
// debugs, at most the time-out. Writes the event's text into text (cut so
// that it and its NUL fit in maxChars characters) and its kind into
// eventCode; answers the text's length, 0 when no event came in time.
// processId names the started program, whose exit alone carries the marker
// "Exit process 0x".
long WINAPI WaitForEvent(long processId, long maxChars, char* text, long* eventCode);
}
