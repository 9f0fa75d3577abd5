/*
 * Reads and writes a control's properties as one unnamed sequence in a stream. Both constructors
 * handle the version number first, so the stream must already stand at the start of the state.
 * Names are ignored: the control must list its properties in the same order and with the same
 * types when saving and loading. The first failure stops further reads and writes, and a reader
 * then gives the remaining properties their defaults. The stream is held by reference and must
 * outlive the exchange.
 */
#include "StreamExchange.h"

namespace velkast::activex {

namespace {

// Longest text a stream may claim, so that a damaged stream cannot make the
// reader reserve gigabytes.
constexpr DWORD maximumTextLength = 16 * 1024 * 1024;

// Whether a font or a picture follows: none is persisted as a 0 marker.
constexpr DWORD noFont = 0;
constexpr DWORD fontFollows = 1;
constexpr DWORD noPicture = 0;
constexpr DWORD pictureFollows = 1;

} // namespace

StreamReader::StreamReader(IStream& stream, DWORD defaultVersion)
    : PropertyExchange(true, defaultVersion), stream_(stream)
{
    // If the version cannot be read, defaultVersion stays in force and the failure is already
    // recorded, so no property is read afterwards.
    DWORD version = 0;
    if (ReadNumber(version))
        SetVersion(version);
}

// Succeeds only when the full count arrives. A short read can come with a success code, so it is
// turned into STG_E_READFAULT.
bool StreamReader::ReadBytes(void* bytes, ULONG count)
{
    if (Failed())
        return false;
    ULONG read = 0;
    const HRESULT hr = stream_.Read(bytes, count, &read);
    if (FAILED(hr) || read != count) {
        Fail(FAILED(hr) ? hr : STG_E_READFAULT);
        return false;
    }
    return true;
}

bool StreamReader::ReadNumber(DWORD& number)
{
    return ReadBytes(&number, sizeof(number));
}

void StreamReader::Long(const wchar_t*, long& value, long defaultValue)
{
    DWORD number = 0;
    value = ReadNumber(number) ? static_cast<long>(number) : defaultValue;
}

void StreamReader::Bool(const wchar_t*, bool& value, bool defaultValue)
{
    DWORD number = 0;
    value = ReadNumber(number) ? number != 0 : defaultValue;
}

void StreamReader::Text(const wchar_t*, std::wstring& value, std::wstring_view defaultValue)
{
    DWORD length = 0;
    // Fail keeps the first error, so a failed read keeps its own code and STG_E_READFAULT is
    // recorded only for an excessive length. At the limit, 16,777,216 characters take 33,554,432
    // bytes, which still fits the ULONG byte count below.
    if (!ReadNumber(length) || length > maximumTextLength) {
        Fail(STG_E_READFAULT);
        value = defaultValue;
        return;
    }
    // The text is read into a local string so that a partial read never reaches the control's
    // value.
    std::wstring text(length, L'\0');
    if (ReadBytes(text.data(), length * sizeof(wchar_t)))
        value = std::move(text);
    else
        value = defaultValue;
}

void StreamReader::Font(const wchar_t*, com::ComPtr<IFont>& value, IFont* defaultValue)
{
    DWORD marker = noFont;
    // A failed read and a stored "none" both give the control a clone of the default; a read
    // failure already recorded is not replaced by the clone's result.
    if (!ReadNumber(marker) || marker == noFont) {
        Fail(CloneFont(defaultValue, value));
        return;
    }
    // The font reads itself; it starts as a copy of the default so that
    // whatever its persisted form leaves out keeps a sensible value.
    com::ComPtr<IFont> font;
    // The size is a CY, counted in ten-thousandths: 80000 / 10000 = 8 points. Load then overwrites
    // this starting font with the persisted one.
    FONTDESC description = {sizeof(FONTDESC), const_cast<LPOLESTR>(L"MS Sans Serif"), {80000, 0},
                            FW_NORMAL, ANSI_CHARSET, FALSE, FALSE, FALSE};
    HRESULT hr = OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid());
    com::ComPtr<IPersistStream> persist;
    if (SUCCEEDED(hr))
        hr = font.As(persist);
    if (SUCCEEDED(hr))
        hr = persist->Load(&stream_);
    if (FAILED(hr)) {
        Fail(hr);
        CloneFont(defaultValue, value);
        return;
    }
    value = font;
}

void StreamReader::Picture(const wchar_t*, com::ComPtr<IPictureDisp>& value)
{
    // Cleared first, so that each early return below leaves the control without a picture.
    value.Reset();
    DWORD marker = noPicture;
    if (!ReadNumber(marker) || marker == noPicture)
        return;
    // An empty picture object reads its own persisted form.
    com::ComPtr<IPictureDisp> picture;
    HRESULT hr = OleCreatePictureIndirect(nullptr, IID_IPictureDisp, TRUE, picture.ReceiveVoid());
    com::ComPtr<IPersistStream> persist;
    if (SUCCEEDED(hr))
        hr = picture.As(persist);
    if (SUCCEEDED(hr))
        hr = persist->Load(&stream_);
    if (FAILED(hr)) {
        Fail(hr);
        return;
    }
    value = picture;
}

StreamWriter::StreamWriter(IStream& stream, DWORD version)
    : PropertyExchange(false, version), stream_(stream)
{
    WriteNumber(version);
}

// Does nothing once a write has failed, and treats a short write as a failure even when the stream
// reports success.
void StreamWriter::WriteBytes(const void* bytes, ULONG count)
{
    if (Failed())
        return;
    ULONG written = 0;
    const HRESULT hr = stream_.Write(bytes, count, &written);
    if (FAILED(hr) || written != count)
        Fail(FAILED(hr) ? hr : STG_E_WRITEFAULT);
}

void StreamWriter::Long(const wchar_t*, long& value, long)
{
    WriteNumber(static_cast<DWORD>(value));
}

void StreamWriter::Bool(const wchar_t*, bool& value, bool)
{
    WriteNumber(value ? 1 : 0);
}

void StreamWriter::Text(const wchar_t*, std::wstring& value, std::wstring_view)
{
    // The length counts UTF-16 units without a terminator: "abc" is written as the number 3 and
    // then 6 bytes.
    WriteNumber(static_cast<DWORD>(value.size()));
    WriteBytes(value.data(), static_cast<ULONG>(value.size() * sizeof(wchar_t)));
}

void StreamWriter::Font(const wchar_t*, com::ComPtr<IFont>& value, IFont*)
{
    com::ComPtr<IPersistStream> persist;
    // A font that cannot persist itself is saved as none, so the marker always agrees with what
    // follows it.
    if (!value || FAILED(value.As(persist))) {
        WriteNumber(noFont);
        return;
    }
    WriteNumber(fontFollows);
    // Save writes to the stream directly, past the check in WriteBytes, so a failed marker has to
    // be caught here.
    if (!Failed())
        Fail(persist->Save(&stream_, FALSE));
}

void StreamWriter::Picture(const wchar_t*, com::ComPtr<IPictureDisp>& value)
{
    com::ComPtr<IPersistStream> persist;
    // As with fonts, a picture without IPersistStream is saved as none.
    if (!value || FAILED(value.As(persist))) {
        WriteNumber(noPicture);
        return;
    }
    WriteNumber(pictureFollows);
    if (!Failed())
        Fail(persist->Save(&stream_, FALSE));
}

} // namespace velkast::activex
