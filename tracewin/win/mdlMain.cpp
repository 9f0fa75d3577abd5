/*
 * Owns the process's main window and default options, and starts and ends the program around them.
 * Main resets the run state, then builds the window; only a start by the user goes on to load
 * options and show it.
 */
#include "mdlMain.h"

#include "mdlDebug.h"

#include "Application.h"
#include "Procedure.h"

#include <memory>

namespace tracewin {

using velkast::errors::Procedure;

namespace {

std::unique_ptr<fMainForm> mainForm;
std::shared_ptr<clsOptions> defaultOptions;
bool attention = false;

} // namespace

void Main(bool startedByCOM)
{
    Procedure proc(L"mdlMain.bas", L"Main", startedByCOM ? L"automation" : L"");
    velkast::forms::App().Title = L"Tracewin";
    proc.Step(1, [&] { InitDebugModule(); });
    proc.Step(2, [&] { SetAttention(true); });
    proc.Step(3, [&] { MainForm(); });
    if (startedByCOM)
        return;
    proc.Step(5, [&] {
        if (!defaultOptions)
            defaultOptions = std::make_shared<clsOptions>();
        defaultOptions->outputObject = &MainForm();
        defaultOptions->LoadConfig(L"");
        MainForm().Options = defaultOptions;
    });
    proc.Step(6, [&] { MainForm().Show(); });
}

fMainForm& MainForm()
{
    if (!mainForm)
        mainForm = std::make_unique<fMainForm>();
    return *mainForm;
}

void Terminate()
{
    // A later call of MainForm would build a new window, as it creates one whenever none is held.
    mainForm.reset();
    defaultOptions.reset();
}

bool Attention()
{
    return attention;
}

void SetAttention(bool value)
{
    attention = value;
}

} // namespace tracewin
