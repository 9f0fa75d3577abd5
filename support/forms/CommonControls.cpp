// Registers the common control classes the forms use.
#include "CommonControls.h"

#include <windows.h>
#include <commctrl.h>

namespace velkast::forms {

void EnsureCommonControls()
{
    // The static's initialiser runs on the first call only; a failure is kept in loaded and
    // neither reported nor tried again.
    static const bool loaded = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES |
                                                            ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)loaded;
}

}
