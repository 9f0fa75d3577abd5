// TextIndex: fast look-up of the lines of a large "key TAB rest" text file by
// their key; the COM face over the portable index and its look-ups.
#include "TextIndex.h"

#include "Bstr.h"
#include "IndexWorker.h"
#include "scanrep/core/IndexLookup.h"
#include "Retval.h"

using velkast::com::AnsiFromBstr;
using velkast::com::Bstr;

namespace scanrep {

namespace {

// Adds lines to a list box or a combo box, its redrawing off meanwhile.
class BoxFiller final : public MatchingLineSink {
public:
    BoxFiller(HWND window, UINT addMessage) : window_(window), addMessage_(addMessage) {}

    void BeginFilling() override { SendMessageA(window_, WM_SETREDRAW, FALSE, 0); }
    void AddLine(const std::string& line) override
    {
        SendMessageA(window_, addMessage_, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    void EndFilling() override { SendMessageA(window_, WM_SETREDRAW, TRUE, 0); }

private:
    HWND window_;
    UINT addMessage_;
};

std::uint32_t TickCount()
{
    return GetTickCount();
}

// Window handles travel as 32-bit numbers; the system keeps them within that range.
HWND WindowFromLong(long window)
{
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(window));
}

} // namespace

STDMETHODIMP TextIndex::Open(long* outVal)
{
    return velkast::com::Retval(outVal, [&] { return !fileName_.empty() && BuildIndex(*index_, fileName_) ? 1 : 0; });
}

STDMETHODIMP TextIndex::Load(long* outVal)
{
    if (!outVal)
        return E_POINTER;
    *outVal = 0;
    if (fileName_.empty())
        return S_OK;
    // A new load supersedes one still running: the earlier worker stops at its
    // next entry (or never starts), so two never fill the index together.
    StartIndexWorker(index_, index_->ReserveBuild(), fileName_, static_cast<ITextIndex*>(this));
    *outVal = 1;
    return S_OK;
}

STDMETHODIMP TextIndex::get_FileName(BSTR* pVal)
{
    return velkast::com::Retval(pVal, [&] { return Bstr::FromAnsi(fileName_).Detach(); });
}

STDMETHODIMP TextIndex::put_FileName(BSTR newVal)
{
    fileName_ = AnsiFromBstr(newVal);
    return S_OK;
}

STDMETHODIMP TextIndex::get_MaxLoadTime(long* pVal)
{
    return velkast::com::Retval(pVal, [&] { return maxLoadTime_; });
}

STDMETHODIMP TextIndex::put_MaxLoadTime(long newVal)
{
    maxLoadTime_ = newVal;
    return S_OK;
}

STDMETHODIMP TextIndex::FindExact(BSTR FindString, BSTR* outVal)
{
    if (!outVal)
        return E_POINTER;
    const std::string line = fileName_.empty() ? std::string()
                                               : FindExactLine(*index_, fileName_, AnsiFromBstr(FindString));
    *outVal = Bstr::FromAnsi(line).Detach();
    return S_OK;
}

STDMETHODIMP TextIndex::FindFirst(BSTR FindString, BSTR* retVal)
{
    if (!retVal)
        return E_POINTER;
    const std::string line = fileName_.empty() ? std::string()
                                               : FindFirstLine(*index_, fileName_, AnsiFromBstr(FindString));
    *retVal = Bstr::FromAnsi(line).Detach();
    return S_OK;
}

STDMETHODIMP TextIndex::FillLBWithProxy(BSTR FindString, long ListBoxWindow)
{
    Fill(FindString, ListBoxWindow, LB_ADDSTRING);
    return S_OK;
}

STDMETHODIMP TextIndex::FillCBWithProxy(BSTR FindString, long ComboBoxWindow)
{
    Fill(FindString, ComboBoxWindow, CB_ADDSTRING);
    return S_OK;
}

void TextIndex::Fill(BSTR FindString, long window, UINT addMessage)
{
    if (fileName_.empty())
        return;
    BoxFiller filler(WindowFromLong(window), addMessage);
    FillMatchingLines(*index_, fileName_, AnsiFromBstr(FindString),
                      static_cast<std::uint32_t>(maxLoadTime_), TickCount, filler);
}

} // namespace scanrep
