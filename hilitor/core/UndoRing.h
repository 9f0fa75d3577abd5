// UndoRing: the last 256 recorded edits of a line store, newest first, and
// the flag that says whether edits are being recorded at all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velkast::hilitor {

enum UndoKind : std::int32_t {
    kUndoFree = 0,
    kUndoInsertion = 1,  // a, b: packed positions of the inserted text
    kUndoDeletion = 5,   // a, b: line and column where text was deleted
};

struct UndoEntry {
    std::int32_t kind = kUndoFree;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::string text;
};

class UndoRing {
public:
    static constexpr int kSize = 256;

    void Push(std::int32_t kind, std::int32_t a, std::int32_t b, std::string text);
    std::optional<UndoEntry> Pop();
    void ResetUndo();

    void SetRecording(bool flag) { recording = flag; }
    bool Recording() const { return recording; }

private:
    bool recording = true;
    std::array<UndoEntry, kSize> entries_{};
    int top_ = 0;
};

}  // namespace velkast::hilitor
