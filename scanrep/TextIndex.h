// TextIndex: fast look-up of the lines of a large "key TAB rest" text file by
// their key (ITextIndex), built at once or on a worker thread, filling list
// and combo boxes with the lines whose key begins with a typed text.
#pragma once

#include "DualObject.h"
#include "scanrep/core/KeyIndex.h"
#include "scanrep.h"

#include <memory>
#include <string>

namespace scanrep {

class TextIndex final : public velkast::com::DualObject<ITextIndex> {
public:
    STDMETHODIMP Open(long* outVal) override;
    STDMETHODIMP get_FileName(BSTR* pVal) override;
    STDMETHODIMP put_FileName(BSTR newVal) override;
    STDMETHODIMP FindExact(BSTR FindString, BSTR* outVal) override;
    STDMETHODIMP FillLBWithProxy(BSTR FindString, long ListBoxWindow) override;
    STDMETHODIMP FillCBWithProxy(BSTR FindString, long ComboBoxWindow) override;
    STDMETHODIMP FindFirst(BSTR FindString, BSTR* retVal) override;
    STDMETHODIMP get_MaxLoadTime(long* pVal) override;
    STDMETHODIMP put_MaxLoadTime(long newVal) override;
    STDMETHODIMP Load(long* outVal) override;

private:
    const wchar_t* SourceName() const override { return L"TextIndex.TextIndex"; }
    void Fill(BSTR FindString, long window, UINT addMessage);

    // Shared with the worker threads that build it.
    std::shared_ptr<KeyIndex> index_ = std::make_shared<KeyIndex>();
    std::string fileName_;
    long maxLoadTime_ = 0;
};

} // namespace scanrep
