// The builder in the real IDE with a form program's main form to design:
// the hidden drawing form and the property window loaded, a new form program
// made with File > New and the project wizard, and the form designer's and
// property window's parts used as the mouse and keyboard use them.
#pragma once

#include "BuilderBuildFixture.h"
#include "NewFormProgramByMessages.h"

#include "clsForms.h"
#include "clsToolbox.h"
#include "frmDocForm.h"
#include "frmDraw.h"
#include "frmPropertiesEx.h"

#include "PumpUntil.h"

#include <stdexcept>

namespace velkast::shell::testing {

class FormDesignerTest : public BuilderBuildTest {
protected:
    void SetUp() override
    {
        BuilderBuildTest::SetUp();
        draw.Load();
        properties.Load();
        properties.Show();
    }

    void TearDown() override
    {
        properties.Unload();
        draw.Unload();
        BuilderBuildTest::TearDown();
    }

    // File > New, the wizard's form program of that name and caption, the
    // IDE opening the project.
    fs::path NewFormProgram(const wchar_t* project, const wchar_t* caption)
    {
        const fs::path location = folder / project;
        const auto wizard = AnswerFormProgramWizard(project, caption, false);
        AnswerNewProjectDialog(project, location);
        main.mnuFileNew.Click();
        return location;
    }

    // The main form in its designer window, shown and active.
    documents::frmDocForm& OpenMainForm(const fs::path& location)
    {
        documents::frmDocForm* form = documents::FormWindows().GetForm((location / L"frmMain.form").wstring());
        if (!form)
            throw std::runtime_error("the main form did not load");
        form->ShowForm();
        forms::DoEvents();
        return *form;
    }

    static void Click(HWND window, POINT at)
    {
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        forms::DoEvents();
    }

    // Lets the property window's pending rebuild run.
    void WaitForRebuild()
    {
        forms::DoEvents();
        ASSERT_TRUE(velkast::testing::PumpUntil([this] { return !properties.cmdUpdateTimer.Enabled(); }));
    }

    // Clicks the value cell of a row of the property window's grid as the
    // mouse does; false when the grid has no such row.
    bool ClickRow(const std::wstring& name)
    {
        WaitForRebuild();
        const documents::clsGrid& grid = properties.Grid();
        for (short row = 1; row <= grid.TotalCount(); ++row) {
            if (grid.GetName(row) != name)
                continue;
            // The grid keeps where it drew each row: the row is scrolled
            // to and drawn before the click.
            if (properties.vScroll.Visible())
                properties.vScroll.SetValue(row);
            RedrawWindow(properties.pct.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            forms::DoEvents();
            const int x = static_cast<int>(grid.NameWidth()) + 20;
            const int y = static_cast<int>(grid.Row(row).rowY) + 5;
            Click(properties.pct.hWnd(), {x, y});
            return true;
        }
        return false;
    }

    // Types a value into a row's text editor and presses Enter.
    void TypeValue(const std::wstring& name, const std::wstring& value)
    {
        ASSERT_TRUE(ClickRow(name)) << com::AnsiFromWide(name);
        ASSERT_TRUE(properties.lblText.Visible()) << com::AnsiFromWide(name);
        properties.lblText.SetText(value);
        PostMessageW(properties.lblText.hWnd(), WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(properties.lblText.hWnd(), WM_KEYUP, VK_RETURN, 0xC0000001);
        forms::DoEvents();
    }

    // Chooses a value in a row's drop-down list as a click in the list does.
    void ChooseValue(const std::wstring& name, const std::wstring& value)
    {
        ASSERT_TRUE(ClickRow(name)) << com::AnsiFromWide(name);
        ASSERT_TRUE(properties.lblCombo.Visible()) << com::AnsiFromWide(name);
        long entry = -1;
        std::wstring offered;
        for (long i = 0; i < properties.lblCombo.ListCount(); ++i) {
            offered += L" \"" + properties.lblCombo.List(i) + L"\"";
            if (properties.lblCombo.List(i) == value)
                entry = i;
        }
        ASSERT_NE(entry, -1) << com::AnsiFromWide(value + L" not among" + offered);
        SendMessageW(properties.lblCombo.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        SendMessageW(properties.hWnd(), WM_COMMAND, MAKEWPARAM(properties.lblCombo.ControlId(), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(properties.lblCombo.hWnd()));
        forms::DoEvents();
    }

    shell::frmDraw draw;
    documents::frmPropertiesEx properties;
    documents::clsToolbox palette;
};

} // namespace velkast::shell::testing
