// What code assistance reads and drives, kept behind small interfaces so that
// the resolution and the list and tip logic run over the real class tree,
// editor and text index in the IDE and over models in memory in tests: the
// project model, the code window (caret line, member list, tip), the
// quick-help index and a clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace velkast::workspace {

// A function or variable of the project model.
struct ModelMember {
    std::wstring Name;
    long Line = 0;        // first line of its declaration or definition
    std::wstring Params;  // a function's parameter list, a variable's type
};

// A class of the project model ("Globals" for a file's free members).
class ModelClass {
public:
    virtual ~ModelClass() = default;
    virtual std::wstring Name() const = 0;
    virtual long CountFunc() const = 0;
    virtual ModelMember func(long index) const = 0;  // from 1
    virtual long CountVars() const = 0;
    virtual ModelMember var(long index) const = 0;   // from 1
    virtual std::optional<ModelMember> var(const std::wstring& name) const = 0;
};
using ClassHandle = std::shared_ptr<const ModelClass>;

// Project file kinds a class is looked up in.
constexpr long kImplementationFile = 1;
constexpr long kDefinitionFile = 2;

// A file of the project model.
class ModelFile {
public:
    virtual ~ModelFile() = default;
    virtual long FileType() const = 0;
    virtual long Count() const = 0;
    virtual ClassHandle item(long index) const = 0;  // from 1
    // The function whose first line is the greatest not above the line.
    virtual std::optional<ModelMember> InProc(long LineNum) const = 0;
};
using FileHandle = std::shared_ptr<const ModelFile>;

class CaretWindow;

// The open project's files and classes.
class ProjectModel {
public:
    virtual ~ProjectModel() = default;
    // The project file of that full name; null when the project lacks it.
    virtual FileHandle File(const std::wstring& FileName) const = 0;
    virtual ClassHandle FindClass(const std::wstring& ClassName, long RetFileType) const = 0;
    virtual FileHandle FindClass_File(const std::wstring& ClassName, long RetFileType) const = 0;
    // Parses the file again from the window's editor.
    virtual void UpdateEmbeededFile(const ModelFile& file, CaretWindow& source) = 0;
};

// The code window's member list: a sorted list box.
class MemberList {
public:
    virtual ~MemberList() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::wstring& text) = 0;
    virtual long ListCount() const = 0;
    virtual long ListIndex() const = 0;  // -1: none selected
    virtual void SetListIndex(long index) = 0;
    virtual std::wstring List(long index) const = 0;
};

// The code window as code assistance sees it: its editor's caret line and
// selection, its file, and its member list and parameter tip.
class CaretWindow {
public:
    virtual ~CaretWindow() = default;
    virtual std::wstring FileName() const = 0;
    virtual long LineNum() const = 0;
    virtual long Col() const = 0;
    virtual std::wstring Line(long number) const = 0;
    virtual bool IsSelectionEmpty() const = 0;
    virtual std::wstring SelText() const = 0;
    virtual bool FileSynchronized() const = 0;
    virtual void SetFileSynchronized(bool synchronized) = 0;

    virtual MemberList& List() = 0;
    virtual void HideList() = 0;
    // Places the list next to the caret and shows it.
    virtual void PositionListBox() = 0;
    virtual bool TipVisible() const = 0;
    virtual void HideTip() = 0;
    // Draws the tip from the tip state: Index is the caret line for a new
    // tip text, 0 for a redraw with another bold parameter.
    virtual void PrintTipOnScreen(long Index) = 0;
    // Puts a new text on the caret line and the caret at the column, and
    // gives the editor the focus.
    virtual void ReplaceCaretLine(const std::wstring& text, long Col) = 0;
};

// The quick-help index named by the current add-in: keys "Class::member" or
// plain names, each line the key, a TAB and the parameter list.
class QuickHelpIndex {
public:
    virtual ~QuickHelpIndex() = default;
    // True when the index is ready for queries.
    virtual bool LoadIndexFile() = 0;
    // The line whose key equals the text, "" when none.
    virtual std::wstring FindExact(const std::wstring& FindString) = 0;
    // The line of the first key beginning with the text, "" when none.
    virtual std::wstring FindFirst(const std::wstring& FindString) = 0;
    // Adds the lines of every key beginning with the text to the list.
    virtual void FillLBWithProxy(const std::wstring& FindString, MemberList& list) = 0;
};

// Seconds on a clock that only goes forward.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() const = 0;
};

// The system's monotonic clock.
class SteadyClock final : public Clock {
public:
    double Seconds() const override;
};

}
