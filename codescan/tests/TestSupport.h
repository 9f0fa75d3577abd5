// Helpers of the CodeScan core tests: fixture files, a scratch folder on
// disk, and a tree that records what the model asks of it.
#pragma once

#include "ClassTreeSink.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace codescan::test {

std::string DataPath(const std::string& name);
// A file of the sample project that the control's tests load: a real project
// of three files (geometry.h, geometry.cpp, notes.txt).
std::string SamplePath(const std::string& name);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// The project file's two field kinds, for writing test files by hand.
std::string Num(std::int32_t number);
std::string Str(const std::string& text);

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Writes every tree operation as one line of text.
class RecordingTree : public ClassTreeSink {
public:
    std::vector<std::string> calls;

    void AddFileNode(clsOneFile& file) override;
    void RemoveFileNode(clsOneFile& file) override;
    void AddClassNode(clsOneFile& file, clsClassObject& cls) override;
    void AddFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void AddVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void RemoveFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void RemoveVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) override;
    void RemoveClassNodes(clsClassObject& cls, clsOneFile& file) override;
    void CollapseClassNodes() override;
    void PruneEmptyClassNodes() override;
};

} // namespace codescan::test
