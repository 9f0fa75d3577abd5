/*
 * Carries out script commands on one hosted control and logs what happens. Start creates the site
 * and the control and must succeed before Run is called; Stop closes them. Run parses a line and
 * RunCommand picks the handler, whose HRESULT becomes the success or failure of the line. Input
 * commands send messages straight to the control's window and then pump the queue, so that work
 * the control posted to itself is done before the next line.
 */
#include "ScriptRunner.h"

#include "Bstr.h"
#include "DispatchDriver.h"
#include "MemoryPropertyBag.h"

#include <cstdio>
#include <vector>

namespace velkast::activex::axhost {

namespace {

// The cast keeps the bits of a negative HRESULT, so E_INVALIDARG appears as 0x80070057.
std::wstring HexResult(HRESULT hr)
{
    wchar_t text[16] = {};
    std::swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

// An argument missing from the line leaves the fallback, which lets commands have optional
// numbers.
long NumberArgument(const ScriptLine& line, size_t index, long fallback)
{
    long number = fallback;
    if (index < line.arguments.size())
        line.arguments[index].ToLong(number);
    return number;
}

} // namespace

ScriptRunner::ScriptRunner(HostLog& log, HWND host, const RECT& rect, std::wstring progId)
    : log_(log), host_(host), rect_(rect), progId_(std::move(progId))
{
}

bool ScriptRunner::Start(bool userMode)
{
    site_ = ControlSite::Make<LoggingSite>(log_);
    site_->SetUserMode(userMode);
    HRESULT hr = site_->CreateControl(progId_);
    if (FAILED(hr)) {
        Report(L"create " + progId_, hr);
        return false;
    }
    log_.Line(L"created " + progId_);
    hr = site_->Activate(host_, rect_);
    // A control that does not activate is only logged: Start still succeeds, so its properties and
    // methods can be scripted.
    log_.Line(SUCCEEDED(hr) ? L"activated in place" : L"not activated in place (" + HexResult(hr) + L")");
    return true;
}

// Resetting the site makes a second call do nothing.
void ScriptRunner::Stop()
{
    if (site_)
        site_->Close();
    site_.Reset();
}

bool ScriptRunner::Run(const std::wstring& text)
{
    ScriptLine line;
    // Blank lines and comments count as success.
    if (!ParseScriptLine(text, line))
        return true;
    return SUCCEEDED(RunCommand(line));
}

HRESULT ScriptRunner::RunCommand(const ScriptLine& line)
{
    const std::wstring& command = line.command;
    if (command == L"get")
        return Invoke(line, DISPATCH_PROPERTYGET);
    if (command == L"put")
        return Invoke(line, DISPATCH_PROPERTYPUT);
    if (command == L"call")
        return Invoke(line, DISPATCH_METHOD);
    if (command == L"chars")
        return SendCharacters(line);
    if (command == L"key")
        return SendKey(line);
    if (command == L"click")
        return Click(line);
    if (command == L"usermode") {
        // Only the single word true turns user mode on; every other form of the command, even one
        // without arguments, turns it off.
        site_->SetUserMode(line.words.size() == 1 && line.words[0] == L"true");
        return Report(command, S_OK);
    }
    if (command == L"activate")
        return Report(command, site_->Activate(host_, rect_));
    if (command == L"uiactivate")
        return Report(command, site_->UIActivate());
    if (command == L"deactivate")
        return Report(command, site_->Deactivate());
    if (command == L"reload")
        return Reload(line);
    if (command == L"wait") {
        // Waiting logs nothing unless an event arrives meanwhile; without a number it pumps the
        // queue once.
        Pump(static_cast<DWORD>(NumberArgument(line, 0, 0)));
        return S_OK;
    }
    return Report(L"unknown command " + command, E_INVALIDARG);
}

HRESULT ScriptRunner::Invoke(const ScriptLine& line, WORD flags)
{
    // The first word must be the member's name. This check also makes begin() + 1 below valid.
    if (line.words.empty() || !site_->Dispatch())
        return Report(line.command, E_INVALIDARG);
    const std::wstring& name = line.words[0];
    // The name is dropped from the arguments: put Caption "x" passes just the text x.
    const std::vector<com::Variant> arguments(line.arguments.begin() + 1, line.arguments.end());
    com::Variant result;
    com::DispatchDriver object(site_->Dispatch());
    const HRESULT hr = object.Invoke(name.c_str(), flags, arguments, &result);
    if (FAILED(hr))
        return Report(line.command + L" " + name, hr, object.ErrorDescription());
    if (flags == DISPATCH_PROPERTYPUT)
        log_.Line(L"put " + name + L" ok");
    else
        log_.Line(name + L" = " + DisplayValue(result.Get()));
    return S_OK;
}

HRESULT ScriptRunner::SendCharacters(const ScriptLine& line)
{
    HWND control = site_->ControlWindow();
    if (!control)
        return Report(line.command, E_UNEXPECTED);
    // The words are sent without the spaces between them, so a text with spaces has to be quoted.
    // Only WM_CHAR is sent, with no key-down or key-up around it.
    for (const std::wstring& word : line.words)
        for (wchar_t character : word)
            SendMessageW(control, WM_CHAR, character, 1);
    Pump(0);
    return S_OK;
}

HRESULT ScriptRunner::SendKey(const ScriptLine& line)
{
    HWND control = site_->ControlWindow();
    if (!control || line.arguments.empty())
        return Report(line.command, E_INVALIDARG);
    // The argument is a virtual-key code, so key 0x0D presses Enter. Sent messages bypass
    // TranslateMessage and the accelerator check in Pump, so no WM_CHAR follows from this.
    const auto key = static_cast<WPARAM>(NumberArgument(line, 0, 0));
    SendMessageW(control, WM_KEYDOWN, key, 1);
    // The low part is a repeat count of 1; bits 30 and 31 say that the key was down and is now
    // being released.
    SendMessageW(control, WM_KEYUP, key, 1 | (3u << 30));
    Pump(0);
    return S_OK;
}

HRESULT ScriptRunner::Click(const ScriptLine& line)
{
    HWND control = site_->ControlWindow();
    if (!control)
        return Report(line.command, E_UNEXPECTED);
    // Client coordinates, x in the low word and y in the high word: click 5 7 gives 0x00070005. A
    // missing coordinate is 1.
    const LPARAM point = MAKELPARAM(NumberArgument(line, 0, 1), NumberArgument(line, 1, 1));
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(control, WM_LBUTTONUP, 0, point);
    Pump(0);
    return S_OK;
}

// Saves the control's state, closes the control and creates it again from that state, through a
// stream if the first word is stream and through a property bag otherwise. A failed save returns
// before the close, so the running control is kept.
HRESULT ScriptRunner::Reload(const ScriptLine& line)
{
    const bool throughStream = !line.words.empty() && line.words[0] == L"stream";
    auto bag = MemoryPropertyBag::Create();
    com::ComPtr<IStream> stream;
    HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
    if (SUCCEEDED(hr))
        hr = throughStream ? site_->SaveState(*stream.Get()) : site_->SaveState(*bag.Get());
    if (FAILED(hr))
        return Report(L"save", hr);
    site_->Close();
    // Saving left the stream positioned after the written state, so it is rewound before the new
    // control reads it. For a bag the stream is empty and this changes nothing.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    hr = throughStream ? site_->CreateControl(progId_, *stream.Get()) : site_->CreateControl(progId_, *bag.Get());
    if (SUCCEEDED(hr))
        hr = site_->Activate(host_, rect_);
    return Report(throughStream ? L"reload stream" : L"reload bag", hr);
}

void ScriptRunner::Pump(DWORD milliseconds)
{
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps: from 0xFFFFFFF0
    // to 0x10 is 32 milliseconds.
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // The control sees each message first; one it takes as an accelerator must not be
            // dispatched as well.
            if (site_ && site_->TranslateControlAccelerator(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Sleeps until input arrives, but at most 20 milliseconds, so that the time limit is
        // checked regularly without a busy loop. With 0 milliseconds the queue is emptied once and
        // the loop ends.
        if (milliseconds > 0)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

// Hands back the result it logs, so that a handler can report and return in one statement.
HRESULT ScriptRunner::Report(const std::wstring& what, HRESULT hr, const std::wstring& description)
{
    if (SUCCEEDED(hr))
        log_.Line(what + L" ok");
    else
        log_.Line(what + L" failed " + HexResult(hr) + (description.empty() ? L"" : L" " + description));
    return hr;
}

} // namespace velkast::activex::axhost
