// SystemClipboard: the clipboard is open only inside one call, and the text
// handed to it is a movable global block that the clipboard then owns.
#include "SystemClipboard.h"

#include <cstring>

namespace velkast::hilitor {

namespace {

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : opened_(OpenClipboard(owner) != FALSE) {}
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard()
    {
        if (opened_)
            CloseClipboard();
    }

    explicit operator bool() const { return opened_; }

private:
    bool opened_;
};

// The text of a global block, up to its first NUL and never past its end.
std::string BlockText(HGLOBAL block)
{
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes)
        return {};
    const std::size_t size = GlobalSize(block);
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(block);
    return text;
}

HGLOBAL TextBlock(std::string_view text)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!block)
        return nullptr;
    auto* bytes = static_cast<char*>(GlobalLock(block));
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    GlobalUnlock(block);
    return block;
}

}  // namespace

std::optional<std::string> SystemClipboard::GetText()
{
    if (!IsClipboardFormatAvailable(CF_TEXT))
        return std::nullopt;
    OpenedClipboard clipboard(owner_);
    if (!clipboard)
        return std::nullopt;
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data)
        return std::nullopt;
    return BlockText(data);
}

void SystemClipboard::SetText(std::string_view text)
{
    OpenedClipboard clipboard(owner_);
    if (!clipboard)
        return;
    EmptyClipboard();
    HGLOBAL block = TextBlock(text);
    if (block && !SetClipboardData(CF_TEXT, block))
        GlobalFree(block);
}

}  // namespace velkast::hilitor
