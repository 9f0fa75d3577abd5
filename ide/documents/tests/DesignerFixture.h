// The fixture of the form designer's tests: the documents' fixture with a
// property window (drawing on the hidden drawing form) and a control
// palette, checked-in forms opened through the designer window list, and
// mouse messages queued to real windows.
#pragma once

#include "DocumentsFixture.h"

#include "DesignSurface.h"
#include "frmDocForm.h"

#include "clsToolbox.h"
#include "frmDraw.h"
#include "frmPropertiesEx.h"

namespace velkast::documents::testing {

class DesignerTest : public DocumentsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a checked-in form into the test's folder (under another name
    // when given) and opens it through the designer window list, shown and
    // active unless asked otherwise.
    frmDocForm& OpenForm(const wchar_t* name, bool show = true, const wchar_t* copyName = nullptr);
    static PropertySet FormSet(const frmDocForm& form);
    // The control of that name on the form.
    static PropertySet ControlNamed(const frmDocForm& form, const std::wstring& name);
    static std::wstring Value(const PropertySet& set, const wchar_t* name) { return set.GetPropertyValue(name); }
    static long Number(const PropertySet& set, const wchar_t* name);
    static bool Dirty(const frmDocForm& form);
    // A window's rectangle in its parent's client area.
    static RECT PlaceInParent(HWND window);
    // Queues a mouse message to a window (client co-ordinates) and lets it run.
    static void Mouse(HWND window, UINT message, int x, int y, WPARAM flags = 0);
    // Queues a whole left-button drag to a window and lets it run, for
    // windows that track the mouse in a loop of their own once pressed.
    static void Drag(HWND window, POINT from, POINT to);

    // The property window draws its grid on the hidden drawing form.
    shell::frmDraw draw;
    frmPropertiesEx properties;
    clsToolbox palette;
};

}
