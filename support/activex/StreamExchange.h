// The property exchange over a stream (IPersistStreamInit): the version,
// then each property in the control's order, as fixed-width little-endian
// numbers, counted UTF-16 texts, and fonts and pictures in their own
// persisted form.
#pragma once

#include "PropertyExchange.h"

namespace velkast::activex {

class StreamReader final : public PropertyExchange {
public:
    StreamReader(IStream& stream, DWORD defaultVersion);

    void Long(const wchar_t* name, long& value, long defaultValue) override;
    void Bool(const wchar_t* name, bool& value, bool defaultValue) override;
    void Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue) override;
    void Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue) override;
    void Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value) override;

private:
    bool ReadBytes(void* bytes, ULONG count);
    bool ReadNumber(DWORD& number);

    IStream& stream_;
};

class StreamWriter final : public PropertyExchange {
public:
    StreamWriter(IStream& stream, DWORD version);

    void Long(const wchar_t* name, long& value, long defaultValue) override;
    void Bool(const wchar_t* name, bool& value, bool defaultValue) override;
    void Text(const wchar_t* name, std::wstring& value, std::wstring_view defaultValue) override;
    void Font(const wchar_t* name, com::ComPtr<IFont>& value, IFont* defaultValue) override;
    void Picture(const wchar_t* name, com::ComPtr<IPictureDisp>& value) override;

private:
    void WriteBytes(const void* bytes, ULONG count);
    void WriteNumber(DWORD number) { WriteBytes(&number, sizeof(number)); }

    IStream& stream_;
};

} // namespace velkast::activex
