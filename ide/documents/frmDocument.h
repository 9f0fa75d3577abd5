// The code window: an MDI child (tag "doc") for one source file, holding the
// editor control tBox, the class and member lists of the caret's place at
// its top, and the hidden member list and parameter tip of code assistance.
// It loads and saves its file, asks before a modified file closes, notices
// changes made on disk, keeps the project model in step with the text and
// runs the Edit and Bookmark commands for its file.
#pragma once

#include "EditorControl.h"
#include "MemberSearch.h"

#include "DocumentCommands.h"
#include "HostedControl.h"
#include "MSubclass.h"
#include "clsForm.h"

#include "Buttons.h"
#include "ComPtr.h"
#include "Form.h"
#include "ListControls.h"
#include "PictureBox.h"
#include "Timer.h"

#include <oleauto.h>

#include <string>

namespace velkast::documents {

class clsDocuments;
class DocumentWindowObject;

class frmDocument : public forms::Form, public shell::DocumentCommands, private shell::ISubclass {
public:
    frmDocument();
    ~frmDocument() override;

    forms::ComboBox cmbClass;
    forms::ComboBox cmbMember;
    forms::ListBox lstQHelp;
    forms::PictureBox pctIHelp;
    forms::CommandButton cmdCancel;
    forms::Timer cmdFocus;
    shell::HostedControl tBox;
    shell::clsForm BaseClass;

    // The full path of the window's file.
    std::wstring m_FileName;
    // The manager that made the window, if any.
    clsDocuments* fSinkObj = nullptr;
    // The project model has been given the editor's current text.
    bool FileSynchronized = true;

    // The editor control, for typed calls.
    EditorControl Editor() const { return EditorControl(tBox.Dispatch()); }
    // The window as add-ins reach it (tBox, Visible, SaveFile by name).
    IDispatch* AutomationObject();

    // Sets the editor up for a project language (C 0, Java 1, Basic 2, ...).
    void Init(long Lang);
    // The window's icon from the main window's image list.
    void SetIcon(const std::wstring& key);
    bool LoadFile(const std::wstring& FileName);
    // Saves a changed text; true when nothing had to be saved or it was saved.
    bool SaveFile();
    // Asks about a changed text before the window closes; true when the user
    // cancelled (or the text could not be saved).
    bool AskToSave();
    // The caret goes to the line 50 ms later; a later call within them wins.
    void GotoLine(long nLine);
    void SetFocus_Later();
    void SetLastFind(const std::wstring& szString);
    void ApplyDefault();
    // Asks to reload a file changed on disk since it was loaded or saved.
    void NewerDocumentExist();
    // The editor's caret line.
    long LineNum() const;

    // The class and member lists.
    void ReloadCombosAtTop(const std::wstring& NewFileName);
    void WhereTheCursorIs();
    // Brings the project model's entry of a saved file up to date.
    void UpdateTheFile(const std::wstring& FileName);
    void UpdateClassView();

    // Comments out (or uncomments) the selected lines.
    void CommentBlock(bool bComment);
    // Puts the caret where a point of the editor's client area (pixels)
    // hits a column of a line before the last; false when it hits none.
    bool MoveCaretToClientPoint(long x, long y);

    // DocumentCommands
    void ExecuteMenuCommand(const std::wstring& MenuName) override;
    void UpdateEditMenu(shell::frmMain& main) override;
    bool SaveDocument() override { return SaveFile(); }
    bool SaveDocumentAs(const std::wstring& FileName) override;
    std::wstring DocumentFileName() const override { return m_FileName; }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_LostFocus() override { HideCodeAssistance(); }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_DragOver(forms::Control& Source, HWND window, double X, double Y, int State) override;
    void Form_DragDrop(forms::Control& Source, HWND window, double X, double Y) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // ISubclass: the activation messages.
    shell::EMsgResponse MsgResponse() override { return shell::mrPreviousAfter; }
    LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) override;
    void HookActivation(bool attach);

    // Editor events.
    void tBox_Event(DISPID id, const DISPPARAMS& arguments);
    void tBox_FileLoaded(const std::wstring& FileName);
    void tBox_FileSaved(const std::wstring& FileName);
    void tBox_Dirty();
    void tBox_UpdateCursorPos(long Col, long Line);
    void tBox_KeyDown(short& KeyCode, short Shift);
    void tBox_KeyPress(short& KeyAscii);
    void tBox_MouseUp(short Button);
    // Ctrl+Down (VK_DOWN) or Ctrl+Up moves the member list's selection.
    void WalkMemberList(int KeyCode);
    // A save the editor reports: only one that succeeded changes the window.
    void AfterSave(const std::wstring& FileName);
    bool SaveThroughEditor(const std::wstring& FileName, bool saveAs);
    void UpdateCaption();

    void cmdFocus_Timer();
    void cmdCancel_Click() { HideCodeAssistance(); tBox_SetFocus(); }
    void tBox_SetFocus();
    void HideCodeAssistance();
    bool Colouring() const;
    void ShowGotoDialog();

    void cmbClass_Click();
    void cmbMember_Click();
    std::vector<ClassMembers> ClassesOfFile(std::vector<std::vector<std::wstring>>& memberNames) const;
    void SelectMember(const std::wstring& name, long line);

    std::wstring lastFind_;
    DATE modifyTime_ = 0;
    long nLine_ = 0;
    bool listMembers_ = true;
    bool autoParams_ = true;
    bool isActive_ = false;
    bool checkingReload_ = false;
    long lastCaretLine_ = 0;
    // The editor reports a save before it answers; SaveFile decides then.
    bool saving_ = false;
    std::wstring savedName_;
    bool savedReported_ = false;
    // The class and member lists.
    com::ComPtr<IDispatch> projectFile_;
    bool combosLive_ = true;
    StaleListCounter staleCounter_;
    HICON icon_ = nullptr;
    HFONT listFont_ = nullptr;
    com::ComPtr<DocumentWindowObject> automation_;
};

// The code window of an MDI child, or null for any other window.
frmDocument* CodeWindowOf(forms::Form* form);

}
