// The portable rules of the file facts object: the folder of a path in the
// case stored on disk, the extension, the short folder, the type name a
// file gets when the shell gives none, and sizes as texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velkast::documents {

// What the file system reports of a path that exists.
struct FoundEntry {
    std::string name;  // its last component as stored on disk
    bool folder = false;
};

using EntryLookup = std::function<std::optional<FoundEntry>(const std::string& path)>;

// A path's folders in their stored case: a drive root ("c:\") upper-cased, a
// network share ("\\server\share") unchanged, a name without folders
// upper-cased; every other folder is looked up and answers "" when it does
// not exist or is no folder.
std::string ProperCasedFolder(const std::string& path, const EntryLookup& lookup);

// The text after the last "." of a file name; "" when it has none.
std::string FileExtensionOf(const std::string& fileName);

// The shell's type name, or, when it is blank, the upper-cased extension
// followed by " File", trimmed.
std::string TypeNameOrFallback(const std::string& typeName, const std::string& extension);

// The short path less the short name at its end ("" when it is longer).
std::string ShortPathOf(const std::string& shortPathName, const std::string& shortName);

// The locale's separators of numbers.
struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
};

// A size as "500 bytes", "1.50KB (1,536 bytes)", up to GB; a negative
// 32-bit size takes the bytes form.
std::string FormatFileSize(std::int32_t size, const NumberSeparators& separators);

}
