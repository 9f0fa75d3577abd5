// An add-in that records the events sent to it: an object whose OnEvent is
// called by name, answering "0" or the answer set for an event. It can also
// lack OnEvent or fail each call, as a broken add-in does.
#pragma once

#include "ComPtr.h"
#include "LateBoundObject.h"
#include "Variant.h"

#include <oaidl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velkast::documents::testing {

struct RecordedEvent {
    long id = 0;
    bool byReference = false;  // eventId and the arguments came by reference
    VARTYPE types[3] = {};     // of the arguments, by reference read through
    std::wstring texts[3];     // the arguments as texts ("" for objects)
    IDispatch* objects[3] = {};  // the objects passed
    // The elements of an argument that is a one-dimensional array of objects.
    std::vector<IDispatch*> arrays[3];
    // References to every object above, so that a test can still ask them
    // after the event (objects made only for the event go with the record).
    std::vector<com::ComPtr<IDispatch>> held;
};

class RecordingAddIn final : public com::LateBoundObject {
public:
    std::vector<RecordedEvent> events;
    std::map<long, com::Variant> answers;
    // What the add-in does while it handles an event of that id, before it
    // answers (as an add-in fills a list it is handed).
    std::map<long, std::function<void(const RecordedEvent&)>> reactions;
    bool hasOnEvent = true;
    // A failure every call raises, with its description.
    HRESULT failure = S_OK;
    std::wstring failureText;

    // The events of one id, in order.
    std::vector<RecordedEvent> EventsWithId(long id) const;

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;
};

}
