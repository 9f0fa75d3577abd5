// The frame of the native tests: a builder library state on the native
// operating system with a fresh folder per test, the library's resources
// from the source tree, the real data folder as the builder's "galery", an
// in-memory project, and stand-ins for the IDE's document manager and the
// message boxes that record what the builder asks of them.
#pragma once

#include "LibraryState.h"
#include "MemoryProject.h"
#include "PosixSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace cbuilder::testing {

class RecordingMessages : public UserMessages {
public:
    void Show(const std::string& text, MessageIcon icon) override { shown.push_back({text, icon}); }
    void ReportUnexpectedError(const std::string& module, const std::string& procedure,
                               std::exception_ptr error) override
    {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            errors.push_back(module + "." + procedure + ": " + failure.what());
        }
    }

    ErrorAnswer AskAfterFailedStep(const std::string& module, const std::string& procedure, int step,
                                   std::exception_ptr error) override
    {
        ReportUnexpectedError(module, procedure + " step " + std::to_string(step), error);
        return answer;
    }

    struct Shown {
        std::string text;
        MessageIcon icon;
    };
    std::vector<Shown> shown;
    std::vector<std::string> errors;
    // What the error convention's box answers.
    ErrorAnswer answer = ErrorAnswer::abort;
};

class RecordingEditor : public Editor {
public:
    std::string SelText() override { return selection; }
    void SetSelText(const std::string& text) override
    {
        selection = text;
        ++selectionWrites;
    }
    void ReplaceTextArea(const std::string& areaStart, const std::string& areaEnd,
                         const std::string& replacement) override
    {
        areaReplacements.push_back(areaStart + "|" + areaEnd + "|" + replacement);
        dirty = true;
    }
    bool Dirty() override { return dirty; }
    void SetFreezeUpdate(bool freeze) override { frozen = freeze; }
    std::int32_t GetLineCount() override { return static_cast<std::int32_t>(lines.size()); }
    std::string Line(std::int32_t lineNumber) override { return lines.at(lineNumber - 1); }
    void SetLine(std::int32_t lineNumber, const std::string& text) override { lines.at(lineNumber - 1) = text; }
    void DeleteLine(std::int32_t lineNumber) override { lines.erase(lines.begin() + (lineNumber - 1)); }
    std::int32_t LineNum() override { return caretLine; }
    void SetLineNum(std::int32_t lineNumber) override { caretLine = lineNumber; }
    std::int32_t Col() override { return 1; }
    void SetCol(std::int32_t) override {}
    void GotoLine(std::int32_t lineNumber) override { caretLine = lineNumber; }
    void SetSelection(std::int32_t startLine, std::int32_t, std::int32_t, std::int32_t, bool) override
    {
        caretLine = startLine;
    }
    void Refresh() override {}
    bool Find(const std::string&, bool, bool, bool) override { return false; }
    bool Save() override
    {
        dirty = false;
        return true;
    }

    std::vector<std::string> lines;
    std::int32_t caretLine = 1;
    std::string selection;
    int selectionWrites = 0;
    std::vector<std::string> areaReplacements;
    bool dirty = false;
    bool frozen = false;
};

// An editor handed out as a view of one that stays with its owner.
class EditorView : public Editor {
public:
    explicit EditorView(std::shared_ptr<Editor> editor) : editor_(std::move(editor)) {}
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
    void SetSelection(std::int32_t startLine, std::int32_t startColumn, std::int32_t endLine, std::int32_t endColumn,
                      bool update) override;
    void Refresh() override;
    bool Find(const std::string& findString, bool matchWhole, bool matchCase, bool goDown) override;
    bool Save() override;

private:
    std::shared_ptr<Editor> editor_;
};

class RecordingWindow : public CodeWindow {
public:
    explicit RecordingWindow(bool visible) : visible_(visible) {}
    bool Visible() override { return visible_; }
    Editor& tBox() override { return editor; }
    void SaveFile() override
    {
        ++saves;
        editor.dirty = false;
    }

    RecordingEditor editor;
    int saves = 0;

private:
    bool visible_;
};

class RecordingDocuments : public DocumentManager {
public:
    std::unique_ptr<CodeWindow> GetOpenFile(const std::string& fileName) override;
    void ReleaseForm(const std::string& fileName) override { released.push_back(fileName); }
    std::unique_ptr<Editor> GetFile_Saved(const std::string& fileName) override;
    void PresentHelpFile(std::int32_t contentNumber, const std::string& content) override
    {
        helpShown.push_back(std::to_string(contentNumber) + ":" + content);
    }
    void SetStatusText(const std::string& text, std::int32_t level) override
    {
        statusTexts.push_back(text + "|" + std::to_string(level));
    }
    void PresentToUser(const std::string& fileName, std::int32_t line) override
    {
        presented.push_back(fileName + "|" + std::to_string(line));
    }
    void PrintOutput(const std::string& text) override { output.push_back(text); }
    void ShowOutputWindow() override {}
    void ClearOutputWindow() override { output.clear(); }
    std::int64_t GetMainWindow() override { return 0; }

    // Open code windows by file name; the builder receives views of them.
    std::map<std::string, std::shared_ptr<RecordingWindow>> openWindows;
    std::vector<std::string> released;
    std::vector<std::string> helpShown;
    std::vector<std::string> statusTexts;
    std::vector<std::string> presented;
    std::vector<std::string> output;
    // What GetFile_Saved answers: an editor, nothing, or a failure.
    std::shared_ptr<RecordingEditor> savedEditor;
    bool failGetFileSaved = false;
};

class NativeLibraryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A Windows-form name in the test's folder.
    std::string Path(const std::string& name) const { return folder_ + name; }
    // The Linux path of a Windows-form name.
    static std::string Native(const std::string& name) { return PosixSystem::NativePath(name); }
    void WriteFile(const std::string& name, const std::string& content);
    std::string ReadFile(const std::string& name);
    bool Exists(const std::string& name);
    // Opens a project file of that name in the test's folder.
    MemoryProject& OpenProject(const std::string& projectFile = "demo.vkp");
    // A copy of the checked-in sample project (tests/data/sample), opened
    // with its files in the project's order.
    MemoryProject& OpenSampleProject();
    // Copies one of the builder's templates from the data folder into the
    // builder's folder of the test ("Compiler/MS/..."), or to the full name
    // target when one is given.
    void InstallTemplate(const std::string& relativePath, const std::string& target = "");
    void InstallAllTemplates();
    // A file of tests/data.
    static std::string TestData(const std::string& relativePath);
    void SetCompilerOption(const std::string& compiler);
    std::vector<std::string> MessageTexts() const;

    LibraryState library_;
    PosixSystem* os_ = nullptr;
    RecordingMessages* messages_ = nullptr;
    RecordingDocuments* documents_ = nullptr;
    MemoryProject* project_ = nullptr;
    std::string folder_;        // the test's folder, Windows form, ending in "\"
    std::string linuxFolder_;   // the same folder as a Linux path
};

} // namespace cbuilder::testing
