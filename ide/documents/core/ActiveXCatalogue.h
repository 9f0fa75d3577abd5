// The catalogue of installed ActiveX controls as read from the class
// registrations: which class keys count as controls, the five texts kept of
// each, the 4095-entry cap and the way a key's default value is read. The
// walk reads the registry through ClassKey, so that it runs over any store.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkast::documents {

// An open registry key, read-only. Texts are the registry's ANSI bytes.
class ClassKey {
public:
    virtual ~ClassKey() = default;
    // The subkey opened for reading, or null when it does not open.
    virtual std::unique_ptr<ClassKey> OpenSubKey(const std::string& name) const = 0;
    // The name of the subkey at index (from 0); nothing when enumeration
    // fails: no more keys, or a name that does not fit the name buffer.
    virtual std::optional<std::string> SubKeyName(unsigned long index) const = 0;
    // The bytes of the unnamed value, as stored (terminating zero included);
    // nothing when the query fails, or the value needs more than limit bytes.
    virtual std::optional<std::string> DefaultValueBytes(std::size_t limit) const = 0;
};

// The name buffer of the walk, in characters, and the largest default value
// read, in bytes.
constexpr std::size_t kClassNameBuffer = 1024;
constexpr std::size_t kDefaultValueLimit = 1023;
// The catalogue holds at most this many entries.
constexpr std::size_t kMaxActiveXEntries = 4095;

struct ActiveXEntry {
    std::string ProgID;
    std::string ClsId;       // the class key's name, braces included
    std::string Name;        // the class key's default value
    std::string Bitmap;      // toolbox bitmap entry: "file, resource number"
    std::string ServerPath;  // the in-process server
};

// A key's default value as text: "" when the query fails or the value is
// empty; otherwise the stored text up to its terminating zero, never more
// than the value holds.
std::string ReadDefaultValue(const ClassKey& key);

// The controls among the subkeys of HKEY_CLASSES_ROOT\CLSID, in the order
// the registry enumerates them: a class key with a "Control" subkey, a
// "ProgID", a "ToolboxBitmap32" or "ToolboxBitmap" and an "InprocServer32".
// The walk stops at the first index that does not enumerate or once the
// cap is reached.
std::vector<ActiveXEntry> WalkControls(const ClassKey& classes);

// The first entry whose ProgID or ClsId is text exactly (case counts), or
// null.
const ActiveXEntry* FindActiveXEntry(const std::vector<ActiveXEntry>& entries, const std::string& text);

}
