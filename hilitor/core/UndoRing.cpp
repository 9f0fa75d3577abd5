// UndoRing: a fixed ring that overwrites its oldest entry when full.
#include "UndoRing.h"

namespace velkast::hilitor {

void UndoRing::Push(std::int32_t kind, std::int32_t a, std::int32_t b, std::string text)
{
    if (!recording)
        return;
    top_ = (top_ + 1) & (kSize - 1);
    entries_[top_] = UndoEntry{kind, a, b, std::move(text)};
}

std::optional<UndoEntry> UndoRing::Pop()
{
    if (entries_[top_].kind == kUndoFree)
        return std::nullopt;
    UndoEntry entry = std::move(entries_[top_]);
    entries_[top_] = UndoEntry{};
    top_ = (top_ - 1) & (kSize - 1);
    return entry;
}

void UndoRing::ResetUndo()
{
    entries_.fill(UndoEntry{});
    recording = true;
    top_ = 0;
}

}  // namespace velkast::hilitor
