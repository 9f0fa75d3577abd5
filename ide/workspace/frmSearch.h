// The find and replace dialog of the code windows: loaded hidden at start-up
// and reused; closing it only hides it. It does not search itself: it drives
// the editor control of one code window by name and keeps the search and
// replacement texts of its two boxes across sessions.
#pragma once

#include "Buttons.h"
#include "ComPtr.h"
#include "Form.h"
#include "ListControls.h"
#include "TextControls.h"
#include "clsHistoryCombo.h"

#include <oaidl.h>

#include <array>
#include <string>

namespace velkast::documents {
class frmDocument;
}

namespace velkast::workspace {

class frmSearch : public forms::Form {
public:
    frmSearch();

    // The loaded search window, if any.
    static frmSearch* Instance();

    forms::ComboBox cmbSearch;
    forms::ComboBox cmbReplace;
    std::array<forms::Label, 2> Label1;
    std::array<forms::CheckBox, 2> cbFindWhat;
    forms::Frame frmDirection;
    std::array<forms::OptionButton, 2> rbDirection;
    forms::Frame fraReplace;
    std::array<forms::OptionButton, 2> rbReplaceIn;
    forms::CommandButton cmdFind;
    forms::CommandButton cmdCancel;
    forms::CommandButton cmdReplace;
    forms::CommandButton cmdReplaceAll;

    // Prepares the dialog for one code window's editor, as the search-only
    // or the find-and-replace dialog; the caller then shows it.
    void InitDialog(IDispatch* Target, documents::frmDocument* TargetForm, bool SearchOnly);
    // Makes Target the editor the next search acts on.
    void SetTarget(IDispatch* Target);
    // Searches the target once with the dialog's settings; true when found.
    bool FindFirst(bool bReplaceNext);

    // The editor searched, while its window is open; else none.
    IDispatch* Target();
    // The code window told the text found, while it is loaded; else none.
    documents::frmDocument* TargetForm() const;

    void cmdFind_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdCancel_Click();
    void rbReplaceIn_Click(int Index);
    // A change or a pick in either combo box.
    void Combo_Change();

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // The target editor's window while it is open; else none, and the
    // target is let go.
    HWND TargetWindow();
    void ShowSearchOnly();
    void ShowFindAndReplace();
    void OfferReplaceIn();
    void ChooseReplaceIn(int index);
    // Beeps, shows the dialog and puts the focus into the search box: the
    // answer to an empty search text.
    void AskForSearchText();
    void ShowHidden();
    void RecordTexts();
    bool FindInTarget(const std::wstring& text);
    void ReplaceAllInTarget(const std::wstring& text, const std::wstring& replacement, bool selectionOnly);
    void SetStatusText(const std::wstring& text);

    enum { kSelection = 0, kWholeFile = 1 };
    enum { kDown = 0, kUp = 1 };
    enum { kWholeWord = 0, kMatchCase = 1 };

    shell::clsHistoryCombo searchHistory_;
    shell::clsHistoryCombo replaceHistory_;
    // Counted, so a closed window's editor object stays valid to be asked
    // whether its window is still there.
    com::ComPtr<IDispatch> target_;
    // The code window with its window handle: the form is trusted only while
    // it is still loaded with that window.
    documents::frmDocument* targetForm_ = nullptr;
    HWND targetFormWindow_ = nullptr;
};

}
