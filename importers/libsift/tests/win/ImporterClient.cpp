/*
 * Gives the tests a client's view of the importer: arrays and texts as variants, an event sink,
 * and plain file access. The sink connects in its constructor and disconnects in its destructor;
 * in between, the importer calls Invoke, which passes the file's path to the callback.
 */
#include "ImporterClient.h"

#include "SafeArray.h"

#include <fstream>
#include <sstream>

namespace libsift_test {

namespace {

const IID DIID_DImporter_events = {0x02a97a33, 0x52ab, 0x11d3, {0xaa, 0xa6, 0xe6, 0xfe, 0xd8, 0x00, 0x00, 0x00}};

} // namespace

velkast::com::Variant PathArray(const std::vector<std::wstring>& paths)
{
    velkast::com::SafeArray array(VT_VARIANT, static_cast<ULONG>(paths.size()));
    for (LONG index = 0; index < static_cast<LONG>(paths.size()); ++index) {
        velkast::com::Variant element(paths[index]);
        // The array stores its own copy, so the element may go at the end of each round.
        SafeArrayPutElement(array.Get(), &index, const_cast<VARIANT*>(&element.Get()));
    }
    velkast::com::Variant value;
    VARIANT* raw = value.Receive();
    raw->vt = VT_ARRAY | VT_VARIANT;
    // Detach hands the array over to the variant, so it outlives the local wrapper.
    raw->parray = array.Detach();
    return value;
}

std::wstring TextOf(const velkast::com::Variant& value)
{
    std::wstring text;
    return SUCCEEDED(value.ToText(text)) ? text : std::wstring();
}

XMLCreatedSink::XMLCreatedSink(IDispatch* importer, std::function<void(const std::wstring&)> onCreated)
    : onCreated_(std::move(onCreated))
{
    velkast::com::ComPtr<IConnectionPointContainer> container;
    // Each step needs the one before it. On failure the point is left empty, so the destructor has
    // nothing to disconnect.
    if (FAILED(importer->QueryInterface(IID_IConnectionPointContainer, container.ReceiveVoid())) ||
        FAILED(container->FindConnectionPoint(DIID_DImporter_events, point_.Receive())) ||
        FAILED(point_->Advise(this, &cookie_)))
        point_.Reset();
}

XMLCreatedSink::~XMLCreatedSink()
{
    if (point_)
        point_->Unadvise(cookie_);
}

// No reference is counted, as AddRef and Release return constants: the sink's owner alone decides
// its lifetime.
STDMETHODIMP XMLCreatedSink::QueryInterface(REFIID riid, void** object)
{
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, DIID_DImporter_events)) {
        *object = static_cast<IDispatch*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP XMLCreatedSink::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

STDMETHODIMP XMLCreatedSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                    UINT*)
{
    // Counted before the checks, so an unexpected event shows in Calls() too.
    ++calls_;
    if (id != 0x60000000 || !parameters || parameters->cArgs != 1 || parameters->rgvarg[0].vt != VT_BSTR)
        return DISP_E_MEMBERNOTFOUND;
    // An empty callback is allowed, for a test that only counts calls.
    if (onCreated_)
        onCreated_(parameters->rgvarg[0].bstrVal);
    return S_OK;
}

std::vector<std::wstring> FilesIn(const std::wstring& folder, const wchar_t* pattern)
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
    // No match and a missing folder both give an empty list.
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

std::vector<std::wstring> TemporaryXMLFiles()
{
    wchar_t folder[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    // The path ends in a backslash, which FilesIn adds itself, so the last character is dropped.
    // The check keeps a length of 0 from wrapping round.
    return FilesIn(std::wstring(folder, length > 0 ? length - 1 : 0), L"XML_*");
}

std::string ReadBytes(const std::wstring& path)
{
    // Binary mode keeps line ends as they are, for exact comparison; a missing file reads as "".
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    // The temporary stream closes when the statement ends, so the bytes are written before the
    // return.
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    // Moving on by one character counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

} // namespace libsift_test
