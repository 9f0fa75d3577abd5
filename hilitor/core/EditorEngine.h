// EditorEngine: the code editor without its window. It owns a line store,
// keeps the caret, the selection and the view, and performs every edit,
// search and file operation of the control; the control feeds it keys,
// characters and mouse input and paints what it reports.
#pragma once

#include "EngineObserver.h"
#include "LineStore.h"
#include "SeparatorTable.h"
#include "TextFile.h"
#include "TextMeasurer.h"

#include <compare>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velkast::hilitor {

struct TextPosition {
    int line = 1;
    int column = 1;
    auto operator<=>(const TextPosition&) const = default;
};

struct SelectionRange {
    TextPosition start;
    TextPosition end;  // end column exclusive
    bool Empty() const { return start == end; }
};

// Colours and geometry the painter uses.
struct SelectionView {
    Colour foreColour = 0x000000;
    Colour backColour = 0xFFFFFF;
    Colour selectionForeColour = 0xFFFFFF;
    Colour selectionBackColour = 0x800000;
    Colour bookmarkColour = 0x808000;
    Colour leftMarginColour = 0xC0C0C0;
    int leftMargin = 16;
};

struct ScrollBarState {
    int minimum = 1;
    int maximum = 1;
    int page = 1;
    int position = 1;
};

// A mouse point resolved to text: line 1-based, column 0-based, -1 for none.
struct HitResult {
    int line = -1;
    int column = -1;
};

struct FindRequest {
    std::string text;
    bool matchWhole = false;
    bool matchCase = false;
    bool goDown = true;
};

enum class LoadResult { Loaded, CannotOpen, TooManyLines };

class EditorEngine {
public:
    EditorEngine(TextMeasurer& measurer, EngineObserver& observer, Clipboard& clipboard);
    EditorEngine(const EditorEngine&) = delete;
    EditorEngine& operator=(const EditorEngine&) = delete;

    // Stores: the engine's own, and the one it currently edits.
    LineStore& Store() { return *store_; }
    const LineStore& Store() const { return *store_; }
    LineStore& OwnStore() { return *ownStore_; }
    // Shared so that a store outlives its engine while another engine uses it.
    std::shared_ptr<LineStore> SharedOwnStore() const { return ownStore_; }
    // Edits another control's store from now on; none returns to the own one.
    void UseStore(std::shared_ptr<LineStore> other);

    // View geometry.
    void SetClientSize(int width, int height);
    void FocusGained();
    SelectionView& View() { return view_; }
    void SetLeftMargin(int pixels);
    int TopLine() const { return topLine_; }
    int LeftColumn() const { return leftColumn_; }
    int VisibleLines() const { return visibleLines_; }
    int LineHeight() const { return lineHeight_; }
    int TextAreaWidth() const { return textAreaWidth_; }
    int TextAreaHeight() const { return textAreaHeight_; }
    int CaretX();
    int CaretY() const;

    // Caret and selection.
    int CaretLine() const { return caret_.line; }
    int CaretColumn() const { return caret_.column; }
    SelectionRange Selection() const { return selection_; }
    bool IsSelectionEmpty() const { return selection_.Empty(); }
    std::string SelectedText() const;
    int LineCount() const { return store_->Count(); }
    std::string LineText(int line) const;

    bool unixFormat = false;

    // Freezing keeps the view still while a host makes many changes.
    void SetFrozen(bool frozen);
    bool Frozen() const { return frozenView_.has_value(); }
    void RefreshComplete();

    // Scroll bars and mouse.
    ScrollBarState VerticalScrollBar() const;
    ScrollBarState HorizontalScrollBar() const;
    void VerticalScroll(int command, int position);
    void HorizontalScroll(int command, int position);
    HitResult HitTest(int x, int y);
    void LeftButtonDown(int x, int y);
    void MouseMoveWithButton(int x, int y);
    void LeftButtonUp();
    void DoubleClick(int x, int y);
    void DragTimerTick(int mouseY);
    bool Dragging() const { return dragging_; }
    bool CaretSuppressed() const { return caretSuppressed_; }

