// The class-tree control's members: the project commands over TreeViewCore,
// the selection queries over the class tree, and the persisted properties.
#include "TreeView.h"

#include "AutomationErrors.h"
#include "AutomationValues.h"
#include "Bstr.h"
#include "ModelObjects.h"
#include "Retval.h"

#include <stdexcept>

using velkast::com::AsVariantBool;

namespace codescan::win {

namespace {

using velkast::activex::ControlClassInfo;

// The members whose put methods report a change through SetModified.
enum TreeViewDispid : DISPID {
    ViewStyleId = 0x68030007,
    EnabledId = 0x68030008,
    CreateBackupId = 0x68030014,
};

// The files property cannot be assigned: error 393 at run time, 394 in design mode.
constexpr HRESULT FilesNotSetAtRunTime = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 393);
// With the error bit and facility 10, 393 becomes 0x800A0189 and 394 becomes 0x800A018A.
constexpr HRESULT FilesNotSetInDesign = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 394);

} // namespace

const ControlClassInfo TreeView::classInfo = {
    &CLSID_TreeView,
    &IID__TreeView,
    &DIID___TreeView,
    &IID__TreeView,
    L"CodeScan.TreeView.1",
    OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
        OLEMISC_SETCLIENTSITEFIRST,
    velkast::activex::PropertyVersion(1, 0),
    velkast::activex::PersistFont,
    L"CodeScan",
};

TreeView::TreeView() : Control(classInfo)
{
    // The window must exist before anything calls Tree(), which goes through window_. It starts
    // without a parent and shares the core with the control.
    window_ = ClassTreeWindow::Create(nullptr, core_);
    if (!window_)
        throw std::runtime_error("the class tree window cannot be made");
    Tree().ToolTipChanged = [this](const std::string& text) {
        FireEvent(9, {velkast::com::Variant(velkast::com::WideFromAnsi(text).c_str())});
    };
    ForwardViewEvents(true);
}

TreeView::~TreeView()
{
    // Done in the body, while window_ and its views still exist; the members are destroyed only
    // afterwards.
    ForwardViewEvents(false);
}

// The exchange takes each value by reference and may replace it, so what depends on a value is
// applied after its call: the style is stored back into the tree, and both views are enabled or
// disabled to match enabled_. StoreViewStyle is used here instead of put_ViewStyle, which would
// also mark the property as modified.
void TreeView::ExchangeProperties(velkast::activex::PropertyExchange& exchange)
{
    long style = Tree().ViewStyle();
    exchange.Long(L"ViewStyle", style, prvClasses);
    Tree().StoreViewStyle(style);
    exchange.Bool(L"Enabled", enabled_, true);
    ApplyEnabled();
    exchange.Bool(L"AsyncLoad", asyncLoad_, false);
    exchange.Bool(L"CreateBackup", core_->CreateBackup, false);
    exchange.Bool(L"AutoToolTip", Tree().AutoToolTip, false);
    ApplyFont();
}

void TreeView::WindowCreated()
{
    window_->PlaceIn(ControlWindow());
}

void TreeView::WindowDestroying()
{
    // Destroying a window destroys its children too, so the views are taken out first; the tree
    // goes on answering without the control's window.
    window_->PlaceIn(nullptr);
}

LRESULT TreeView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE) {
        // Placing the views again in the same window fits them to its new size.
        window_->PlaceIn(ControlWindow());
        return 0;
    }
    return Control::HandleMessage(message, wParam, lParam);
}

void TreeView::DrawContent(HDC dc, const RECT& bounds)
{
    // With a window the two views cover the control; without one it shows
    // its placeholder.
    if (!ControlWindow())
        DrawPlaceholder(dc, bounds);
}

void TreeView::StockPropertyChanged(DISPID id)
{
    if (id == DISPID_FONT)
        ApplyFont();
}

void TreeView::ApplyEnabled()
{
    EnableWindow(window_->ClassViewWindow(), enabled_);
    EnableWindow(window_->FileViewWindow(), enabled_);
}

