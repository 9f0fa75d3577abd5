// The start window: a panel of three links (a new program, an existing
// project, the last project) that lights the link under the mouse with a
// frame, a line to the panel's edge and an explanation. Nothing opens it
// yet, and its links react to nothing but the mouse moving over them. It
// reads the recent projects for the last project's link.
#pragma once

#include "Buttons.h"
#include "Form.h"
#include "PixelPictureBox.h"
#include "SettingsMRUStore.h"
#include "StartLinks.h"
#include "TextControls.h"

#include <string>

namespace velkast::shell {

class frmStart : public forms::Form {
public:
    frmStart();

    forms::Label lblHeading, lblExpl;
    forms::PixelPictureBox Image1, pctContainer;
    forms::CommandButton Command1;

    // The highlight frame and the connector line, drawn on the link panel.
    struct Shape {
        bool visible = false;
        PixelRect place{0, 0, 0, 0};
    };
    Shape shpRect, pLine;

    // Keeps EnableLatest; nothing reads it yet.
    void Init(bool EnableLatest) { enableLatest_ = EnableLatest; }
    // The recent projects (10 entries, no menu): the first is the latest
    // project, which the third link's explanation names.
    SettingsMRUList m_MRU;

    void pctContainer_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PaintLinks(HDC dc) const;
    void ShowHighlight(bool visible);

    bool enableLatest_ = false;
};

}
