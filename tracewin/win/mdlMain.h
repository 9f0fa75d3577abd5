// mdlMain: the console's entry procedure and the objects it makes, one of
// each per process: the main window and the attention flag that makes a
// minimised window flash once a client has started a run.
#pragma once

#include "fMainForm.h"

namespace tracewin {

// Clears the run state, sets the attention flag and creates the main window.
// Started by COM, that is all: the program waits for calls on its IO class.
// Started by the user, the window is loaded with the configuration "default"
// and shown; no run starts until the user chooses one.
void Main(bool startedByCOM);

// The main window object, created by Main (or on first use).
fMainForm& MainForm();
// The end of the program: the main window object goes, stopping a run.
void Terminate();

bool Attention();
void SetAttention(bool attention);

} // namespace tracewin
