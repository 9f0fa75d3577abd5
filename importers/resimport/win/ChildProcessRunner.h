// ChildProcessRunner: runs one command line as a hidden console process
// whose standard output and standard error go into one pipe, collects what
// it prints on a worker thread, and lets the user-interface thread wait for
// it while window messages (and COM calls delivered as messages) go on.
// The import tool starts the resource compiler and Formport through it.
#ifndef CHILDPROCESSRUNNER_H
#define CHILDPROCESSRUNNER_H

#include <velkast.h>

#include <string>

class ChildProcessRunner
{
public:
    ChildProcessRunner();
    // Waits for a worker still running: it uses this object.
    virtual ~ChildProcessRunner();

    // Starts the worker that runs the command line in the working folder
    // ("" for the current folder); 0, or the system's error code when the
    // thread cannot be created (the run has then failed to start: exit
    // code 2, "Can not spawn external program").
    DWORD Start(const char* pszCommandLine, const char* pszWorkingFolder);
    // Waits for the worker on the user-interface thread, dispatching the
    // thread's messages meanwhile; it ends when the worker does, whether a
    // message comes or not. A WM_QUIT met on the way is posted again after.
    void WaitPumping();
    // TRUE once the worker has ended (or was never started).
    BOOL IsFinished();

    VelkString GetOutput();
    void AppendOutput(const char* pszText);
    // The program's exit code, or 2 when it could not be started; read once
    // the worker has ended.
    DWORD GetExitCode() const { return m_dwExitCode; }
    BOOL StartFailed() const { return m_bStartFailed; }

protected:
    // The worker's body: runs the program and collects its output; answers
    // the exit code.
    virtual DWORD RunChild();

private:
    ChildProcessRunner(const ChildProcessRunner&);
    ChildProcessRunner& operator=(const ChildProcessRunner&);

    static unsigned __stdcall WorkerThread(void* pRunner);
    // Reads what the pipe holds, at most 1023 bytes; FALSE when it held
    // nothing.
    BOOL ReadAvailable(HANDLE hPipe);

    BOOL m_bStartFailed;
    DWORD m_dwExitCode;
    HANDLE m_hThread;
    std::string m_strCommandLine;
    std::string m_strWorkingFolder;
    CRITICAL_SECTION m_outputLock;
    VelkString m_strOutput;
};

#endif
