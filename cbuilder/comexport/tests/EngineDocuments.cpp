// The document manager of the native tests, on the code editor's engine.
#include "EngineDocuments.h"

#include "PosixSystem.h"

namespace cbuilder::comexport::testing {

namespace {

// A view of a window's editor, handed out while the window stays open.
class EditorView : public Editor {
public:
    explicit EditorView(std::shared_ptr<EngineEditor> editor) : editor_(std::move(editor)) {}
    std::string SelText() override { return editor_->SelText(); }
    void SetSelText(const std::string& text) override { editor_->SetSelText(text); }
    void ReplaceTextArea(const std::string& a, const std::string& b, const std::string& c) override
    {
        editor_->ReplaceTextArea(a, b, c);
    }
    bool Dirty() override { return editor_->Dirty(); }
    void SetFreezeUpdate(bool freeze) override { editor_->SetFreezeUpdate(freeze); }
    std::int32_t GetLineCount() override { return editor_->GetLineCount(); }
    std::string Line(std::int32_t line) override { return editor_->Line(line); }
    void SetLine(std::int32_t line, const std::string& text) override { editor_->SetLine(line, text); }
    void DeleteLine(std::int32_t line) override { editor_->DeleteLine(line); }
    std::int32_t LineNum() override { return editor_->LineNum(); }
    void SetLineNum(std::int32_t line) override { editor_->SetLineNum(line); }
    std::int32_t Col() override { return editor_->Col(); }
    void SetCol(std::int32_t column) override { editor_->SetCol(column); }
    void GotoLine(std::int32_t line) override { editor_->GotoLine(line); }
    void SetSelection(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, bool update) override
    {
        editor_->SetSelection(a, b, c, d, update);
    }
    void Refresh() override {}
    bool Find(const std::string& text, bool whole, bool matchCase, bool down) override
    {
        return editor_->Find(text, whole, matchCase, down);
    }
    bool Save() override { return editor_->Save(); }

private:
    std::shared_ptr<EngineEditor> editor_;
};

class EngineWindow : public CodeWindow {
public:
    EngineWindow(std::shared_ptr<EngineEditor> editor, bool visible) : view_(editor), editor_(std::move(editor)), visible_(visible) {}
    bool Visible() override { return visible_; }
    Editor& tBox() override { return view_; }
    void SaveFile() override { editor_->Save(); }

private:
    EditorView view_;
    std::shared_ptr<EngineEditor> editor_;
    bool visible_;
};

} // namespace

EngineEditor::EngineEditor(std::string fileName, std::function<void(const std::string&)> onSaved)
    : fileName_(std::move(fileName)), onSaved_(std::move(onSaved))
{
}

bool EngineEditor::Load()
{
    return engine_.Load(PosixSystem::NativePath(fileName_)) == velkast::hilitor::LoadResult::Loaded;
}

bool EngineEditor::Save()
{
    const bool saved = engine_.Save(PosixSystem::NativePath(fileName_), false);
    if (saved && onSaved_)
        onSaved_(fileName_);
    return saved;
}

EngineDocuments::Window* EngineDocuments::Open(const std::string& fileName, bool visible)
{
    auto found = windows_.find(fileName);
    if (found != windows_.end())
        return &found->second;
    auto editor = std::make_shared<EngineEditor>(fileName, [this](const std::string& saved) {
        if (onSaved)
            onSaved(saved);
    });
    if (!editor->Load())
        return nullptr;
    return &(windows_[fileName] = Window{std::move(editor), visible});
}

EngineEditor& EngineDocuments::Show(const std::string& fileName)
{
    return *Open(fileName, true)->editor;
}

std::unique_ptr<CodeWindow> EngineDocuments::GetOpenFile(const std::string& fileName)
{
    auto found = windows_.find(fileName);
    if (found == windows_.end())
        return nullptr;
    return std::make_unique<EngineWindow>(found->second.editor, found->second.visible);
}

std::unique_ptr<Editor> EngineDocuments::GetFile_Saved(const std::string& fileName)
{
    if (refused.count(fileName))
        return nullptr;
    Window* window = Open(fileName, false);
    if (!window)
        return nullptr;
    return std::make_unique<EditorView>(window->editor);
}

void EngineDocuments::ReleaseForm(const std::string& fileName)
{
    auto found = windows_.find(fileName);
    if (found == windows_.end() || found->second.visible)
        return;
    if (found->second.editor->Dirty())
        found->second.editor->Save();
    windows_.erase(found);
}

} // namespace cbuilder::comexport::testing
