// The dialog-style keyboard interface, driven by keys posted through the
// library's own message loop (VelkApplication::Run): Tab and Shift+Tab,
// Enter and Escape, mnemonics.
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace classlib_gui_test {
namespace {

struct Key {
    UINT message;
    WPARAM code;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

Key Press(WPARAM code)
{
    return {WM_KEYDOWN, code};
}

Key ShiftPress(WPARAM code)
{
    return {WM_KEYDOWN, code, true};
}

Key ControlPress(WPARAM code)
{
    return {WM_KEYDOWN, code, false, true};
}

Key AltChar(char letter)
{
    return {WM_SYSCHAR, static_cast<WPARAM>(letter), false, false, true};
}

const UINT NextStep = WM_APP;

// The fixture form playing a list of keys: each step records which control
// has the focus, then posts the next key to the focused window.
class KeyForm : public CFixtureForm {
public:
    KeyForm(const std::vector<Key>& keys, std::vector<std::string>& focus, std::vector<std::string>& events,
            const std::function<void(KeyForm&)>& prepare)
        : keys_(keys), focus_(focus), events_(events), prepare_(prepare)
    {
    }
    BOOL OnCreateForm()
    {
        if (!CreateFromForm(nullptr, "FRMFIXTURE"))
            return FALSE;
        prepare_(*this);
        ShowWindow(m_hWnd, SW_SHOW);
        SetFocus(m_hWnd);
        PostMessageA(m_hWnd, NextStep, 0, 0);
        return TRUE;
    }

    LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != NextStep)
            return CFixtureForm::DefVelkWindowProc(hWnd, message, wParam, lParam);
        // The first key waits until the form has the focus: on a busy
        // machine another program's window may hold it a little longer.
        if (step_ == 0 && !HasFocus() && ++settling_ < 500) {
            SetForegroundWindow(hWnd);
            SetFocus(hWnd);
            Sleep(10);
            PostMessageA(hWnd, NextStep, 0, 0);
            return 0;
        }
        // The events from the first key on.
        if (step_ == 0)
            events.clear();
        focus_.push_back(FocusedName());
        HoldKey(VK_SHIFT, false);
        HoldKey(VK_CONTROL, false);
        HoldKey(VK_MENU, false);
        if (step_ == keys_.size()) {
            events_ = events;
            PostMessageA(hWnd, WM_CLOSE, 0, 0);
            return 0;
        }
        const Key& key = keys_[step_++];
        HoldKey(VK_SHIFT, key.shift);
        HoldKey(VK_CONTROL, key.control);
        HoldKey(VK_MENU, key.alt);
        HWND target = GetFocus() ? GetFocus() : hWnd;
        PostMessageA(target, key.message, key.code, 0);
        PostMessageA(hWnd, NextStep, 0, 0);
        return 0;
    }

private:
    bool HasFocus() const
    {
        HWND focus = GetFocus();
        return focus && (focus == m_hWnd || IsChild(m_hWnd, focus));
    }

    std::string FocusedName()
    {
        HWND focus = GetFocus();
        if (focus == m_hWnd && m_pFocusControl)
            return m_pFocusControl->GetName() ? m_pFocusControl->GetName() : "hosted";
        for (int i = 0; i < GetControlCount(); ++i) {
            VelkBaseCtrl* control = GetControlRecord(i).pControl;
            if (control && control->m_hWnd && control->m_hWnd == focus)
                return control->GetName();
        }
        return focus == m_hWnd ? "form" : "elsewhere";
    }

    std::vector<Key> keys_;
    std::vector<std::string>& focus_;
    std::vector<std::string>& events_;
    std::function<void(KeyForm&)> prepare_;
    size_t step_ = 0;
    int settling_ = 0;
};

struct Played {
    std::vector<std::string> focus;
    std::vector<std::string> events;
};

Played Play(const std::vector<Key>& keys, const std::function<void(KeyForm&)>& prepare = [](KeyForm&) {})
{
    Played played;
    const int result = RunApplicationLoop([&]() -> VelkWindow* {
        KeyForm* form = new KeyForm(keys, played.focus, played.events, prepare);
        if (!form->OnCreateForm()) {
            delete form;
            return nullptr;
        }
        return form;
    });
    EXPECT_EQ(result, 0);
    return played;
}

using Focus = std::vector<std::string>;

TEST(Keyboard, TabAndShiftTabWrapRoundTheTabStops)
{
    // The check box is disabled and the label has no tab stop; the probe is
    // hosted by the form, the last stop.
    const Played played = Play({Press(VK_TAB), Press(VK_TAB), Press(VK_TAB), Press(VK_TAB), Press(VK_TAB),
                                Press(VK_TAB), Press(VK_TAB), Press(VK_TAB), ShiftPress(VK_TAB),
                                ShiftPress(VK_TAB), ControlPress(VK_TAB)});
    EXPECT_EQ(played.focus, (Focus{"txtName", "cmbKind", "cmdOK", "cmdCancel", "optOne", "lstItems", "hosted",
                                   "txtName", "cmbKind", "txtName", "hosted", "hosted"}));
    EXPECT_EQ(played.events, (std::vector<std::string>{"txtName.LostFocus", "txtName.GotFocus", "txtName.LostFocus",
                                                       "txtName.GotFocus", "txtName.LostFocus"}));
}

TEST(Keyboard, HiddenControlsAreSkippedAndEqualIndexesAlternate)
{
    const Played played = Play({Press(VK_TAB), Press(VK_TAB), Press(VK_TAB), ShiftPress(VK_TAB)}, [](KeyForm& form) {
        form.cmbKind.m_dwTabFlags = form.txtName.m_dwTabFlags;
        form.cmdOK.SetVisible(FALSE);
    });
    EXPECT_EQ(played.focus, (Focus{"txtName", "cmbKind", "txtName", "cmbKind", "txtName"}));
}

TEST(Keyboard, EnterAndEscapePressDefaultAndCancel)
{
    const Played played = Play({Press(VK_RETURN), ShiftPress(VK_RETURN), ControlPress(VK_RETURN), Press(VK_ESCAPE),
                                ShiftPress(VK_ESCAPE)});
    EXPECT_EQ(played.events,
              (std::vector<std::string>{"txtName.LostFocus", "cmdOK.Click", "cmdCancel.Click"}));
    EXPECT_EQ(played.focus, (Focus{"txtName", "cmdOK", "cmdOK", "cmdOK", "cmdCancel", "cmdCancel"}));
}

TEST(Keyboard, MnemonicsFocusAndPress)
{
    const Played played =
        Play({AltChar('o'), AltChar('n'), AltChar('c'), AltChar('a'), {WM_CHAR, 'o'}}, [](KeyForm& form) {
            SetWindowTextA(form.cmdCancel.m_hWnd, "Fish && Chips");
        });
    // Alt+O presses "&OK"; Alt+N, the label's, leads to the text box after
    // it; "&&" is no mnemonic; the disabled "&Active" takes no focus; a
    // character without Alt is typed.
    EXPECT_EQ(played.focus, (Focus{"txtName", "cmdOK", "txtName", "txtName", "txtName", "txtName"}));
    EXPECT_EQ(played.events, (std::vector<std::string>{"txtName.LostFocus", "cmdOK.Click", "txtName.GotFocus",
                                                       "txtName.KeyPress 111", "txtName.Change"}));
}

} // namespace
} // namespace classlib_gui_test
