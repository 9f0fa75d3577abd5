/*
 * Turns the numbers of debug events into short texts and bounds what is copied between program and
 * caller. Numbers go through one formatter, giving upper-case hexadecimal without leading zeros,
 * except exception codes, which are padded. Nothing here keeps state between calls.
 */
#include "HookEventTexts.h"

#include "DebugEvents.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tracewin {

namespace {

// A 64-bit value needs at most 16 digits, so it fits the buffer with its NUL.
std::string HexDigits(std::uint64_t value)
{
    char text[24] = {};
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
    return text;
}

std::string Hex(std::uint64_t value)
{
    return "0x" + HexDigits(value);
}

} // namespace

std::string ExceptionText(std::uint32_t code, std::uint64_t address, bool firstChance)
{
    char text[24] = {};
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
    return std::string("Exception ") + text + " at " + Hex(address) + (firstChance ? ", first chance" : ", last chance");
}

std::string CreateThreadText(std::uint32_t threadId)
{
    return "Create thread " + Hex(threadId);
}

std::string CreateProcessText(std::uint32_t processId, const std::string& image)
{
    return "Create process " + Hex(processId) + (image.empty() ? "" : ": " + image);
}

std::string ExitThreadText(std::uint32_t threadId, std::uint32_t exitCode)
{
    return "Exit thread " + Hex(threadId) + ", code " + Hex(exitCode);
}

std::string ExitProcessText(std::uint32_t processId, std::uint32_t exitCode, bool startedProgram)
{
    // The marker already ends in 0x, so only the digits follow: code 3 gives "Exit process 0x3",
    // which EndsRun looks for.
    if (startedProgram)
        return std::string(kExitMarker) + HexDigits(exitCode);
    return "End of child process " + Hex(processId) + ", code " + Hex(exitCode);
}

std::string LoadDllText(const std::string& file, std::uint64_t base)
{
    return file.empty() ? "Load DLL at " + Hex(base) : "Load DLL " + file;
}

std::string UnloadDllText(std::uint64_t base)
{
    return "Unload DLL at " + Hex(base);
}

std::string RipText(std::uint32_t error, std::uint32_t type)
{
    return "RIP error " + Hex(error) + ", type " + Hex(type);
}

std::size_t DebugStringUnits(std::uint32_t reportedLength, long maxChars)
{
    // Tested before the cast, which would turn a negative limit into a huge one. A reported 20000
    // with a limit of 8192 gives 8192.
    if (maxChars < 1)
        return 0;
    return std::min<std::size_t>(reportedLength, static_cast<std::size_t>(maxChars));
}

std::string UpToNul(const std::string& text)
{
    // Without a NUL, find answers npos and substr returns the whole text.
    return text.substr(0, text.find('\0'));
}

long PutText(const std::string& text, long maxChars, char* buffer)
{
    if (maxChars < 1 || !buffer)
        return 0;
    // One character is kept for the NUL: "abcdefg" with maxChars 5 writes "abcd" and answers 4.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(maxChars) - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<long>(length);
}

} // namespace tracewin
