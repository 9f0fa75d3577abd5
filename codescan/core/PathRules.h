// The rules that turn a project file's member names into names relative to
// the project folder and back. Windows paths use "\"; the native build also
// takes "/" so that the same rules serve its file system.
#pragma once

#include <string>
#include <string_view>

namespace codescan {

bool IsPathSeparator(char c);
// A path with a drive, a network root or, natively, the root "/".
bool IsAbsolute(std::string_view name);

// The path up to and including its last separator; empty without one.
std::string FolderPart(std::string_view path);
// The text after the last separator.
std::string FileNamePart(std::string_view path);

// Stored name to absolute name, against a project folder that ends in a separator.
std::string MakeAbsolutePath(std::string_view storedName, std::string_view projectFolder);
// Absolute name to stored name: relative to the project folder where the
// two share a drive or a network root.
std::string MakeRelativePath(std::string_view absoluteName, std::string_view projectFolder);

} // namespace codescan
