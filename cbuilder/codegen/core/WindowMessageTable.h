// The window messages a designed form can handle: 31 entries of the
// builder's string table, entry n holding its message name at string
// 3000 + n, its handler's signature at 4000 + n and its default body at
// 5000 + n. The handlers override the class library's window members.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velkast::codegen {

// Reads a string of the builder's string table; nullopt when it has none.
using BuilderStrings = std::function<std::optional<std::string>(std::uint32_t stringId)>;

class WindowMessageTable {
public:
    static constexpr long kEntryCount = 31;
    static constexpr std::uint32_t kFirstMessageName = 3000;
    static constexpr std::uint32_t kFirstSignature = 4000;
    static constexpr std::uint32_t kFirstDefaultBody = 5000;

    explicit WindowMessageTable(BuilderStrings strings) : strings_(std::move(strings)) {}

    // The message name of entry n (the event name the form lists).
    std::string MessageName(long n) const;
    // n of the entry with exactly that name; -1 when none.
    long GetEventID(const std::string& messageName) const;
    // The handler's function name: the signature before its first "(",
    // trimmed, reduced to its last blank-separated word.
    std::string GetEventFnName(long n) const;
    // The member's declaration under the name given, "virtual " in front;
    // "" when the signature does not hold the entry's function name.
    std::string MakeFunctionDeclaration(long n, const std::string& name) const;
    // The default body (lines separated by LF), the base class named after
    // the form's class: "MDIFrame" and "MDIWindow" have bases of their own.
    // "" for n outside the table.
    std::string MakeFunctionImplementation(long n, const std::string& formClass) const;

private:
    std::string String(std::uint32_t id) const;

    BuilderStrings strings_;
};

} // namespace velkast::codegen
