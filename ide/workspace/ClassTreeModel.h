// Code assistance's view of the open project: the workspace window's class
// tree and its file, class and member objects, called by name.
#pragma once

#include "CodeAssistSources.h"

#include "ComPtr.h"

#include <oaidl.h>

namespace velkast::workspace {

class ClassTreeModel final : public ProjectModel {
public:
    FileHandle File(const std::wstring& FileName) const override;
    ClassHandle FindClass(const std::wstring& ClassName, long RetFileType) const override;
    FileHandle FindClass_File(const std::wstring& ClassName, long RetFileType) const override;
    // Hands the code window's editor to the file's parser.
    void UpdateEmbeededFile(const ModelFile& file, CaretWindow& source) override;
};

// The editor control of a code window, for the parser to read.
class EditorSource {
public:
    virtual ~EditorSource() = default;
    virtual IDispatch* EditorObject() const = 0;
};

}
