// The property grid's surfaces as the IDE's windows give them: the hidden
// drawing form's persistent image as the canvas, a pixel picture box, and
// the owner window's scroll bar found by its name "vScroll" at every use.
#pragma once

#include "GridSurfaces.h"

#include "Form.h"
#include "PixelPictureBox.h"
#include "ScrollBar.h"
#include "frmDraw.h"

namespace velkast::documents {

// Adapts windows of the IDE to the abstract surfaces that a grid draws on, so that the grid needs
// to know neither forms nor controls. Drawing and measuring go to the drawing form's device
// context; nothing shows in the picture box until CopyToPictureBox copies a rectangle across. The
// adapters hold plain references and own nothing, so the form, the box and the owner window must
// outlive them.
class DrawFormCanvas : public GridCanvas {
public:
    DrawFormCanvas(shell::frmDraw& draw, forms::PixelPictureBox& pBox) : draw_(draw), pBox_(pBox) {}

    float TextWidth(const std::wstring& text) override;
    float TextHeight(const std::wstring& text) override;
    void Clear() override;
    void FillBox(long left, long top, long right, long bottom, GridColour colour) override;
    void EraseBox(long left, long top, long right, long bottom) override;
    void DrawLine(long x1, long y1, long x2, long y2, GridColour colour) override;
    void SetTextColour(GridColour colour) override;
    void PrintText(long x, long y, const std::wstring& text) override;
    void CopyToPictureBox(long left, long top, long width, long height) override;

private:
    SIZE TextSize(const std::wstring& text) const;
    void Fill(long left, long top, long right, long bottom, COLORREF colour);

    shell::frmDraw& draw_;
    forms::PixelPictureBox& pBox_;
};

// The box as the grid sees it from outside: its inner size, and clearing it directly. Clear paints
// on the box itself and leaves the canvas image as it was.
class PictureBoxSurface : public GridPictureBox {
public:
    explicit PictureBoxSurface(forms::PixelPictureBox& pBox) : pBox_(pBox) {}

    long Width() const override { return pBox_.InnerWidth(); }
    long Height() const override { return pBox_.InnerHeight(); }
    void Clear() override;

private:
    forms::PixelPictureBox& pBox_;
};

// Forwards each call to the bar that Bar() looks up at that moment, so no pointer to the control
// is kept between calls. The price is that any member, even a plain read such as Visible, throws
// when the owner has no such scroll bar.
class NamedScrollBar : public GridScrollBar {
public:
    explicit NamedScrollBar(forms::Form& f) : f_(f) {}

    bool Visible() const override { return Bar().Visible(); }
    void SetVisible(bool visible) override { Bar().SetVisible(visible); }
    long Value() const override { return Bar().Value(); }
    void SetValue(long value) override { Bar().SetValue(value); }
    long Min() const override { return Bar().Min(); }
    void SetMin(long value) override { Bar().SetMin(value); }
    long Max() const override { return Bar().Max(); }
    void SetMax(long value) override { Bar().SetMax(value); }
    long LargeChange() const override { return Bar().LargeChange; }
    void SetLargeChange(long value) override;
    long Width() const override;
    void Move(long left, long top, long width, long height) override;

private:
    forms::ScrollBar& Bar() const;

    forms::Form& f_;
};

}
