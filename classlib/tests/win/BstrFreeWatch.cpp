/*
 * Counts how often the block of one BSTR is freed, by placing a malloc spy in COM's task allocator
 * for the life of a BstrFreeWatch. The constructor aims the one static spy at the string and
 * registers it, PreFree compares each freed address with the string's, and the destructor revokes
 * the spy. Because watches share that spy and its counter, only one may exist at a time.
 */
#include "BstrFreeWatch.h"

#include <atomic>

namespace classlib_test {

namespace {

// The block of a BSTR begins a few bytes before its characters (its length
// and, in 64-bit code, padding); a freed block that starts in the 16 bytes
// before the watched characters is the watched string's.
class FreeSpy : public IMallocSpy {
public:
    BSTR watched = nullptr;
    std::atomic<int> frees{0};

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IMallocSpy)) {
            *ppv = static_cast<IMallocSpy*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // Fixed counts are enough, because the spy is a static object that no reference keeps alive.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override { return size; }
    void* STDMETHODCALLTYPE PostAlloc(void* actual) override { return actual; }
    void* STDMETHODCALLTYPE PreFree(void* request, BOOL) override
    {
        // With characters at 0x1008, a block at 0x1000 is counted, as it lies in the range from
        // 0xFF8 up to 0x1007.
        const char* block = static_cast<const char*>(request);
        const char* characters = reinterpret_cast<const char*>(watched);
        if (watched && block < characters && block >= characters - 16)
            ++frees;
        return request;
    }
    void STDMETHODCALLTYPE PostFree(BOOL) override {}
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* request, SIZE_T size, void** newRequest, BOOL) override
    {
        *newRequest = request;
        return size;
    }
    void* STDMETHODCALLTYPE PostRealloc(void* actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreGetSize(void* request, BOOL) override { return request; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* request, BOOL) override { return request; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int actual) override { return actual; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}
};

FreeSpy g_spy;

void TurnBstrCacheOff()
{
    using SetOaNoCacheFunction = void(WINAPI*)();
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"oleaut32.dll"), "SetOaNoCache");
    if (address)
        reinterpret_cast<SetOaNoCacheFunction>(reinterpret_cast<void*>(address))();
}

} // namespace

BstrFreeWatch::BstrFreeWatch(BSTR watched)
{
    TurnBstrCacheOff();
    // The target and the counter are set before registration, so the first callback already sees
    // them.
    g_spy.watched = watched;
    g_spy.frees = 0;
    CoRegisterMallocSpy(&g_spy);
}

BstrFreeWatch::~BstrFreeWatch()
{
    CoRevokeMallocSpy();
    // Freed memory may be reused, so the old address must not go on matching.
    g_spy.watched = nullptr;
}

int BstrFreeWatch::Frees() const
{
    return g_spy.frees;
}

} // namespace classlib_test
