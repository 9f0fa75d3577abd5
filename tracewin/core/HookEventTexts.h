// The texts Tracehook gives the debug events of a run, and the limits it
// keeps when it hands a text over. Texts are ANSI; numbers are hexadecimal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tracewin {

// "Exception 0xC0000005 at 0x401000, first chance" (or "last chance").
std::string ExceptionText(std::uint32_t code, std::uint64_t address, bool firstChance);
// "Create thread 0x1A4".
std::string CreateThreadText(std::uint32_t threadId);
// "Create process 0x1A0" and, when known, ": " and its program file.
std::string CreateProcessText(std::uint32_t processId, const std::string& image);
// "Exit thread 0x1A4, code 0x0".
std::string ExitThreadText(std::uint32_t threadId, std::uint32_t exitCode);
// The started program's exit carries the marker: "Exit process 0x3". Any
// other process's does not: "End of child process 0x1B0, code 0x3".
std::string ExitProcessText(std::uint32_t processId, std::uint32_t exitCode, bool startedProgram);
// "Load DLL " and its file, or "Load DLL at 0x7FF00000" when the file is not known.
std::string LoadDllText(const std::string& file, std::uint64_t base);
// "Unload DLL at 0x7FF00000".
std::string UnloadDllText(std::uint64_t base);
// "RIP error 0x5, type 0x1".
std::string RipText(std::uint32_t error, std::uint32_t type);

// How many characters of a debug string to read from the program: what it
// reports (the length of its string with the NUL), never more than the
// caller takes. A program may report any length it likes.
std::size_t DebugStringUnits(std::uint32_t reportedLength, long maxChars);

// The text before its first NUL.
std::string UpToNul(const std::string& text);

// Copies the text into a caller's buffer of maxChars characters, cut so that
// the text and its closing NUL fit; answers the length written. Nothing is
// written when maxChars is below 1.
long PutText(const std::string& text, long maxChars, char* buffer);

} // namespace tracewin
