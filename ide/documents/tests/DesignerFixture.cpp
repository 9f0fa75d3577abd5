// The form designer's test fixture.
#include "DesignerFixture.h"

#include "clsForms.h"

#include "LateBound.h"
#include "VbNumbers.h"

#include "Application.h"
#include "Bstr.h"

namespace velkast::documents::testing {

// The base fixture comes up first, so the main and workspace windows exist before the drawing form
// and the property window load. The drawing form loads before the property window, which draws its
// grid on it.
void DesignerTest::SetUp()
{
    // The mouse cursor is one for every program of the Wine server, and a
    // window holding the capture is sent a move to wherever it stands: it
    // is parked in the corner, away from the designer's windows and popups.
    SetCursorPos(0, 0);
    DocumentsTest::SetUp();
    draw.Load();
    properties.Load();
}

void DesignerTest::TearDown()
{
    // The base closes the designer windows while the property window and the drawing form are
    // still loaded; those two then go in the reverse of their loading order.
    DocumentsTest::TearDown();
    properties.Unload();
    draw.Unload();
}

frmDocForm& DesignerTest::OpenForm(const wchar_t* name, bool show, const wchar_t* copyName)
{
    const fs::path file = folder / (copyName ? copyName : name);
    // A copy already in the folder is kept, so opening the same name again finds what the test
    // saved there.
    if (!fs::exists(file))
        fs::copy_file(fs::path(DOCUMENTS_TEST_DATA) / name, file);
    frmDocForm* form = FormWindows().GetForm(file.wstring());
    if (!form)
        throw std::runtime_error("the form did not load");
    if (show) {
        form->ShowForm();
        forms::DoEvents();
    }
    return *form;
}

PropertySet DesignerTest::FormSet(const frmDocForm& form)
{
    return DesignSurface(form.fc.Dispatch()).Properties();
}

PropertySet DesignerTest::ControlNamed(const frmDocForm& form, const std::wstring& name)
{
    const DesignSurface surface(form.fc.Dispatch());
    return PropertySet(
        shell::ObjectOf(shell::CallMember(surface.Controls().Get(), L"Item", {com::Variant(name)})));
}

long DesignerTest::Number(const PropertySet& set, const wchar_t* name)
{
    return shell::ReadVbWholeNumber(com::AnsiFromWide(set.GetPropertyValue(name)));
}

bool DesignerTest::Dirty(const frmDocForm& form)
{
    return DesignSurface(form.fc.Dispatch()).Dirty();
}

RECT DesignerTest::PlaceInParent(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    // The rectangle is passed as two points, left-top and right-bottom, which are mapped together.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void DesignerTest::Mouse(HWND window, UINT message, int x, int y, WPARAM flags)
{
    PostMessageW(window, message, flags, MAKELPARAM(x, y));
    forms::DoEvents();
}

// All three messages are queued before any is dispatched. A press let run alone would enter the
// window's own loop and wait there for a move and a release not yet posted.
void DesignerTest::Drag(HWND window, POINT from, POINT to)
{
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    forms::DoEvents();
}

}
