#include "ChildProcessRunner.h"

#include "ImportCommands.h"

#include "UniqueHandle.h"

#include <process.h>

#include <vector>

using velkast::win32::UniqueHandle;

namespace {

const char SpawnFailedText[] = "Can not spawn external program\r\n";
const char StartFailedText[] = "Can not start program - check your PATH variable\r\n";
const char ErrorsText[] = "Errors while building\r\n";
const DWORD StartFailedCode = 2;
const DWORD ReadSize = 1023;

// The program a command line starts, to be passed to CreateProcess as the
// application: a bare name is looked for on the Path alone (".exe" added
// when it has no extension), never in the current folder, which follows
// the project and the output folder; a name with a folder is taken as it
// stands. "" when a bare name is not on the Path.
std::string ProgramToStart(const std::string& commandLine)
{
    const std::string program = velkast::resimport::ProgramOfCommandLine(commandLine);
    if (!velkast::resimport::IsBareProgramName(program))
        return program;
    const DWORD size = GetEnvironmentVariableA("PATH", 0, 0);
    if (size == 0 || program.empty())
        return std::string();
    std::string path(size, '\0');
    path.resize(GetEnvironmentVariableA("PATH", &path[0], size));
    char found[MAX_PATH];
    const DWORD length = SearchPathA(path.c_str(), program.c_str(), ".exe", MAX_PATH, found, 0);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    return found;
}

std::string CurrentFolder()
{
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

} // namespace

ChildProcessRunner::ChildProcessRunner() : m_bStartFailed(FALSE), m_dwExitCode(0), m_hThread(INVALID_HANDLE_VALUE)
{
    InitializeCriticalSection(&m_outputLock);
}

ChildProcessRunner::~ChildProcessRunner()
{
    if (m_hThread != INVALID_HANDLE_VALUE) {
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
    }
    DeleteCriticalSection(&m_outputLock);
}

DWORD ChildProcessRunner::Start(const char* pszCommandLine, const char* pszWorkingFolder)
{
    m_strCommandLine = pszCommandLine;
    m_strWorkingFolder = pszWorkingFolder;
    m_bStartFailed = FALSE;
    const uintptr_t thread = _beginthreadex(0, 0, &ChildProcessRunner::WorkerThread, this, 0, 0);
    if (!thread) {
        const DWORD dwError = GetLastError();
        AppendOutput(SpawnFailedText);
        m_dwExitCode = StartFailedCode;
        m_bStartFailed = TRUE;
        return dwError ? dwError : ERROR_NOT_ENOUGH_MEMORY;
    }
    m_hThread = reinterpret_cast<HANDLE>(thread);
    return 0;
}

unsigned __stdcall ChildProcessRunner::WorkerThread(void* pRunner)
{
    ChildProcessRunner* pThis = static_cast<ChildProcessRunner*>(pRunner);
    pThis->m_dwExitCode = pThis->RunChild();
    return 0;
}

BOOL ChildProcessRunner::IsFinished()
{
    if (m_hThread == INVALID_HANDLE_VALUE)
        return TRUE;
    if (WaitForSingleObjectEx(m_hThread, 0, TRUE) != WAIT_OBJECT_0)
        return FALSE;
    SleepEx(0, TRUE);
    return TRUE;
}

void ChildProcessRunner::WaitPumping()
{
    BOOL bQuit = FALSE;
    WPARAM quitCode = 0;
    while (!IsFinished()) {
        MsgWaitForMultipleObjectsEx(1, &m_hThread, INFINITE, QS_ALLINPUT, MWMO_ALERTABLE | MWMO_INPUTAVAILABLE);
        MSG msg;
        while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                bQuit = TRUE;
                quitCode = msg.wParam;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    SleepEx(0, TRUE);
    if (bQuit)
        PostQuitMessage(static_cast<int>(quitCode));
}

VelkString ChildProcessRunner::GetOutput()
{
    EnterCriticalSection(&m_outputLock);
    VelkString strOutput(m_strOutput);
    LeaveCriticalSection(&m_outputLock);
    return strOutput;
}

void ChildProcessRunner::AppendOutput(const char* pszText)
{
    EnterCriticalSection(&m_outputLock);
    m_strOutput.Append(pszText);
    LeaveCriticalSection(&m_outputLock);
}

BOOL ChildProcessRunner::ReadAvailable(HANDLE hPipe)
{
    char probe;
    DWORD dwAvailable = 0;
    if (!PeekNamedPipe(hPipe, &probe, 1, 0, &dwAvailable, 0) || dwAvailable == 0)
        return FALSE;
    char buffer[ReadSize + 1];
    DWORD dwRead = 0;
    if (!ReadFile(hPipe, buffer, dwAvailable < ReadSize ? dwAvailable : ReadSize, &dwRead, 0) || dwRead == 0)
        return FALSE;
    buffer[dwRead] = '\0';
    AppendOutput(buffer);
    return TRUE;
}

// The child gets the pipe's write end as its standard output and error and
// no standard input, in a console of its own that is not shown, at normal
// priority. The reader never blocks: it peeks the pipe and gives up its
// time slice when nothing came, and once the child has ended it reads what
// is left, to the pipe's end.
DWORD ChildProcessRunner::RunChild()
{
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), 0, TRUE};
    HANDLE hRead = 0;
    HANDLE hWrite = 0;
    if (!CreatePipe(&hRead, &hWrite, &inheritable, 0)) {
        AppendOutput(SpawnFailedText);
        return StartFailedCode;
    }
    UniqueHandle readEnd(hRead);
    UniqueHandle writeEnd(hWrite);

    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof(startup));
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = hWrite;
    startup.hStdError = hWrite;
    const std::string folder = m_strWorkingFolder.empty() ? CurrentFolder() : m_strWorkingFolder;
    const std::string program = ProgramToStart(m_strCommandLine);
    std::vector<char> commandLine(m_strCommandLine.begin(), m_strCommandLine.end());
    commandLine.push_back('\0');
    PROCESS_INFORMATION process;
    if (program.empty() ||
        !CreateProcessA(program.c_str(), commandLine.data(), 0, 0, TRUE, CREATE_NEW_CONSOLE | CREATE_NEW_PROCESS_GROUP,
                        0, folder.c_str(), &startup, &process)) {
        AppendOutput(StartFailedText);
        m_bStartFailed = TRUE;
        return StartFailedCode;
    }
    UniqueHandle child(process.hProcess);
    UniqueHandle childThread(process.hThread);

    while (WaitForSingleObject(child.Get(), 0) != WAIT_OBJECT_0)
        if (!ReadAvailable(readEnd.Get()))
            Sleep(0);
    while (ReadAvailable(readEnd.Get())) {
    }
    DWORD dwExitCode = 0;
    GetExitCodeProcess(child.Get(), &dwExitCode);
    if (dwExitCode != 0) {
        AppendOutput(ErrorsText);
        return dwExitCode;
    }
    return 0;
}
