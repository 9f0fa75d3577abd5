// The MDI main window: a form with an MDI client area that holds the MDI
// child forms, its toolbars and status bar aligned around that area. A
// program has one.
#pragma once

#include "Form.h"

namespace velkast::forms {

class MDIForm : public Form {
public:
    MDIForm(std::wstring name, FormDesign design);
    ~MDIForm() override;

    bool IsMDIForm() const override { return true; }
    HWND MDIClient() const { return client_; }

    // The loaded MDI form of the program, if any.
    static MDIForm* Instance();

    // The active MDI child, or null.
    Form* ActiveForm() const;
    // The loaded MDI children, topmost first.
    std::vector<Form*> Children() const;

    // Controls kept at the edges, the client area between them: those at the
    // top and bottom take the whole width, those at the left and right the
    // height left between them.
    void AlignTop(Control& control) { alignedTop_.push_back(&control); }
    void AlignBottom(Control& control) { alignedBottom_.push_back(&control); }
    void AlignLeft(Control& control) { alignedLeft_.push_back(&control); }
    void AlignRight(Control& control) { alignedRight_.push_back(&control); }
    // The edge a control is kept at: 0 none, 1 top, 2 bottom, 3 left, 4 right.
    int AlignOf(const Control& control) const;
    // Moves the visible aligned controls and the client area to their places,
    // each window once, so that no window passes over another on the way.
    void ArrangeClientArea();

protected:
    virtual void MDIForm_Load() {}
    virtual void MDIForm_Activate() {}
    virtual void MDIForm_Resize() {}
    virtual void MDIForm_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void MDIForm_Unload(int& Cancel) { (void)Cancel; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND CreateFormWindow(DWORD style, DWORD exStyle, RECT place) override;
    bool QueryUnloadChildren(UnloadModeConstants mode) override;
    void UnloadChildren() override;

private:
    void Form_Load() final { MDIForm_Load(); }
    void Form_Activate() final { MDIForm_Activate(); }
    void Form_Resize() final { MDIForm_Resize(); }
    void Form_QueryUnload(int& Cancel, int UnloadMode) final { MDIForm_QueryUnload(Cancel, UnloadMode); }
    void Form_Unload(int& Cancel) final { MDIForm_Unload(Cancel); }

    HWND client_ = nullptr;
    std::vector<Control*> alignedTop_;
    std::vector<Control*> alignedBottom_;
    std::vector<Control*> alignedLeft_;
    std::vector<Control*> alignedRight_;
};

}
