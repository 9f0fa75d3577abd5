// The IDE's document manager and the code editors it hands out, as far as the
// builder uses them. The Windows build calls the IDE's objects by name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <string>

namespace cbuilder {

// A code editor control.
class Editor {
public:
    virtual ~Editor() = default;
    virtual std::string SelText() = 0;
    virtual void SetSelText(const std::string& text) = 0;
    // Replaces the lines strictly between the line holding areaStart and the
    // next line holding areaEnd by the lines of replacement.
    virtual void ReplaceTextArea(const std::string& areaStart, const std::string& areaEnd,
                                 const std::string& replacement) = 0;
    virtual bool Dirty() = 0;
    virtual void SetFreezeUpdate(bool freeze) = 0;

    // Lines and columns count from 1.
    virtual std::int32_t GetLineCount() = 0;
    virtual std::string Line(std::int32_t lineNumber) = 0;
    virtual void SetLine(std::int32_t lineNumber, const std::string& text) = 0;
    virtual void DeleteLine(std::int32_t lineNumber) = 0;
    // The caret's line and column.
    virtual std::int32_t LineNum() = 0;
    // Puts the caret at the start of the line, nothing selected.
    virtual void SetLineNum(std::int32_t lineNumber) = 0;
    virtual std::int32_t Col() = 0;
    virtual void SetCol(std::int32_t column) = 0;
    // The same, scrolling the line into view.
    virtual void GotoLine(std::int32_t lineNumber) = 0;
    // A start column below 1 means the line's start, an end column beyond
    // the line its end.
    virtual void SetSelection(std::int32_t startLine, std::int32_t startColumn, std::int32_t endLine,
                              std::int32_t endColumn, bool update) = 0;
    virtual void Refresh() = 0;
    // From the caret, selects the next occurrence and puts the caret on its
    // line; false, the caret staying, when there is none.
    virtual bool Find(const std::string& findString, bool matchWhole, bool matchCase, bool goDown) = 0;
    // Writes the text to the editor's file; false when it cannot be written.
    virtual bool Save() = 0;
};

// A code window of the IDE.
class CodeWindow {
public:
    virtual ~CodeWindow() = default;
    virtual bool Visible() = 0;
    virtual Editor& tBox() = 0;
    virtual void SaveFile() = 0;
};

// One control of the IDE's catalogue of registered ActiveX controls.
struct ActiveXControlEntry {
    std::string Name;
    std::string ProgID;
    std::string ClsId;
    std::string ServerPath;
};

class DocumentManager {
public:
    virtual ~DocumentManager() = default;
    // The open code window of the file, visible or not; null when none.
    virtual std::unique_ptr<CodeWindow> GetOpenFile(const std::string& fileName) = 0;
    // Gives back a code window obtained for editing.
    virtual void ReleaseForm(const std::string& fileName) = 0;
    // The editor of the file's code window, opened invisibly when needed;
    // null when the user would not save a modified window.
    virtual std::unique_ptr<Editor> GetFile_Saved(const std::string& fileName) = 0;
    virtual void PresentHelpFile(std::int32_t contentNumber, const std::string& content) = 0;
    virtual void SetStatusText(const std::string& text, std::int32_t level) = 0;
    // Opens or activates the file's code window with the caret on the line.
    virtual void PresentToUser(const std::string& fileName, std::int32_t line) = 0;
    // The output pane: one more line, shown, emptied.
    virtual void PrintOutput(const std::string& text) = 0;
    virtual void ShowOutputWindow() = 0;
    virtual void ClearOutputWindow() = 0;
    // The window handle of the IDE's main window, owner of the builder's windows.
    virtual std::int64_t GetMainWindow() = 0;
    // The catalogue of registered ActiveX controls, in its order; none when
    // the IDE cannot give it.
    virtual std::optional<std::vector<ActiveXControlEntry>> GetActiveXList() { return std::nullopt; }
};

} // namespace cbuilder
