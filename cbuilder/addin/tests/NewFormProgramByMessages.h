// A new form program made as a new user makes it in the real IDE: File > New
// with the C++ builder chosen, then the "C++ App Wizard" gone through by
// messages (the form program, a caption typed on its first step, optionally
// the Close button ticked on its last, then Finish).
#pragma once

#include "AddInFixture.h"
#include "ProjectWizardByMessages.h"
#include "frmNewProject.h"

#include "TimerAct.h"

#include <commctrl.h>

#include <string>

namespace velkast::shell::testing {

// Answers the wizard while it shows; done once Finish was pressed.
inline velkast::testing::TimerAct AnswerFormProgramWizard(std::wstring projectName, std::wstring caption,
                                                          bool tickClose)
{
    using namespace cbuilder::testing;
    return velkast::testing::TimerAct([projectName = std::move(projectName), caption = std::move(caption), tickClose,
                                       stage = 0]() mutable {
        HWND wizard = ShownWizard();
        if (!wizard)
            return false;
        if (stage == 0) {
            if (!ChooseProjectType(wizard, L"Form program"))
                return false;
            PressWizardButton(wizard, L"&Next >>");
            stage = 1;
        } else if (stage == 1) {
            // The caption's box proposes the project's name.
            HWND box = FindShownChild(wizard, L"Edit", [&](HWND edit) { return WindowText(edit) == projectName; });
            if (!box)
                return false;
            SetWindowTextW(box, caption.c_str());
            for (int step = 1; step < 4; ++step)
                PressWizardButton(wizard, L"&Next >>");
            stage = 2;
        } else {
            HWND buttons = FindShownChild(wizard, WC_LISTVIEWW, [](HWND) { return true; });
            HWND finish = FindWindowExW(wizard, nullptr, nullptr, L"&Finish");
            if (!buttons || !IsWindowEnabled(finish))
                return false;
            if (tickClose) {
                LVITEMW close = {};
                close.stateMask = LVIS_STATEIMAGEMASK;
                close.state = INDEXTOSTATEIMAGEMASK(2);
                SendMessageW(buttons, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&close));
            }
            PressWizardButton(wizard, L"&Finish");
            return true;
        }
        return false;
    });
}

// Fills the New dialog (the project page, the name, the folder, the C++
// builder) and presses OK once File > New shows it.
inline void AnswerNewProjectDialog(const std::wstring& name, const fs::path& location)
{
    WhenShown(L"frmNewProject", [name, location](forms::Form& form) {
        auto& dialog = dynamic_cast<workspace::frmNewProject&>(form);
        for (long i = 1; i <= dialog.tbStrip.TabCount(); ++i) {
            if (dialog.tbStrip.Tabs(i).Key() == L"project")
                dialog.tbStrip.SetSelectedItem(i);
        }
        dialog.txtProjectName.SetText(name);
        dialog.txtLocation.SetText(location.wstring());
        for (long i = 1; i <= dialog.lView.ItemCount(); ++i) {
            if (dialog.lView.ListItems(i).Text() == L"C++ Builder")
                dialog.lView.ListItems(i).SetSelected(true);
        }
        Press(dialog.cmdOK.hWnd());
    });
}

} // namespace velkast::shell::testing
