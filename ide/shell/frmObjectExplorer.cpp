// The object viewer window and its one instance.
#include "frmObjectExplorer.h"

#include <memory>

namespace velkast::shell {

namespace {

// Keeps the one object viewer in a function-local static pointer, which stays empty until
// ObjectExplorer first creates the window. The other functions reach it through this reference, so
// releasing it makes the next ObjectExplorer call build a new one.
std::unique_ptr<frmObjectExplorer>& Instance()
{
    static std::unique_ptr<frmObjectExplorer> viewer;
    return viewer;
}

}

frmObjectExplorer::frmObjectExplorer()
    : Form(L"frmObjectExplorer", forms::FormDesign{L"Object viewer", 60, 345, 8895, 6210, forms::vbSizable, true})
{
    Tag = L"viewer";
}

void frmObjectExplorer::Form_Load()
{
    BaseClass.Init(*this, false);
}

void frmObjectExplorer::ClickOnMenu(short Index, const std::wstring& sName, const com::Variant& vTag)
{
    lastChoice_ = {Index, sName, vTag};
}

frmObjectExplorer& ObjectExplorer()
{
    if (!Instance())
        Instance() = std::make_unique<frmObjectExplorer>();
    return *Instance();
}

frmObjectExplorer* ExistingObjectExplorer()
{
    return Instance().get();
}

void ReleaseObjectExplorer()
{
    // Unloaded while the object still exists; reset then destroys it.
    if (Instance())
        Instance()->Unload();
    Instance().reset();
}

}