// Hands the stock font to both views. It runs when the properties are exchanged and again when the
// font changes.
void TreeView::ApplyFont()
{
    HFONT font = nullptr;
    if (IFont* object = FontObject())
        object->get_hFont(&font);
    // Without a font object, or when it gives no handle, the views keep the font they have. The
    // handle belongs to the font object, so it is not deleted here.
    if (!font)
        return;
    SendMessageW(window_->ClassViewWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageW(window_->FileViewWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

STDMETHODIMP TreeView::get_Language(long* value)
{
    return velkast::com::Retval(value, [&] { return core_->Language(); });
}

STDMETHODIMP TreeView::put_Language(long value)
{
    core_->SetLanguage(value);
    return S_OK;
}

STDMETHODIMP TreeView::get_ID(long* value)
{
    return velkast::com::Retval(value, [&] { return core_->ID; });
}

STDMETHODIMP TreeView::put_ID(long value)
{
    core_->ID = value;
    return S_OK;
}

STDMETHODIMP TreeView::get_FileName(BSTR* value)
{
    return ReturnText(core_->FileName(), value);
}

STDMETHODIMP TreeView::put_FileName(BSTR value)
{
    core_->SetFileName(TextOf(value));
    return S_OK;
}

STDMETHODIMP TreeView::get_AutoToolTip(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(Tree().AutoToolTip); });
}

STDMETHODIMP TreeView::put_AutoToolTip(VARIANT_BOOL value)
{
    // Whatever is not zero counts as true, so a host that passes 1 instead of VARIANT_TRUE (-1)
    // gets the same result.
    Tree().AutoToolTip = value != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP TreeView::get_hwnd(long* value)
{
    // Answers 0 while the control has no window. Window handles have 32 significant bits even in a
    // 64-bit process, so the cast to long loses nothing.
    return velkast::com::Retval(value, [&] { return static_cast<long>(reinterpret_cast<LONG_PTR>(ControlWindow())); });
}

STDMETHODIMP TreeView::NewProject(BSTR szFileName, long nLanguage, long nId)
{
    return CallGuarded(IID__TreeView, classInfo.progId, [&] {
        // Timed loading is stopped before the project is replaced. It comes on again through Load
        // or get_AsyncLoad, and only while asyncLoad_ is set.
        Tree().TimedLoad().SetEnabled(false);
        core_->NewProject(TextOf(szFileName), nLanguage, nId);
        return S_OK;
    });
}

STDMETHODIMP TreeView::CloseProject()
{
    // A failed save and every other failure of closing are ignored.
    try {
        Tree().TimedLoad().SetEnabled(false);
        core_->CloseProject();
    } catch (...) {
    }
    // Outside the try, so that the views are emptied even when saving or closing threw.
    Tree().ClearViews();
    return S_OK;
}

STDMETHODIMP TreeView::get_ViewStyle(::ViewStyles* style)
{
    return velkast::com::Retval(style, [&] { return static_cast<::ViewStyles>(Tree().ViewStyle()); });
}

STDMETHODIMP TreeView::put_ViewStyle(::ViewStyles style)
{
    // Unlike StoreViewStyle, used for the persisted value, this is the path for a change made by
    // the host, so the property is marked as modified afterwards.
    Tree().SetViewStyle(style);
    SetModified(ViewStyleId);
    return S_OK;
}

STDMETHODIMP TreeView::get_Enabled(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] {
        // Asks the class view itself rather than enabled_. ApplyEnabled sets both views alike, so
        // one of them answers for both.
        return AsVariantBool(IsWindowEnabled(window_->ClassViewWindow()) != FALSE);
    });
}

STDMETHODIMP TreeView::put_Enabled(VARIANT_BOOL value)
{
    enabled_ = value != VARIANT_FALSE;
    ApplyEnabled();
    SetModified(EnabledId);
    return S_OK;
}

// One object serves every caller, as the collection is one: hosts ask for
// files at every call (tree.files.Add ...), and a new object would load the
// type information again each time it is called.
STDMETHODIMP TreeView::get_files(_clsAllFiles** files)
{
    if (!files)
        return E_POINTER;
    // Made at the first request and kept. Each caller gets a reference of its own: the pointer is
    // copied and the copy detached, so a host's release leaves filesObject_ intact. If making it
    // fails, the caller's pointer is not written.
    if (!filesObject_) {
        // The shared pointer points at the collection but shares ownership of the whole core, so a
        // host that still holds the files object after the control is gone keeps the project alive
        // with it.
        const HRESULT hr =
            NewAllFilesObject(std::shared_ptr<clsAllFiles>(core_, &core_->files()), filesObject_.Receive());
        if (FAILED(hr))
            return hr;
    }
    *files = velkast::com::ComPtr<_clsAllFiles>(filesObject_).Detach();
    return S_OK;
}

