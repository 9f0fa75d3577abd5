// EditorEngine: loading a text file into the store and saving the store back.
// A save replaces the file only once the new text is wholly written, and
// keeps the modified state and the undo ring when it fails.
#include "EditorEngine.h"

#include "TextFile.h"

namespace velkast::hilitor {

LoadResult EditorEngine::Load(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = ReadWholeFile(path);
    return TakeFileLines(bytes ? std::optional(SplitFileText(*bytes)) : std::nullopt);
}

LoadResult EditorEngine::LoadText(std::string_view bytes)
{
    return TakeFileLines(SplitFileText(bytes));
}

LoadResult EditorEngine::TakeFileLines(std::optional<TextFileLines> file)
{
    LoadResult result = LoadResult::CannotOpen;
    if (file)
        result = StoreLinesFor(*file) > LineStore::kMaxLines ? LoadResult::TooManyLines : LoadResult::Loaded;
    // The table takes all its lines at once, the empty last one included.
    store_->Clear(result == LoadResult::Loaded ? StoreLinesFor(*file) : 1);
    if (result == LoadResult::Loaded) {
        unixFormat = file->unixFormat;
        for (std::size_t i = 0; i < file->lines.size(); ++i) {
            // The record's own buffer takes the text: a file loaded again
            // fills the table without new room for its lines.
            LineRecord* line = store_->Get(static_cast<int>(i) + 1);
            std::string text = std::move(line->text);
            ExpandTabsInto(text, file->lines[i]);
            line->SetText(std::move(text));
        }
    }
    RescanAll();
    ResetView();
    if (result != LoadResult::Loaded)
        return result;
    observer_.ModifiedReported(false);
    store_->ResetUndo();
    return result;
}

bool EditorEngine::Save(const std::filesystem::path& path, bool createBackup)
{
    if (createBackup)
        BackupFile(path);
    if (!WriteFileSafely(path, store_->SaveText(unixFormat, kTabWidth)))
        return false;
    observer_.ModifiedReported(false);
    store_->ResetUndo();
    return true;
}

}  // namespace velkast::hilitor