    // Keyboard editing and the clipboard.
    void KeyDown(int key, bool shift, bool ctrl);
    void Character(unsigned char code);
    void Cut();
    void Copy();
    void Paste();
    bool Undo();
    void ClearSelection();

    // Programmatic edits: never recorded for undo.
    void SetSelText(std::string_view text);
    void SetLine(int line, std::string_view text);
    void DeleteLine(int line);

    // Find, replace, selection and bookmarks.
    bool FindNext(const FindRequest& request);
    void ReplaceAll(std::string_view findString, std::string_view replaceString, bool matchWhole,
                    bool matchCase, bool goDown, bool selectionOnly);
    void ReplaceTextArea(std::string_view areaStart, std::string_view areaEnd,
                         std::string_view replace);
    void GotoLine(int line);
    void SetSelection(int startLine, int startChar, int endLine, int endChar, bool update);
    void SetColumn(int column);
    void SelectCurrentWord();
    void SetBookmark(int line, int flags);
    void GotoBookmark(int flags);
    void ClearBookmarks();
    int CountBookmarks() const;

    // Files. LoadText reads a file's bytes as Load reads them from disk.
    LoadResult Load(const std::filesystem::path& path);
    LoadResult LoadText(std::string_view bytes);
    bool Save(const std::filesystem::path& path, bool createBackup);

private:
    struct FrozenView {
        TextPosition caret;
        int topLine = 1;
        SelectionRange selection;
    };

    // Caret and view.
    void MoveCaret(TextPosition to, bool extend);
    void CollapseSelection();
    void SetSelectionRange(SelectionRange range);
    void KeepCaretVisible(bool down, bool right);
    bool KeepCaretVisibleVertically(bool down);
    bool KeepCaretVisibleHorizontally(bool right);
    int WidthBetween(int line, int fromColumn, int toColumn);
    void ClampTopLine();
    int LastScreenfulTop() const;
    void ShowLineNearTop(int line);
    void ResetView();
    void RaiseCaretMoved();
    TextPosition Clamped(TextPosition position) const;
    int PulledBackColumn(int line, int column) const;

    // Files: the store takes a file's lines, or is emptied when there are none.
    LoadResult TakeFileLines(std::optional<TextFileLines> file);

    // Editing.
    void ReportModified();
    void RescanLine(int line);
    void RescanAll();
    bool DeleteSelectionText();
    bool InsertText(std::string_view text);
    void InsertTabSpaces();
    void InsertCharacter(unsigned char code);
    void SplitLine();
    void Backspace();
    void DeleteKey(bool shift);
    void DeleteCaretLine();
    void IndentSelectedLines(bool unindent);
    void ReplaceLineText(int line, std::string text);

    // Keyboard moves.
    void MoveByKey(int key, bool shift, bool ctrl);
    int WordStepRight(int line, int column) const;
    int WordStepLeft(int line, int column) const;
    void GotoBookmarkLine(int line);

    // Searching.
    std::optional<int> FindInLinePart(int line, std::size_t from, std::size_t count,
                                      std::string_view findString, bool matchWhole,
                                      bool matchCase) const;
    void SelectWordAt(TextPosition at);
    void ApplySelection(int startLine, int startChar, int endLine, int endChar, bool update);

    TextMeasurer& measurer_;
    EngineObserver& observer_;
    Clipboard& clipboard_;
    SeparatorTable separators_;
    std::shared_ptr<LineStore> ownStore_ = std::make_shared<LineStore>();
    std::shared_ptr<LineStore> store_ = ownStore_;
    SelectionView view_;

    TextPosition caret_;
    SelectionRange selection_;
    TextPosition anchor_;
    int topLine_ = 1;
    int leftColumn_ = 1;
    int visibleLines_ = 0;
    int lineHeight_ = 1;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int textAreaWidth_ = 0;
    int textAreaHeight_ = 0;
    bool caretSuppressed_ = false;
    bool dragging_ = false;
    bool swallowNextCharacter_ = false;
    std::optional<FrozenView> frozenView_;
};

}  // namespace velkast::hilitor
