// EditorEngine: loading a text file into the store and saving the store back.
// A save replaces the file only once the new text is wholly written, and
// keeps the modified state and the undo ring when it fails.
#include "EditorEngine.h"

#include "TextFile.h"

namespace velkast::hilitor {

namespace {

// Lines the store needs for a file, counting the empty line it ends with.
int StoreLinesFor(const TextFileLines& file)
{
    const int lines = static_cast<int>(file.lines.size());
    return lines == 0 || !file.lines.back().empty() ? lines + 1 : lines;
}

}  // namespace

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
    store_->Clear();
    if (result == LoadResult::Loaded) {
        unixFormat = file->unixFormat;
        for (std::size_t i = 0; i < file->lines.size(); ++i) {
            LineRecord* line = i == 0 ? store_->Get(1) : store_->Append();
            line->SetText(std::move(file->lines[i]));
        }
        if (!store_->Text(store_->Count()).empty())
            store_->Append();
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
