// What "&Finish" writes: each file's path, its bytes and the kind under
// which it is added to the project (the form's side file is not added).
#pragma once

#include "FormFileLayout.h"

#include <string>
#include <vector>

namespace tabulo {

enum ProjectFileKind { kNotAdded = 0, kImplementationFile = 1, kHeaderFile = 2, kFormFile = 3 };

struct GeneratedFile {
    std::wstring path;
    ProjectFileKind kind = kNotAdded;
    std::wstring text;                // a text file: its text, before the final CR LF
    std::vector<unsigned char> data;  // the side file: its bytes, before the final CR LF
    bool binary = false;
};

struct FinishNames {
    std::wstring implementationFile;
    std::wstring definitionFile;
};

// The implementation file's name without folder, cut before its first ".".
std::wstring BaseNameOf(const std::wstring& path);
// Its text up to and including the last "\", empty when it has none.
std::wstring FolderOf(const std::wstring& path);
// The file part of a path, after its last "\".
std::wstring FilePartOf(const std::wstring& path);

// The files in the order they are written and added.
std::vector<GeneratedFile> FilesToWrite(const GenerationInput& input, const FinishNames& names,
                                        const Templates& templates, const FormLayoutMetrics& metrics,
                                        const FieldLookup& fields, const ErrorBox& box);

} // namespace tabulo
