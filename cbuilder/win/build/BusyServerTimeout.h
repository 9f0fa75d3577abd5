// While one lives, a call to an out-of-process component that answers that
// it is busy is tried again until the time-out has passed, then given up;
// the thread's former message filter comes back with its end.
#pragma once

#include <windows.h>
#include <objidl.h>

namespace cbuilder::win {

class BusyServerTimeout : public IMessageFilter {
public:
    explicit BusyServerTimeout(DWORD milliseconds);
    ~BusyServerTimeout();
    BusyServerTimeout(const BusyServerTimeout&) = delete;
    BusyServerTimeout& operator=(const BusyServerTimeout&) = delete;

    // It lives on its creator's stack; COM's references do not end it.
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD callType, HTASK caller, DWORD tickCount,
                                            LPINTERFACEINFO interfaceInfo) override;
    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK callee, DWORD tickCount, DWORD rejectType) override;
    STDMETHODIMP_(DWORD) MessagePending(HTASK callee, DWORD tickCount, DWORD pendingType) override;

private:
    DWORD milliseconds_;
    IMessageFilter* previous_ = nullptr;
};

} // namespace cbuilder::win