STDMETHODIMP TreeView::put_files(_clsAllFiles*)
{
    if (UserMode())
        return Fail(L"Set not supported at run time", FilesNotSetAtRunTime);
    return Fail(L"Set not supported", FilesNotSetInDesign);
}

STDMETHODIMP TreeView::Save(VARIANT_BOOL* saved)
{
    // Checked before the core is called, so a call that could not return its answer writes no
    // file.
    if (!saved)
        return E_POINTER;
    return CallGuarded(IID__TreeView, classInfo.progId, [&] {
        *saved = AsVariantBool(core_->Save());
        return S_OK;
    });
}

STDMETHODIMP TreeView::SaveComplete(VARIANT_BOOL* saved)
{
    if (!saved)
        return E_POINTER;
    return CallGuarded(IID__TreeView, classInfo.progId, [&] {
        *saved = AsVariantBool(core_->SaveComplete());
        return S_OK;
    });
}

STDMETHODIMP TreeView::Load(BSTR szFileName, VARIANT_BOOL* loaded)
{
    if (!loaded)
        return E_POINTER;
    return CallGuarded(IID__TreeView, classInfo.progId, [&] {
        // The core receives this as a callback and decides when to run it. asyncLoad_ is read at
        // that moment, not when Load is entered; when it is false, the callback does nothing and
        // timed loading stays as it was.
        const auto switchTimedLoadingOn = [this] {
            if (asyncLoad_)
                Tree().TimedLoad().SetEnabled(true);
        };
        *loaded = AsVariantBool(core_->Load(TextOf(szFileName), switchTimedLoadingOn));
        return S_OK;
    });
}

STDMETHODIMP TreeView::GetSelectedFile(_clsOneFile** file)
{
    return NewOneFileObject(Tree().GetSelectedFile(), file);
}

STDMETHODIMP TreeView::WhatIsSelected(short* what)
{
    return velkast::com::Retval(what, [&] { return static_cast<short>(Tree().WhatIsSelected()); });
}

STDMETHODIMP TreeView::GetSelectedClass(_clsClassObject** cls)
{
    return NewClassObject(Tree().GetSelectedClass(), cls);
}

STDMETHODIMP TreeView::GetSelectedText(BSTR* text)
{
    return ReturnText(Tree().GetSelectedText(), text);
}

STDMETHODIMP TreeView::GetProjectName(BSTR* name)
{
    return ReturnText(core_->GetProjectName(), name);
}

STDMETHODIMP TreeView::get_AsyncLoad(VARIANT_BOOL* value)
{
    // A null pointer returns here, before the restart below, so such a call has no side effect.
    if (!value)
        return E_POINTER;
    *value = AsVariantBool(asyncLoad_);
    // Reading the flag while it is set restarts timed loading with an empty queue.
    if (asyncLoad_)
        Tree().TimedLoad().SetEnabled(true);
    return S_OK;
}

STDMETHODIMP TreeView::put_AsyncLoad(VARIANT_BOOL value)
{
    // Only the flag changes here. Setting it starts no timed loading until the next Load or the
    // next read of the property, and clearing it does not stop timed loading that is already on;
    // NewProject and CloseProject do that.
    asyncLoad_ = value != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP TreeView::get_CreateBackup(VARIANT_BOOL* value)
{
    return velkast::com::Retval(value, [&] { return AsVariantBool(core_->CreateBackup); });
}

STDMETHODIMP TreeView::put_CreateBackup(VARIANT_BOOL value)
{
    // The flag lives in the core, where ExchangeProperties also reads and writes it, so the
    // control keeps no second copy that could differ.
    core_->CreateBackup = value != VARIANT_FALSE;
    SetModified(CreateBackupId);
    return S_OK;
}

} // namespace codescan::win
