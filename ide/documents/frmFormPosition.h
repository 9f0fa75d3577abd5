// The "Form position" tool window: the designed form as a small rectangle
// labelled with its name over a picture of the screen that keeps the
// screen's proportions. Dragging the rectangle and releasing the mouse
// writes the form's new "(Left)" and "(Top)" to its property set. The main
// window's Format > Form Position binds it to the active designer's surface
// and shows it modeless; it stays bound until it is given another.
#pragma once

#include "FormPositionMap.h"

#include "clsForm.h"

#include "ComPtr.h"
#include "Form.h"
#include "PixelPictureBox.h"

#include <oaidl.h>

namespace velkast::documents {

class frmFormPosition : public forms::Form {
public:
    frmFormPosition();

    // The picture of the screen, in twips: drawn on the dialog itself, so a
    // press on it is a press on the dialog.
    TwipsBox imgScreen;
    // The form's rectangle; its tag holds the form's name.
    forms::PixelPictureBox lblForm;
    shell::clsForm BaseClass;

    // Binds the dialog to a design surface. The rectangle follows the form at
    // the next resize, the name shows at the next repaint.
    void InitDialog(IDispatch* fc);
    IDispatch* Surface() const { return m_Surface.Get(); }
    bool Dragging() const { return m_Dragging; }

protected:
    std::vector<forms::ControlLayout> Layout() override;
    void Form_Load() override;
    void Form_Resize() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PlaceRectangle();
    void PaintScreen(HDC dc);
    void lblForm_Paint(HDC dc);
    void lblForm_MouseDown(int Button, double X, double Y);
    void Form_MouseMove(POINT at, WPARAM buttons);
    void Form_MouseUp();
    // A point of the client area in twips, at 15 twips a pixel.
    static double Twips(long pixels) { return pixels * kTwipsPerFormPixel; }

    com::ComPtr<IDispatch> m_Surface;
    bool m_Dragging = false;
    double m_OffsetX = 0;
    double m_OffsetY = 0;
};

// The IDE's one form position dialog, made on first use.
frmFormPosition& FormPositionDialog();

}
