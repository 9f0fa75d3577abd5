/*
 * Moves the form's selection through the clipboard as a block in a registered private format.
 * Copying hands a global memory block to the system, cutting adds a deletion once that has
 * succeeded, and pasting takes its own copy of the bytes before the form reads them.
 */
#include "FormClipboard.h"

#include <cstring>

namespace designpad::win {

namespace {

// The clipboard opened for a scope.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner)
        : open_(OpenClipboard(owner) != FALSE)
    {
    }
    // Not copyable, since a second object would close the clipboard twice.
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard()
    {
        if (open_)
            CloseClipboard();
    }
    bool IsOpen() const { return open_; }

private:
    bool open_;
};

// The block must not be empty, which CopySelection checks beforehand. The caller owns the memory
// until the clipboard accepts it.
HGLOBAL SharedCopyOf(const Bytes& block)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, block.size());
    if (!memory)
        return nullptr;
    void* data = GlobalLock(memory);
    if (!data) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(data, block.data(), block.size());
    GlobalUnlock(memory);
    return memory;
}

// The bytes of a block in global memory: the size its header states plus
// the header, never more than the memory holds.
Bytes BlockBytes(HGLOBAL memory)
{
    const SIZE_T size = GlobalSize(memory);
    const auto* data = static_cast<const std::uint8_t*>(GlobalLock(memory));
    if (!data)
        return {};
    Bytes block;
    if (size >= 4) {
        std::uint32_t total = 0;
        std::memcpy(&total, data, sizeof total);
        // Global memory can be larger than what was requested, so the stated length decides: 100
        // in the header and 112 bytes of memory give 108. The sum is 64-bit so that a huge length
        // cannot wrap round to a small one.
        const std::uint64_t wanted = std::uint64_t {total} + 8;
        block.assign(data, data + (wanted < size ? wanted : size));
    }
    GlobalUnlock(memory);
    return block;
}

} // namespace

UINT FormBlockFormat()
{
    return RegisterClipboardFormatW(kFormBlockFormatName);
}

HANDLE CopySelection(FormDocument& form, HWND owner)
{
    const std::optional<Bytes> block = form.Copy();
    const UINT format = FormBlockFormat();
    if (!block || block->empty() || format == 0)
        return nullptr;
    OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen())
        return nullptr;
    // Also makes the opening window the clipboard's owner. The block was built earlier, so a
    // selection that cannot be copied leaves the old contents in place.
    EmptyClipboard();
    HGLOBAL memory = SharedCopyOf(*block);
    if (!memory)
        return nullptr;
    // On success the system owns the memory and the returned handle must not be freed; on failure
    // it is still ours to free.
    if (!SetClipboardData(format, memory)) {
        GlobalFree(memory);
        return nullptr;
    }
    return memory;
}

HANDLE CutSelection(FormDocument& form, HWND owner)
{
    // The selection is deleted only after the clipboard holds it, so a failed copy loses nothing.
    HANDLE copied = CopySelection(form, owner);
    if (copied)
        form.Sites().DeleteSelection();
    return copied;
}

bool PasteFromClipboard(FormDocument& form, HWND owner)
{
    const UINT format = FormBlockFormat();
    if (format == 0 || !IsClipboardFormatAvailable(format))
        return false;
    Bytes block;
    {
        OpenedClipboard clipboard(owner);
        if (!clipboard.IsOpen())
            return false;
        HANDLE data = GetClipboardData(format);
        if (!data)
            return false;
        // The handle belongs to the clipboard, so its bytes are copied before the scope closes it.
        // The form is then changed without holding the clipboard open.
        block = BlockBytes(data);
    }
    return form.Paste(block);
}

// Checks only that the format is present, without opening the clipboard; the paste itself can
// still fail.
bool CanPaste()
{
    const UINT format = FormBlockFormat();
    return format != 0 && IsClipboardFormatAvailable(format);
}

} // namespace designpad::win
