// The IDE's document manager in the native tests: code windows on the code
// editor's own engine (the one the Hilitor control is built on), loading and
// saving real files. GetFile_Saved opens a window the user does not see when
// none is open; ReleaseForm saves such a window when it changed and closes
// it. It records the output pane's lines.
#pragma once

#include "DocumentManager.h"

#include "EditorEngine.h"
#include "SilentObserver.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cbuilder::comexport::testing {

// An editor on one file, as the control offers it.
class EngineEditor : public Editor {
public:
    // fileName in Windows form; false from Load when it cannot be read.
    // onSaved is told of every save.
    EngineEditor(std::string fileName, std::function<void(const std::string&)> onSaved);
    bool Load();

    std::string SelText() override { return engine_.SelectedText(); }
    void SetSelText(const std::string& text) override { engine_.SetSelText(text); }
    void ReplaceTextArea(const std::string& areaStart, const std::string& areaEnd,
                         const std::string& replacement) override
    {
        engine_.ReplaceTextArea(areaStart, areaEnd, replacement);
    }
    bool Dirty() override { return observer_.modified; }
    void SetFreezeUpdate(bool freeze) override { engine_.SetFrozen(freeze); }
    std::int32_t GetLineCount() override { return engine_.LineCount(); }
    std::string Line(std::int32_t lineNumber) override { return engine_.LineText(lineNumber); }
    void SetLine(std::int32_t lineNumber, const std::string& text) override { engine_.SetLine(lineNumber, text); }
    void DeleteLine(std::int32_t lineNumber) override { engine_.DeleteLine(lineNumber); }
    std::int32_t LineNum() override { return engine_.CaretLine(); }
    void SetLineNum(std::int32_t lineNumber) override { engine_.GotoLine(lineNumber); }
    std::int32_t Col() override { return engine_.CaretColumn(); }
    void SetCol(std::int32_t column) override { engine_.SetColumn(column); }
    void GotoLine(std::int32_t lineNumber) override { engine_.GotoLine(lineNumber); }
    void SetSelection(std::int32_t startLine, std::int32_t startColumn, std::int32_t endLine, std::int32_t endColumn,
                      bool update) override
    {
        engine_.SetSelection(startLine, startColumn, endLine, endColumn, update);
    }
    void Refresh() override {}
    bool Find(const std::string& findString, bool matchWhole, bool matchCase, bool goDown) override
    {
        return engine_.FindNext({findString, matchWhole, matchCase, goDown});
    }
    bool Save() override;

private:
    class ModifiedObserver : public velkast::hilitor::SilentObserver {
    public:
        void ModifiedReported(bool isModified) override { modified = isModified; }
        bool modified = false;
    };

    std::string fileName_;
    std::function<void(const std::string&)> onSaved_;
    velkast::hilitor::FixedWidthMeasurer measurer_{8, 16};
    ModifiedObserver observer_;
    velkast::hilitor::NoClipboard clipboard_;
    velkast::hilitor::EditorEngine engine_{measurer_, observer_, clipboard_};
};

class EngineDocuments : public DocumentManager {
public:
    std::unique_ptr<CodeWindow> GetOpenFile(const std::string& fileName) override;
    void ReleaseForm(const std::string& fileName) override;
    std::unique_ptr<Editor> GetFile_Saved(const std::string& fileName) override;
    void PresentHelpFile(std::int32_t, const std::string&) override {}
    void SetStatusText(const std::string&, std::int32_t) override {}
    void PresentToUser(const std::string&, std::int32_t) override {}
    void PrintOutput(const std::string& text) override { output.push_back(text); }
    void ShowOutputWindow() override {}
    void ClearOutputWindow() override { output.clear(); }
    std::int64_t GetMainWindow() override { return 0; }

    // A code window the user has open on the file.
    EngineEditor& Show(const std::string& fileName);

    std::vector<std::string> output;
    // Told the name of every file a window saved, as the IDE parses a saved
    // file again.
    std::function<void(const std::string& fileName)> onSaved;
    // Files whose changed window the user would not save: GetFile_Saved
    // answers nothing for them.
    std::set<std::string> refused;

private:
    struct Window {
        std::shared_ptr<EngineEditor> editor;
        bool visible = false;
    };
    Window* Open(const std::string& fileName, bool visible);

    std::map<std::string, Window> windows_;
};

} // namespace cbuilder::comexport::testing
