// The code windows' view of their editor control: its members called by
// name, typed as the windows use them. A failing call raises the run-time
// error of the error convention.
#pragma once

#include "Variant.h"

#include <ole2.h>

#include <string>

namespace velkast::documents {

// The caret's place and the selection's ends, 1-based lines.
struct SelectionRange {
    long startLine = 0, startOffset = 0, endLine = 0, endOffset = 0;
};

class EditorControl {
public:
    explicit EditorControl(IDispatch* editor) : editor_(editor) {}

    IDispatch* Object() const { return editor_; }

    bool Dirty() const;
    bool FreezeUpdate() const;
    void SetFreezeUpdate(bool frozen);
    long LineNum() const;
    long LineCount() const;
    std::wstring Line(long number) const;
    void SetCol(long column);
    std::wstring SelText() const;
    void SetSelText(const std::wstring& text);
    std::wstring SingleLineComment() const;
    SelectionRange GetSelectionRange() const;
    bool IsSelectionEmpty() const;
    void SetSelection(long startLine, long startChar, long endLine, long endChar, bool update);
    // Answers whether a column and line were hit at the client point; the
    // editor writes the 0-based column into Row and the line into Column.
    bool MouseHitTest(long x, long y, long& row, long& column) const;

    bool Init(short language);
    bool Load(const std::wstring& FileName);
    bool Save();
    bool SaveAs(const std::wstring& FileName);
    void GotoLine(long line);
    void Refresh();
    void RefreshComplete();

    // Any other member, by name.
    com::Variant Call(const wchar_t* name, std::initializer_list<com::Variant> arguments = {}) const;
    com::Variant Get(const wchar_t* name) const;
    void Put(const wchar_t* name, const com::Variant& value);

private:
    IDispatch* editor_;
};

}
