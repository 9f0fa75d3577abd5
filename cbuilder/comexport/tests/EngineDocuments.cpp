// The document manager of the native tests, on the code editor's engine.
#include "EngineDocuments.h"

#include "NativeLibrary.h"
#include "PosixSystem.h"

namespace cbuilder::comexport::testing {

namespace {

// Keeps one engine-backed editor for each open file in a map keyed by the file name as given. Show
// and GetFile_Saved go through Open, which reuses an entry or loads the file, while GetOpenFile
// only looks the entry up. The windows handed out share ownership of the editor, so they stay
// usable after ReleaseForm has erased the entry.
class EngineWindow : public CodeWindow {
public:
    EngineWindow(std::shared_ptr<EngineEditor> editor, bool visible) : view_(editor), editor_(std::move(editor)), visible_(visible) {}
    bool Visible() override { return visible_; }
    Editor& tBox() override { return view_; }
    void SaveFile() override { editor_->Save(); }

private:
    // Must stay declared before editor_: members are built in this order, and view_ needs the
    // pointer before editor_ moves it away.
    cbuilder::testing::EditorView view_;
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
    // Looks onSaved up at each save, so it may be set after the file was opened. It captures this,
    // so no editor may save once the manager is gone.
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
    // The result of Open is not tested, so the file must be loadable.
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
    return std::make_unique<cbuilder::testing::EditorView>(window->editor);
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
