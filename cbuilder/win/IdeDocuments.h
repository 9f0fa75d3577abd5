// The IDE's document manager, its code windows and their editor controls,
// called by name as the IDE hands them to the builder.
#pragma once

#include "DocumentManager.h"
#include "LateBound.h"

namespace cbuilder::win {

// Declares wrappers that let the builder work with the IDE's editors, code windows and document
// manager through its own abstract interfaces. The document manager wrapper hands out windows and
// editors that the caller owns, and a window in turn contains its editor. Each holds late-bound
// drivers rather than data, so a call on one is a call into the IDE and may throw.
class DispatchEditor : public Editor {
public:
    explicit DispatchEditor(DispatchDriver editor) : editor_(std::move(editor)) {}
    std::string SelText() override;
    void SetSelText(const std::string& text) override;
    void ReplaceTextArea(const std::string& areaStart, const std::string& areaEnd,
                         const std::string& replacement) override;
    bool Dirty() override;
    void SetFreezeUpdate(bool freeze) override;
    std::int32_t GetLineCount() override;
    std::string Line(std::int32_t lineNumber) override;
    void SetLine(std::int32_t lineNumber, const std::string& text) override;
    void DeleteLine(std::int32_t lineNumber) override;
    std::int32_t LineNum() override;
    void SetLineNum(std::int32_t lineNumber) override;
    std::int32_t Col() override;
    void SetCol(std::int32_t column) override;
    void GotoLine(std::int32_t lineNumber) override;
    void SetSelection(std::int32_t startLine, std::int32_t startColumn, std::int32_t endLine,
                      std::int32_t endColumn, bool update) override;
    void Refresh() override;
    bool Find(const std::string& findString, bool matchWhole, bool matchCase, bool goDown) override;
    bool Save() override;

private:
    DispatchDriver editor_;
};

// A window together with its editor, which is fetched once at construction and kept for the
// wrapper's life.
class DispatchCodeWindow : public CodeWindow {
public:
    explicit DispatchCodeWindow(DispatchDriver window);
    bool Visible() override;
    // Refers to the editor inside this object, so it must not be used after the window wrapper is
    // gone.
    Editor& tBox() override { return editor_; }
    void SaveFile() override;

private:
    // Must stay declared before editor_, whose initialiser reads the tBox member from it.
    DispatchDriver window_;
    DispatchEditor editor_;
};

// The entry point to the IDE's documents; the files and windows it finds are not remembered here.
class IdeDocuments : public DocumentManager {
public:
    explicit IdeDocuments(IDispatch* documents) : documents_(documents) {}

    // Null when the IDE has no window to give for the file, so test the result before use.
    std::unique_ptr<CodeWindow> GetOpenFile(const std::string& fileName) override;
    void ReleaseForm(const std::string& fileName) override;
    std::unique_ptr<Editor> GetFile_Saved(const std::string& fileName) override;
    void PresentHelpFile(std::int32_t contentNumber, const std::string& content) override;
    void SetStatusText(const std::string& text, std::int32_t level) override;
    void PresentToUser(const std::string& fileName, std::int32_t line) override;
    void PrintOutput(const std::string& text) override;
    void ShowOutputWindow() override;
    void ClearOutputWindow() override;
    std::int64_t GetMainWindow() override;
    // An absent value means the IDE gave no list, which is different from an empty one.
    std::optional<std::vector<ActiveXControlEntry>> GetActiveXList() override;

private:
    DispatchDriver documents_;
};

} // namespace cbuilder::win
