/*
 * Asks an object for its connection point container and then for the point of one event interface;
 * a failure leaves the returned pointer null.
 */
#include "EventConnection.h"

namespace classlib_test {

velkast::com::ComPtr<IConnectionPoint> EventConnectionPoint(IUnknown* object, REFIID events)
{
    velkast::com::ComPtr<IConnectionPointContainer> container;
    velkast::com::ComPtr<IConnectionPoint> point;
    if (SUCCEEDED(object->QueryInterface(IID_IConnectionPointContainer, container.ReceiveVoid())))
        container->FindConnectionPoint(events, point.Receive());
    return point;
}

} // namespace classlib_test
