// Code assistance's sources in memory for the native tests: a project
// model of classes and files, a code window with its text, list and tip,
// a quick-help index of lines and a clock that moves by hand.
#pragma once

#include "CodeAssistSources.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velkast::workspace::testing {

struct MemoryClass final : ModelClass {
    std::wstring name;
    std::vector<ModelMember> functions, variables;

    std::wstring Name() const override { return name; }
    long CountFunc() const override { return static_cast<long>(functions.size()); }
    ModelMember func(long index) const override { return functions.at(static_cast<size_t>(index - 1)); }
    long CountVars() const override { return static_cast<long>(variables.size()); }
    ModelMember var(long index) const override { return variables.at(static_cast<size_t>(index - 1)); }
    std::optional<ModelMember> var(const std::wstring& name) const override;
};

struct MemoryFile final : ModelFile {
    long kind = kImplementationFile;
    std::vector<std::shared_ptr<MemoryClass>> classes;

    long FileType() const override { return kind; }
    long Count() const override { return static_cast<long>(classes.size()); }
    ClassHandle item(long index) const override { return classes.at(static_cast<size_t>(index - 1)); }
    std::optional<ModelMember> InProc(long LineNum) const override;
};

struct MemoryModel final : ProjectModel {
    std::map<std::wstring, std::shared_ptr<MemoryFile>> files;  // by full name, in project order
    std::vector<std::wstring> order;
    int reparses = 0;
    // What a re-parse finds: the functions of the file after it.
    std::function<void(MemoryFile&)> reparse;

    MemoryFile& AddFile(const std::wstring& name, long kind);
    FileHandle File(const std::wstring& FileName) const override;
    ClassHandle FindClass(const std::wstring& ClassName, long RetFileType) const override;
    FileHandle FindClass_File(const std::wstring& ClassName, long RetFileType) const override;
    void UpdateEmbeededFile(const ModelFile& file, CaretWindow& source) override;
};

struct MemoryList final : MemberList {
    std::vector<std::wstring> rows;
    long selected = -1;

    void Clear() override { rows.clear(); selected = -1; }
    void AddItem(const std::wstring& text) override;
    long ListCount() const override { return static_cast<long>(rows.size()); }
    long ListIndex() const override { return selected; }
    void SetListIndex(long index) override { selected = index; }
    std::wstring List(long index) const override { return rows.at(static_cast<size_t>(index)); }
};

struct MemoryWindow final : CaretWindow {
    std::wstring fileName;
    std::vector<std::wstring> lines;
    long line = 1, col = 1;
    std::wstring selection;
    bool synchronized = true;
    MemoryList list;
    bool listVisible = false, tipVisible = false;
    std::vector<long> tipDrawings;  // the Index of every PrintTipOnScreen

    // Puts the caret after the text typed at the end of the last line.
    void TypeAtEnd(const std::wstring& text);

    std::wstring FileName() const override { return fileName; }
    long LineNum() const override { return line; }
    long Col() const override { return col; }
    std::wstring Line(long number) const override;
    bool IsSelectionEmpty() const override { return selection.empty(); }
    std::wstring SelText() const override { return selection; }
    bool FileSynchronized() const override { return synchronized; }
    void SetFileSynchronized(bool value) override { synchronized = value; }
    MemberList& List() override { return list; }
    void HideList() override { listVisible = false; }
    void PositionListBox() override { listVisible = true; }
    bool TipVisible() const override { return tipVisible; }
    void HideTip() override { tipVisible = false; }
    void PrintTipOnScreen(long Index) override { tipVisible = true; tipDrawings.push_back(Index); }
    void ReplaceCaretLine(const std::wstring& text, long Col) override;
};

struct MemoryIndex final : QuickHelpIndex {
    bool ready = true;
    std::vector<std::wstring> lines;  // key, TAB, text; sorted by key

    bool LoadIndexFile() override { return ready; }
    std::wstring FindExact(const std::wstring& FindString) override;
    std::wstring FindFirst(const std::wstring& FindString) override;
    void FillLBWithProxy(const std::wstring& FindString, MemberList& list) override;
};

struct ManualClock final : Clock {
    mutable double now = 100;
    double step = 0;  // added after every reading
    double Seconds() const override { const double t = now; now += step; return t; }
};

}
