// A program that stands for the built program and for a debugger in the
// build console's tests: it writes its current folder and its command line,
// one per line, into a file named after itself with ".txt" appended.
#include <windows.h>

#include <string>

int main()
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    const std::string record = std::string(folder) + "\r\n" + GetCommandLineA() + "\r\n";
    HANDLE file = CreateFileA((std::string(self) + ".txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
