// The recording add-in of the documents' tests.
#include "RecordingAddIn.h"

#include "VariantText.h"

namespace velkast::documents::testing {

namespace {

// Offers a single late-bound method, OnEvent, and keeps a record of each well-formed call for the
// test to read. GetIDsOfNames gives out its id, and Invoke takes the four arguments apart, reading
// references through and holding the objects passed. The record is stored before the reaction runs
// and before a failure or an answer is returned, so failing calls are recorded too.
constexpr DISPID kOnEvent = 1;

const VARIANT& ReadThrough(const VARIANT& value)
{
    // Follows one level, and only for a reference to a VARIANT; a reference of another type is
    // returned unchanged with VT_BYREF still set.
    return V_VT(&value) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&value) : value;
}

std::vector<IDispatch*> ObjectsOfArray(const VARIANT& value)
{
    std::vector<IDispatch*> objects;
    if (V_VT(&value) != (VT_ARRAY | VT_DISPATCH) || SafeArrayGetDim(V_ARRAY(&value)) != 1)
        return objects;
    // The starting bounds describe an empty array, so the loop does not run if the real bounds
    // cannot be read.
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(V_ARRAY(&value), 1, &lower);
    SafeArrayGetUBound(V_ARRAY(&value), 1, &upper);
    for (LONG index = lower; index <= upper; ++index) {
        IDispatch* object = nullptr;
        SafeArrayGetElement(V_ARRAY(&value), &index, &object);
        objects.push_back(object);
        // SafeArrayGetElement added a reference, which is given back here. The pointers returned
        // are borrowed from the array, so Invoke takes references of its own in held.
        if (object)
            object->Release();
    }
    return objects;
}

}

std::vector<RecordedEvent> RecordingAddIn::EventsWithId(long id) const
{
    std::vector<RecordedEvent> found;
    for (const RecordedEvent& event : events) {
        if (event.id == id)
            found.push_back(event);
    }
    return found;
}

STDMETHODIMP RecordingAddIn::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // With hasOnEvent off, the lookup fails just as for an unknown name.
    if (count != 1 || !hasOnEvent || _wcsicmp(names[0], L"OnEvent") != 0) {
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    ids[0] = kOnEvent;
    return S_OK;
}

STDMETHODIMP RecordingAddIn::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                    EXCEPINFO* exception, UINT*)
{
    if (id != kOnEvent)
        return DISP_E_MEMBERNOTFOUND;
    if (parameters->cArgs != 4)
        return DISP_E_BADPARAMCOUNT;
    // DISPPARAMS holds the arguments last first.
    const VARIANT& eventId = parameters->rgvarg[3];
    RecordedEvent event;
    event.byReference = (V_VT(&eventId) & VT_BYREF) != 0;
    VARIANT number;
    VariantInit(&number);
    // Accepts an id of another numeric type or passed by reference, and brings it to a long.
    VariantChangeType(&number, const_cast<VARIANT*>(&eventId), 0, VT_I4);
    event.id = V_I4(&number);
    for (int i = 0; i < 3; ++i) {
        // Undoes the reversed order: i = 0 reads rgvarg[2], and i = 2 reads rgvarg[0].
        const VARIANT& argument = ReadThrough(parameters->rgvarg[2 - i]);
        event.types[i] = V_VT(&argument);
        event.texts[i] = V_VT(&argument) == VT_DISPATCH || (V_VT(&argument) & VT_ARRAY) ? std::wstring()
                                                                                        : velkast::testing::TextOf(argument);
        event.objects[i] = V_VT(&argument) == VT_DISPATCH ? V_DISPATCH(&argument) : nullptr;
        event.arrays[i] = ObjectsOfArray(argument);
        if (event.objects[i])
            event.held.emplace_back(event.objects[i]);
        for (IDispatch* element : event.arrays[i])
            event.held.emplace_back(element);
    }
    events.push_back(event);
    if (const auto reaction = reactions.find(event.id); reaction != reactions.end())
        reaction->second(event);
    if (FAILED(failure)) {
        if (exception) {
            *exception = {};
            exception->scode = failure;
            exception->bstrDescription = SysAllocString(failureText.c_str());
        }
        // This code tells the caller that the actual failure is in the EXCEPINFO.
        return DISP_E_EXCEPTION;
    }
    if (result) {
        const auto answer = answers.find(event.id);
        // The temporary "0" lives until the end of the full expression, so it is still valid while
        // VariantCopy reads it.
        VariantCopy(result, answer == answers.end() ? const_cast<VARIANT*>(&com::Variant(L"0").Get())
                                                    : const_cast<VARIANT*>(&answer->second.Get()));
    }
    return S_OK;
}

}
