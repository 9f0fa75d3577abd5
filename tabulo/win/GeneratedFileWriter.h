// Writes a generated file: its bytes and CR LF go to a temporary file beside
// the target, which replaces the target only once it is whole, so that a
// failure keeps the old file.
#pragma once

#include "GeneratedFiles.h"

namespace tabulo {

// Throws velkast::errors::RuntimeError when the file cannot be written.
void WriteGeneratedFile(const GeneratedFile& file);

// A text as the ANSI bytes the files hold.
std::string AnsiText(const std::wstring& text);

} // namespace tabulo
