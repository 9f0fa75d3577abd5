// The form bag's COM face for hosted controls, and the storing and loading
// of a control's own state in its block.
#include "FormBagObject.h"

#include "Bstr.h"
#include "FontObjects.h"
#include "StreamBytes.h"
#include "ValueVariant.h"

#include <olectl.h>

#include <new>

using velkast::com::AnsiFromWide;
using velkast::com::ComPtr;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;

namespace designpad::win {

namespace {

// Saving and loading find the stream blob by this one name, so changing it leaves the blobs in
// forms already saved unfound.
constexpr const char* kStreamStateName = "Props";

// An invalid argument keeps its own code, E_INVALIDARG; every other result but ok becomes E_FAIL.
HRESULT HresultOfRead(Result result)
{
    return result == Result::ok ? S_OK : result == Result::invalidArgument ? E_INVALIDARG : E_FAIL;
}

// How a control keeps its state, in the order of preference of the file.
enum class Persistence { propertyBag, stream, memory, none };

// Probes in the order of the enumeration, so a control that offers both a property bag and a
// stream is kept as property lines. The answer only picks the route; the save and load helpers
// query again for the typed interface.
Persistence PersistenceOf(IUnknown* control)
{
    ComPtr<IUnknown> persist;
    if (SUCCEEDED(control->QueryInterface(IID_IPersistPropertyBag, persist.ReceiveVoid())))
        return Persistence::propertyBag;
    if (SUCCEEDED(control->QueryInterface(IID_IPersistStreamInit, persist.ReceiveVoid())))
        return Persistence::stream;
    if (SUCCEEDED(control->QueryInterface(IID_IPersistMemory, persist.ReceiveVoid())))
        return Persistence::memory;
    return Persistence::none;
}

bool WriteStreamState(QPropertyBag& bag, IUnknown* control)
{
    ComPtr<IPersistStreamInit> persist;
    if (FAILED(control->QueryInterface(IID_IPersistStreamInit, persist.ReceiveVoid())))
        return false;
    ComPtr<IStream> stream = NewMemoryStream();
    // FALSE asks the control to leave its dirty flag as it is.
    if (!stream || FAILED(persist->Save(stream.Get(), FALSE)))
        return false;
    std::optional<Bytes> bytes = BytesOfStream(stream.Get());
    return bytes && bag.WriteBlob(kStreamStateName, *bytes);
}

bool LoadStreamState(QPropertyBag& bag, IUnknown* control)
{
    const int index = bag.FindEntry(kStreamStateName);
    ComPtr<IPersistStreamInit> persist;
    // A negative index means the block has no such entry. It must be ruled out before the cast
    // below, which would turn it into a huge subscript.
    if (index < 0 || FAILED(control->QueryInterface(IID_IPersistStreamInit, persist.ReceiveVoid())))
        return false;
    // The entry holds a reference to the blob, not its bytes, so the bag has to resolve it.
    // Without a blob the stream stays null and the load answers false.
    std::optional<Bytes> blob = bag.BlobOfReference(bag.Entries()[static_cast<std::size_t>(index)].value);
    ComPtr<IStream> stream = blob ? StreamOverBytes(*blob) : ComPtr<IStream>();
    return stream && SUCCEEDED(persist->Load(stream.Get()));
}

// The control calls back into FormBagObject::Write for the properties it saves. The wrapper holds
// a plain reference to the bag, so the bag must outlive every reference a control keeps to the
// wrapper.
bool SaveThroughBag(QPropertyBag& bag, IUnknown* control)
{
    ComPtr<IPersistPropertyBag> persist;
    ComPtr<FormBagObject> object = FormBagObject::Make(bag);
    return object && SUCCEEDED(control->QueryInterface(IID_IPersistPropertyBag, persist.ReceiveVoid()))
        && SUCCEEDED(persist->Save(object.Get(), FALSE, FALSE));
}

bool LoadThroughBag(QPropertyBag& bag, IUnknown* control)
{
    ComPtr<IPersistPropertyBag> persist;
    ComPtr<FormBagObject> object = FormBagObject::Make(bag);
    // The wrapper is passed twice, as the bag to read from and as the error log.
    return object && SUCCEEDED(control->QueryInterface(IID_IPersistPropertyBag, persist.ReceiveVoid()))
        && SUCCEEDED(persist->Load(object.Get(), object.Get()));
}

} // namespace

ComPtr<FormBagObject> FormBagObject::Make(QPropertyBag& bag)
{
    // When memory runs out this gives a null pointer, which the callers test before use.
    return ComPtr<FormBagObject>(new (std::nothrow) FormBagObject(bag));
}

STDMETHODIMP FormBagObject::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // Both bases derive from IUnknown, so one has to be chosen for it. Always giving the
    // IPropertyBag side keeps the object's COM identity the same for each query.
    if (riid == IID_IUnknown || riid == IID_IPropertyBag)
        *object = static_cast<IPropertyBag*>(this);
    else if (riid == IID_IErrorLog)
        *object = static_cast<IErrorLog*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP FormBagObject::Write(LPCOLESTR name, VARIANT* value)
{
    if (!name || !value)
        return E_POINTER;
    const std::string ansiName = AnsiFromWide(name);
    // Both pointer types share the variant's storage and IDispatch derives from IUnknown, so
    // V_UNKNOWN reads either. A null object writes nothing and still counts as success.
    if (V_VT(value) == VT_DISPATCH || V_VT(value) == VT_UNKNOWN)
        return V_UNKNOWN(value) ? WriteObject(ansiName, V_UNKNOWN(value)) : S_OK;
    VARIANT text;
    VariantInit(&text);
    // All other types go into the form as text: a VT_I4 of 12 is written as "12". A value with no
    // string form fails before the bag is touched.
    if (FAILED(VariantChangeType(&text, value, 0, VT_BSTR)))
        return E_FAIL;
    bag_.WriteValue(ansiName, velkast::com::AnsiFromBstr(V_BSTR(&text)));
    VariantClear(&text);
    return S_OK;
}

// Tries picture, font and self-saving object in that order and stops at the first that fits. An
// object that fits none leaves nothing in the bag, yet the answer is S_OK.
HRESULT FormBagObject::WriteObject(const std::string& name, IUnknown* object)
{
    if (std::optional<Picture> picture = SavedPicture(object)) {
        bag_.WriteBlob(name, picture->stream);
        return S_OK;
    }
    ComPtr<IDispatch> dispatch;
    if (SUCCEEDED(object->QueryInterface(IID_IDispatch, dispatch.ReceiveVoid())))
        if (std::optional<FontDescription> font = DescribeFont(dispatch.Get())) {
            bag_.WriteFont(name, *font);
            return S_OK;
        }
    ComPtr<IPersistPropertyBag> persist;
    if (SUCCEEDED(object->QueryInterface(IID_IPersistPropertyBag, persist.ReceiveVoid()))) {
        // Save comes back into Write on this same object, so the block has to be open before it
        // and closed after it for the object's lines to land inside.
        bag_.OpenNestedObject(name);
        persist->Save(this, TRUE, TRUE);
        bag_.CloseNestedObject(name);
    }
    return S_OK;
}

STDMETHODIMP FormBagObject::Read(LPCOLESTR name, VARIANT* value, IErrorLog*)
{
    if (!name || !value)
        return E_POINTER;
    const std::string ansiName = AnsiFromWide(name);
    // The caller names the type it wants in the variant itself, so it is noted before the variant
    // is overwritten.
    const VARTYPE wanted = V_VT(value);
    if (wanted == VT_UNKNOWN || wanted == VT_DISPATCH) {
        // A nested block is loaded into the object the caller already put in the variant;
        // otherwise ReadObject replaces the variant's pointer.
        if (bag_.IsNestedObject(ansiName))
            return ReadNested(ansiName, V_UNKNOWN(value));
        return ReadObject(ansiName, *value);
    }
    Value read;
    const Result result = bag_.Read(ansiName, wanted == VT_BSTR ? ReadAs::text : ReadAs::anything, read);
    if (result != Result::ok)
        return HresultOfRead(result);
    const Variant variant = VariantOfValue(read);
    Variant converted;
    // Only text is converted: "12" wanted as VT_I4 becomes the number 12. VT_EMPTY names no type,
    // so the value goes out as it was read.
    if (!read.IsText() || wanted == VT_EMPTY || wanted == VT_BSTR)
        converted = variant;
    else if (FAILED(VariantChangeType(converted.Receive(), const_cast<VARIANT*>(&variant.Get()), 0, wanted)))
        return E_FAIL;
    VariantClear(value);
    return VariantCopy(value, const_cast<VARIANT*>(&converted.Get()));
}

HRESULT FormBagObject::ReadObject(const std::string& name, VARIANT& value)
{
    Value read;
    const Result result = bag_.Read(name, ReadAs::object, read);
    if (result != Result::ok)
        return HresultOfRead(result);
    Variant object = VariantOfValue(read);
    if (V_VT(&object.Get()) != VT_DISPATCH || !V_DISPATCH(&object.Get()))
        return E_INVALIDARG;
    // VariantClear resets the type to VT_EMPTY, so the wanted type is kept aside and put back. The
    // failures above return before this point and leave the caller's variant untouched.
    const VARTYPE wanted = V_VT(&value);
    VariantClear(&value);
    V_VT(&value) = wanted;
    // The query writes straight into the variant and adds a reference, which now belongs to the
    // caller.
    return V_DISPATCH(&object.Get())->QueryInterface(
        wanted == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, reinterpret_cast<void**>(&V_UNKNOWN(&value)));
}

HRESULT FormBagObject::ReadNested(const std::string& name, IUnknown* object)
{
    ComPtr<IPersistPropertyBag> persist;
    if (!object || FAILED(object->QueryInterface(IID_IPersistPropertyBag, persist.ReceiveVoid())))
        return E_INVALIDARG;
    // The object loads itself through Read on this wrapper, so its lookups go through bag_ and not
    // through the bag handed to the callback.
    const Result result = bag_.ReadNestedObject(name, [&](QPropertyBag&) {
        persist->Load(this, nullptr);
        return Result::ok;
    });
    return HresultOfRead(result);
}

bool WriteControlState(QPropertyBag& bag, IUnknown* control)
{
    // The clipboard keeps only a stream, whatever else the control offers.
    const Persistence way = !control ? Persistence::none
        : bag.IsMemoryMode()         ? Persistence::stream
                                     : PersistenceOf(control);
    if (way == Persistence::propertyBag)
        return SaveThroughBag(bag, control);
    if (way == Persistence::stream)
        return WriteStreamState(bag, control);
    return way == Persistence::memory; // such a control keeps nothing in the form
}

// The route is worked out afresh, not read from the block, so this choice must stay in step with
// WriteControlState. Otherwise a control would look for property lines where a stream blob was
// written.
bool LoadControlState(QPropertyBag& bag, IUnknown* control)
{
    const Persistence way = !control ? Persistence::none
        : bag.IsMemoryMode()         ? Persistence::stream
                                     : PersistenceOf(control);
    if (way == Persistence::propertyBag)
        return LoadThroughBag(bag, control);
    if (way == Persistence::stream)
        return LoadStreamState(bag, control);
    return way == Persistence::memory;
}

} // namespace designpad::win
