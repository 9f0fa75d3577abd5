// ProbeControl: a small control built only to exercise the ActiveX framework
// from the tests: persisted properties, methods, events, stock members, a
// window in run mode and a placeholder in design mode.
#pragma once

#include "Control.h"
#include "probe_dual.h"

namespace velkast::activex::probe {

// The base class drives this one: it calls the private overrides for persistence, drawing,
// messages and keys, while clients come in through the IProbeDual members. Members that the
// framework supplies ready-made are forwarded to its Stock functions, so the probe keeps no
// colour, font or window handle itself.
class ProbeControl final : public Control<IProbeDual> {
public:
    ProbeControl();

    // ControlServerClass entries read this too, so it is public.
    static const ControlClassInfo classInfo;
    // The page a host would show for the probe's properties (listed only).
    static constexpr CLSID propertyPage = {0x5e1c0a14, 0x7b3d, 0x4c55, {0x9e, 0x21, 0x8a, 0x6b, 0x0d, 0x4f, 0x1a, 0x01}};

    // IProbeDual
    STDMETHODIMP get_Caption(BSTR* value) override;
    STDMETHODIMP put_Caption(BSTR value) override;
    STDMETHODIMP get_Counter(long* value) override;
    STDMETHODIMP put_Counter(long value) override;
    STDMETHODIMP get_Flag(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Flag(VARIANT_BOOL value) override;
    STDMETHODIMP get_RunMode(VARIANT_BOOL* value) override;
    STDMETHODIMP get_WindowHandle(long* value) override;
    STDMETHODIMP Add(long first, long second, long* sum) override;
    STDMETHODIMP RaiseChanged(BSTR text, long number) override;
    STDMETHODIMP Fail() override;
    STDMETHODIMP get_Paints(long* value) override;
    STDMETHODIMP get_ForeColor(OLE_COLOR* value) override { return GetStockForeColor(value); }
    STDMETHODIMP put_ForeColor(OLE_COLOR value) override { return PutStockForeColor(value); }
    STDMETHODIMP get_BackColor(OLE_COLOR* value) override { return GetStockBackColor(value); }
    STDMETHODIMP put_BackColor(OLE_COLOR value) override { return PutStockBackColor(value); }
    STDMETHODIMP get_Font(IFontDisp** value) override { return GetStockFont(value); }
    STDMETHODIMP put_Font(IFontDisp* value) override { return PutStockFont(value); }
    // Setting the font by value and by reference lead to the same function, so Basic's Set and a
    // plain assignment have the same effect.
    STDMETHODIMP putref_Font(IFontDisp* value) override { return PutStockFont(value); }
    STDMETHODIMP get_hWnd(OLE_HANDLE* value) override { return GetStockHwnd(value); }
    STDMETHODIMP Refresh() override { return StockRefresh(); }
    STDMETHODIMP AboutBox() override { return StockAboutBox(); }

private:
    void ExchangeProperties(PropertyExchange& exchange) override;
    void DrawContent(HDC dc, const RECT& bounds) override;
    // In design mode this refuses a window, and without one DrawContent falls back to the
    // placeholder.
    bool CanCreateWindow() override { return UserMode(); }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::vector<ACCEL> Mnemonics() const override;
    void MnemonicPressed(const MSG& message) override;
    // True means that the key was handled here; false leaves the message to its usual way. Only a
    // Tab key press is taken.
    bool PreTranslateKey(MSG& message) override;
    std::vector<CLSID> PropertyPages() const override { return {propertyPage}; }

    // Changed by put_Caption, by the property exchange and by each WM_CHAR message.
    std::wstring caption_;
    long counter_ = 0;
    bool flag_ = false;
    // Counts the calls of DrawContent, placeholder drawings included; clients can read it but not
    // set it.
    long paints_ = 0;
    // Number of characters received, sent with each TypedEvent; it is not persisted.
    long typed_ = 0;
};

} // namespace velkast::activex::probe
