// BinaryFile: a sequential file of number and string records as a COM object
// (IBinaryFile), and a whole file loaded into memory on request.
#pragma once

#include "DualObject.h"
#include "UniqueHandle.h"
#include "scanrep.h"

#include <optional>
#include <string>

namespace scanrep {

class BinaryFile final : public velkast::com::DualObject<IBinaryFile> {
public:
    STDMETHODIMP OpenFile(BSTR FileName, long OpenForWrite) override;
    STDMETHODIMP CloseFile() override;
    STDMETHODIMP SaveNumeric(long number) override;
    STDMETHODIMP SaveString(BSTR string) override;
    STDMETHODIMP LoadNumeric(long* pResult) override;
    STDMETHODIMP LoadString(BSTR* string) override;
    STDMETHODIMP LoadIntoBuffer(BSTR FileName) override;
    STDMETHODIMP IsEOF(long* Result) override;

private:
    const wchar_t* SourceName() const override { return L"BinaryFile.BinaryFile"; }
    void DropBuffer();

    velkast::win32::UniqueHandle file_;
    std::optional<std::string> buffer_;
    std::size_t position_ = 0;
};

} // namespace scanrep
