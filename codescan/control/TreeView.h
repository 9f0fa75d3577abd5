// TreeView: the CodeScan class-tree control. It owns the project (its model
// and project file) and shows it in the two views of a ClassTreeWindow,
// which lives hidden on its own until the control is placed in a window, so
// that an uncontained instance loads, parses and answers all the same.
#pragma once

#include "ClassTreeWindow.h"
#include "ComPtr.h"
#include "Control.h"
#include "codescan.h"

#include "TreeViewCore.h"

#include <memory>

namespace codescan::win {

class TreeView final : public velkast::activex::Control<_TreeView> {
public:
    TreeView();
    ~TreeView() override;

    static const velkast::activex::ControlClassInfo classInfo;

    // _TreeView
    STDMETHODIMP get_Language(long* value) override;
    STDMETHODIMP put_Language(long value) override;
    STDMETHODIMP get_ID(long* value) override;
    STDMETHODIMP put_ID(long value) override;
    STDMETHODIMP get_FileName(BSTR* value) override;
    STDMETHODIMP put_FileName(BSTR value) override;
    STDMETHODIMP get_AutoToolTip(VARIANT_BOOL* value) override;
    STDMETHODIMP put_AutoToolTip(VARIANT_BOOL value) override;
    STDMETHODIMP get_hwnd(long* value) override;
    STDMETHODIMP NewProject(BSTR szFileName, long nLanguage, long nId) override;
    STDMETHODIMP CloseProject() override;
    STDMETHODIMP get_ViewStyle(::ViewStyles* style) override;
    STDMETHODIMP put_ViewStyle(::ViewStyles style) override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Enabled(VARIANT_BOOL value) override;
    STDMETHODIMP get_Font(IFontDisp** font) override { return GetStockFont(font); }
    STDMETHODIMP putref_Font(IFontDisp* font) override { return PutStockFont(font); }
    STDMETHODIMP get_files(_clsAllFiles** files) override;
    STDMETHODIMP put_files(_clsAllFiles* files) override;
    STDMETHODIMP Save(VARIANT_BOOL* saved) override;
    STDMETHODIMP Load(BSTR szFileName, VARIANT_BOOL* loaded) override;
    STDMETHODIMP GetSelectedFile(_clsOneFile** file) override;
    STDMETHODIMP WhatIsSelected(short* what) override;
    STDMETHODIMP GetSelectedClass(_clsClassObject** cls) override;
    STDMETHODIMP GetSelectedText(BSTR* text) override;
    STDMETHODIMP GetProjectName(BSTR* name) override;
    STDMETHODIMP SaveComplete(VARIANT_BOOL* saved) override;
    STDMETHODIMP get_AsyncLoad(VARIANT_BOOL* value) override;
    STDMETHODIMP put_AsyncLoad(VARIANT_BOOL value) override;
    STDMETHODIMP get_CreateBackup(VARIANT_BOOL* value) override;
    STDMETHODIMP put_CreateBackup(VARIANT_BOOL value) override;

    // The persistence and stream members of the control's OLE side.
    using ControlBase::Load;
    using ControlBase::Save;

private:
    void ExchangeProperties(velkast::activex::PropertyExchange& exchange) override;
    void WindowCreated() override;
    void WindowDestroying() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void StockPropertyChanged(DISPID id) override;
    void DrawContent(HDC dc, const RECT& bounds) override;

    ClassTree& Tree() { return window_->Tree(); }
    void ApplyEnabled();
    void ApplyFont();
    // The views' key, mouse and click messages, raised as the control's events.
    void ForwardViewEvents(bool forward);
    static LRESULT CALLBACK ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR data);
    void RaiseViewEvent(UINT message, WPARAM wParam, LPARAM lParam);
    // After a view handled a button press: the release it took for itself.
    void RaiseReleaseTakenByTheView(HWND view, UINT message, LPARAM lParam);
    void RaiseKeyEvent(DISPID id, WPARAM virtualKey);
    void RaiseMouseEvent(DISPID id, short button, LPARAM position);

    std::shared_ptr<TreeViewCore> core_ = std::make_shared<TreeViewCore>();
    std::unique_ptr<ClassTreeWindow> window_;
    velkast::com::ComPtr<_clsAllFiles> filesObject_;
    bool asyncLoad_ = false;
    bool enabled_ = true;
};

} // namespace codescan::win
