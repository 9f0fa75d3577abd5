// The fixture of the property window's tests: the designer's fixture with
// the property window shown, an object shown in it once its rebuild ran,
// and clicks on its grid queued as mouse messages.
#pragma once

#include "DesignerFixture.h"

#include "Bstr.h"

namespace velkast::documents::testing {

class PropertyWindowTest : public DesignerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the object of the form's surface and waits for the rebuild.
    void ShowObject(const PropertySet& object, const frmDocForm& form);
    // Lets the pending rebuild run.
    void WaitForRebuild();
    // The grid row of that name, 0 when none.
    long RowOf(const std::wstring& name) const;
    // A click on the value cell of the row (the name cell with nameColumn),
    // as the mouse would give it; answers the editor then shown.
    EditorKind ClickRow(const std::wstring& name, bool nameColumn = false);
    // An editor's place in the grid's picture box.
    static RECT PlaceOf(const forms::Control& editor) { return PlaceInParent(editor.hWnd()); }
    // Queues a key to a window as the keyboard would, and lets it run.
    static void Key(HWND window, int keyCode);
    static void Char(HWND window, wchar_t character);
};

}
