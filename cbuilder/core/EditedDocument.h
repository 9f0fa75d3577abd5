// A project file's code editor obtained for editing, given back to the
// document manager once, at the latest when the object goes.
#pragma once

#include "DocumentManager.h"
#include "LibraryState.h"
#include "ProjectModel.h"
#include "UtilsEditor.h"

#include <exception>
#include <memory>
#include <utility>

namespace cbuilder {

class EditedDocument {
public:
    EditedDocument(const LibraryState& library, ProjectFile* file)
        : library_(library), file_(file), editor_(file ? GetDoc_Saved(library, file) : nullptr)
    {
    }
    EditedDocument(const EditedDocument&) = delete;
    EditedDocument& operator=(const EditedDocument&) = delete;
    ~EditedDocument()
    {
        try {
            Release();
        } catch (const std::exception&) {
        }
    }

    Editor* editor() const { return editor_.get(); }

    void Release()
    {
        editor_.reset();
        if (ProjectFile* file = std::exchange(file_, nullptr))
            library_.documents->ReleaseForm(file->FileName());
    }

private:
    const LibraryState& library_;
    ProjectFile* file_;
    std::unique_ptr<Editor> editor_;
};

} // namespace cbuilder
