// The command the console runner's tests run. By its first argument:
//   ab        writes "a", CR LF, CR LF and "b" without a line end, then waits a moment
//   args      writes each of its arguments on a line of its own, in brackets
//   exit <n>  ends with exit code n
//   wait      writes "waiting" and sleeps for a minute
// Copied under the name Runwrap.exe it stands in for Runwrap: it writes its
// whole command line and ends with 0, or, when the command is "hang", waits
// for ever, ignoring the stop event.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Write(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

bool CalledRunwrap()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char* name = std::strrchr(path, '\\');
    return _stricmp(name ? name + 1 : path, "Runwrap.exe") == 0;
}

int StandInForRunwrap()
{
    const std::string commandLine = GetCommandLineA();
    Write(commandLine + "\r\n");
    if (commandLine.size() >= 5 && commandLine.compare(commandLine.size() - 5, 5, " hang") == 0)
        for (;;)
            Sleep(1000);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (CalledRunwrap())
        return StandInForRunwrap();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "ab") {
        Write("a\r\n\r\nb");
        Sleep(500);
        return 0;
    }
    if (mode == "args") {
        for (int index = 1; index < argc; ++index)
            Write(std::string("[") + argv[index] + "]\r\n");
        return 0;
    }
    if (mode == "exit" && argc > 2)
        return std::atoi(argv[2]);
    if (mode == "wait") {
        Write("waiting\r\n");
        Sleep(60000);
        return 0;
    }
    return 100;
}
