// Retrying calls that a busy out-of-process component rejected.
#include "BusyServerTimeout.h"

namespace cbuilder::win {

namespace {

// How long to wait before a rejected call is tried again.
constexpr DWORD retryAfterMilliseconds = 100;

} // namespace

// Installs itself as the calling thread's COM message filter and puts the former one back at the
// end. COM then asks it what to do whenever a called component refuses a call. Several on one
// thread must end in reverse order, as stack objects do.
BusyServerTimeout::BusyServerTimeout(DWORD milliseconds) : milliseconds_(milliseconds)
{
    CoRegisterMessageFilter(this, &previous_);
}

BusyServerTimeout::~BusyServerTimeout()
{
    IMessageFilter* ours = nullptr;
    CoRegisterMessageFilter(previous_, &ours);
    // Registration handed over a reference to the former filter, which is given back here.
    if (previous_)
        previous_->Release();
}

STDMETHODIMP BusyServerTimeout::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IMessageFilter) {
        *object = static_cast<IMessageFilter*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(DWORD) BusyServerTimeout::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO)
{
    return SERVERCALL_ISHANDLED;
}

STDMETHODIMP_(DWORD) BusyServerTimeout::RetryRejectedCall(HTASK, DWORD tickCount, DWORD rejectType)
{
    // With a limit of 5000, a busy answer after 4900 milliseconds is retried 100 later; from 5000
    // on, the -1 below cancels the call.
    if (rejectType == SERVERCALL_RETRYLATER && tickCount < milliseconds_)
        return retryAfterMilliseconds;
    return static_cast<DWORD>(-1);
}

STDMETHODIMP_(DWORD) BusyServerTimeout::MessagePending(HTASK, DWORD, DWORD)
{
    return PENDINGMSG_WAITDEFPROCESS;
}

} // namespace cbuilder::win
