// QPropertyBag: the writer and the reader of the form text. One bag serves
// one pass: writing a form file or a clipboard text, or reading one. It keeps
// the pass's blob store; the COM layer puts IPropertyBag over it.
#pragma once

#include "BlobStore.h"
#include "FontDescription.h"
#include "FormEntry.h"
#include "Result.h"
#include "Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace designpad {

enum class BagMode {
    writeFile = 0,
    readFile = 1,
    writeMemory = 2, // clipboard copy: no indentation, no event blocks
    readMemory = 3,  // clipboard paste
};

// What a reader asks IPropertyBag::Read for.
enum class ReadAs { anything, text, number, object };

class QPropertyBag {
public:
    // A writing bag (writeFile or writeMemory) with an empty text and store.
    explicit QPropertyBag(BagMode mode);
    // A reading bag (readFile or readMemory) over a text and its blobs'
    // store image; no image is a store without blobs.
    QPropertyBag(BagMode mode, std::string text, std::optional<ByteView> sideImage);

    BagMode GetMode() const { return mode_; }
    // Bit 2 of the mode: the clipboard modes.
    bool IsMemoryMode() const { return (static_cast<int>(mode_) & 2) != 0; }

    // ---- writing ----
    bool BeginObject(bool isForm, std::string_view className);
    bool EndObject(bool isForm);
    bool WriteValue(std::string_view name, std::string_view text);
    bool WriteInt(std::string_view name, std::int32_t value);
    bool WriteFont(std::string_view name, const FontDescription& font);
    // Stores the bytes as the next blob and writes "name = BLOB:n"; false when
    // the store takes no more blobs.
    bool WriteBlob(std::string_view name, ByteView bytes);
    // IPropertyBag::Write: a picture as a blob, a font as a font block, a
    // null object as nothing, anything else as its text; false when a value
    // has no text or a blob is refused.
    bool Write(std::string_view name, const Value& value);
    // A nested object: "name = IDispatchStart", its lines one level deeper,
    // "name = IDispatchEnd".
    bool OpenNestedObject(std::string_view name);
    bool CloseNestedObject(std::string_view name);
    // A font block: "name = BeginFont", its lines one level deeper, "EndFont".
    bool OpenFontBlock(std::string_view name);
    bool CloseFontBlock();
    bool OpenUserPropBlock();
    bool CloseUserPropBlock();
    bool OpenEventsBlock();
    bool CloseEventsBlock();
    // A raw line at the current level (a stored "EndFont" or a value that is
    // already encoded).
    bool WriteRawLine(std::string_view line);

    const std::string& Text() const { return text_; }
    // WriteSideFile: the store image for the side file.
    Bytes SideFileImage() const { return blobs_.Image(); }
    // DetachClipboardText: the clipboard block of the text and the store
    // image; nothing when either reaches 64 KiB.
    std::optional<Bytes> DetachClipboardText() const;

    // ---- reading ----
    // Cuts the text into the entry table.
    bool Parse();
    // The form's own entries become the range (up to the first control or
    // "EndForm"); false when the text has no form.
    bool BeginFormRange(std::string& className);
    // The next pseudo line ((Name), (Left), ...) of the range from the cursor.
    bool NextPseudoEntry(std::string& name, std::string& value, std::int32_t& code);
    // The cursor to the start of the range, or to the entry that ends it.
    void ResetCursor(bool toStart);
    // When the cursor is on a "BeginControl" entry, that control's entries
    // become the range (up to the next control or "EndForm").
    bool NextControl(std::string& className);
    // The first unconsumed entry of the range with exactly that name,
    // consumed; -1 when there is none, so each entry is read once.
    int FindEntry(std::string_view name);
    // Whether the unconsumed entry of that name opens a nested object
    // ("IDispatchStart"); nothing is consumed.
    bool IsNestedObject(std::string_view name) const;
    bool ReadLong(std::string_view name, std::int32_t& value);
    // The blob the entry refers to, only when it has the expected size.
    std::optional<Bytes> ReadBlob(std::string_view name, std::uint64_t expectedSize);
    // The blob named by a reference value ("BLOB:n", the number after the
    // first ':'); nothing when there is no such blob.
    std::optional<Bytes> BlobOfReference(std::string_view value) const;
    // The value of the range's "(Name)" entry, not consumed; the name stays
    // as it is when there is none.
    void GetControlName(std::string& name) const;
    // The event and user-property blocks of the range, line by line.
    bool FindEventsBlock();
    bool NextEvent(std::string& name, std::string& value);
    bool FindUserPropBlock();
    bool NextUserProp(std::string& name, std::string& value);
    // The six font lines after entry index, taken by name; nothing unless all
    // six are there. They are not consumed.
    std::optional<FontDescription> MakeFont(int index) const;
    // IPropertyBag::Read of a plain value: invalidArgument when the name is
    // not in the range (or an object cannot be made), failed when the text
    // does not convert.
    Result Read(std::string_view name, ReadAs as, Value& value);
    // A nested object's part of the range is handed to load, then consumed;
    // invalidArgument, consuming nothing, when the entry opens no nested
    // object.
    Result ReadNestedObject(std::string_view name, const std::function<Result(QPropertyBag&)>& load);
    // The control's own property lines that nobody has read: the unconsumed
    // entries of the range outside its user-property and event blocks, other
    // than its pseudo lines. They are consumed.
    std::vector<FormEntry> TakeOwnStateLines();

    const std::vector<FormEntry>& Entries() const { return entries_; }

private:
    bool WriteLine(std::string_view line);
    void OpenLevel() { ++level_; }
    void CloseLevel() { --level_; }
    std::optional<Value> ReadObjectAt(int index);
    int IndexOf(std::string_view name) const;

    BagMode mode_;
    BlobStore blobs_;

    std::string text_; // the text written, or the text being read
    int level_ = 0;    // writing: the open levels

    // reading: the range is [rangeStart_, rangeEnd_), rangeEnd_ being the
    // entry that ends it (or the end of the table).
    std::vector<FormEntry> entries_;
    int rangeStart_ = 0;
    int rangeEnd_ = 0;
    int cursor_ = 0;
    int blockCursor_ = -1;
};

} // namespace designpad
