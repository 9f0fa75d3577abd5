// A code window as code assistance drives it: the caret line of its editor,
// its member list box lstQHelp placed next to the caret, and its parameter
// tip pctIHelp drawn in the tip box's font with the parameter being typed
// in bold.
#pragma once

#include "ClassTreeModel.h"
#include "CodeAssistance.h"

#include "frmDocument.h"

namespace velkast::workspace {

// The list box of a code window as a member list.
class ListBoxMemberList final : public MemberList {
public:
    explicit ListBoxMemberList(forms::ListBox& list) : list_(list) {}

    HWND hWnd() const { return list_.hWnd(); }
    void Clear() override { list_.Clear(); }
    void AddItem(const std::wstring& text) override { list_.AddItem(text); }
    long ListCount() const override { return list_.ListCount(); }
    long ListIndex() const override { return list_.ListIndex(); }
    void SetListIndex(long index) override { list_.SetListIndex(index); }
    std::wstring List(long index) const override { return list_.List(index); }

private:
    forms::ListBox& list_;
};

class CodeWindowAssist final : public CaretWindow, public EditorSource {
public:
    // The tip state and the separators are the code-assistance object's.
    CodeWindowAssist(documents::frmDocument& f, CodeAssistance& assistance);

    IDispatch* EditorObject() const override { return f_.tBox.Dispatch(); }

    std::wstring FileName() const override { return f_.m_FileName; }
    long LineNum() const override;
    long Col() const override;
    std::wstring Line(long number) const override;
    bool IsSelectionEmpty() const override;
    std::wstring SelText() const override;
    bool FileSynchronized() const override { return f_.FileSynchronized; }
    void SetFileSynchronized(bool synchronized) override { f_.FileSynchronized = synchronized; }

    MemberList& List() override { return list_; }
    void HideList() override { f_.lstQHelp.SetVisible(false); }
    void PositionListBox() override;
    bool TipVisible() const override { return f_.pctIHelp.Visible(); }
    void HideTip() override { f_.pctIHelp.SetVisible(false); }
    void PrintTipOnScreen(long Index) override;
    void ReplaceCaretLine(const std::wstring& text, long Col) override;

private:
    // The editor's window rectangle in the code window's client area.
    RECT EditorRect() const;
    // The caret's place in the editor's client area, as the system has it.
    POINT CaretPosition() const;
    // The font the tip box draws and measures in.
    HFONT TipFont() const;
    // The size of the text in the font (null: the tip box's font).
    SIZE TextSize(const std::wstring& text, HFONT font = nullptr) const;

    documents::frmDocument& f_;
    CodeAssistance& assistance_;
    TipState& tip_;
    ListBoxMemberList list_;
};

}
