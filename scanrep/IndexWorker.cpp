// IndexWorker: builds a text index on a thread of its own, which keeps the
// object that started it, and the library, loaded until it has finished.
#include "IndexWorker.h"

#include "ComPtr.h"
#include "Module.h"
#include "scanrep/core/IndexLookup.h"

namespace scanrep {

namespace {

struct WorkerJob {
    std::shared_ptr<KeyIndex> index;
    KeyIndex::Ticket ticket;
    std::string path;
    velkast::com::ComPtr<IUnknown> owner;
};

DWORD WINAPI BuildOnWorker(void* parameter)
{
    {
        const std::unique_ptr<WorkerJob> job(static_cast<WorkerJob*>(parameter));
        // Look-ups on the client's thread go on between the lines.
        BuildIndex(*job->index, job->ticket, job->path, [] { Sleep(0); });
    }
    // The last release of the owner may have let the library go; the
    // reference taken for this thread keeps it until the thread is out.
    FreeLibraryAndExitThread(velkast::com::ModuleInstance(), 0);
}

} // namespace

bool StartIndexWorker(std::shared_ptr<KeyIndex> index, KeyIndex::Ticket ticket, std::string path,
                      IUnknown* owner)
{
    HMODULE library = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&BuildOnWorker), &library))
        return false;
    auto job = std::make_unique<WorkerJob>(WorkerJob{std::move(index), ticket, std::move(path),
                                                     velkast::com::ComPtr<IUnknown>(owner)});
    HANDLE thread = CreateThread(nullptr, 0, BuildOnWorker, job.get(), 0, nullptr);
    if (!thread) {
        FreeLibrary(library);
        return false;
    }
    job.release(); // the thread owns it now
    CloseHandle(thread);
    return true;
}

} // namespace scanrep
