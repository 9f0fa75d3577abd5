// Utils: the builder's path and name helpers. Folders handed between
// procedures are complete: they end with a backslash. These rules are the
// builder's own; the IDE's helpers of the same names differ at the edges.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder {

class OperatingSystem;
struct LibraryState;

// The folder part of a path, complete. A text without any backslash gives its
// first character followed by a backslash (a lone backslash for an empty text).
std::string ExtractPath(std::string_view szFileName);
// The part after the last backslash; without its extension (from the last
// full stop) when bRemoveExtension is set.
std::string ExtractFilename(std::string_view szFull, bool bRemoveExtension);
// szInputPath relative to the folder szPath, in lower case; unchanged when
// the two do not begin alike (another drive, or already relative).
std::string RelativePath(std::string_view szInputPath, std::string_view szPath);
// relPath (with leading "..\" steps) under the complete folder parentPath;
// unchanged when it holds a drive.
std::string MakeAbsPath(std::string_view relPath, std::string_view parentPath);
// The text with every backslash doubled (for C string literals).
std::string DoubledBackslashes(std::string_view text);
// szPath relative to the project folder, every backslash doubled (for C
// string literals in the resource script).
std::string MakeCPath(const LibraryState& library, std::string_view szPath);
// Creates the missing folders of a path, level by level from the top; the
// current folder is kept. False when a level is missing afterwards.
bool MakePathAux(OperatingSystem& os, std::string_view strDirName);
// Whether a path names a drive or starts at a root ("C:..." or "\...").
bool IsAbsolutePath(std::string_view path);
// The project file's name without folder and extension.
std::string DefaultProgID(const LibraryState& library);
// Whether sz may be used as an identifier (with oleName: of a COM member).
bool IsLegalName(std::string_view sz, bool oleName);

} // namespace cbuilder
