// The collector's members by name: their dispatch ids in table order, the
// arguments converted as automation would, and an index error handed back
// as an exception of the call, which ends the caller's enumeration.
#include "clsEnumeratorObject.h"

#include "RuntimeError.h"
#include "Variant.h"

#include <climits>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace designpad::win {

namespace com = velkast::com;
namespace errors = velkast::errors;

namespace {

// An argument that automation cannot convert to the member's type.
struct ConversionFailure {
    // What VariantChangeType answered; Invoke passes on an overflow as such and turns the rest
    // into a type mismatch.
    HRESULT result;
    // Counted from the first argument, unlike the index that the caller of Invoke is told.
    UINT position;
};

// The arguments of one call, first to last.
class Arguments {
public:
    // Keeps a reference only, so the DISPPARAMS must outlive this object; Invoke builds one just
    // for the length of a call.
    explicit Arguments(const DISPPARAMS& parameters) : parameters_(parameters) {}

    UINT Count() const { return parameters_.cArgs; }
    std::wstring Text(UINT position) const { return Converted(position, VT_BSTR).text; }
    long Number(UINT position) const { return Converted(position, VT_I4).number; }

private:
    struct Value {
        std::wstring text;
        long number = 0;
    };

    // Automation passes the arguments last first.
    Value Converted(UINT position, VARTYPE type) const
    {
        // Of three arguments, position 0 is rgvarg[2] and position 2 is rgvarg[0]. The position
        // must be below cArgs, which Invoke ensures by comparing the count with the member's
        // before the call.
        VARIANT& argument = parameters_.rgvarg[parameters_.cArgs - 1 - position];
        // The conversion goes into a separate variant, so the caller's argument keeps its type and
        // value.
        VARIANT converted;
        VariantInit(&converted);
        const HRESULT hr = VariantChangeType(&converted, &argument, 0, type);
        if (FAILED(hr))
            throw ConversionFailure{hr, position};
        Value value;
        // The length is taken from the BSTR itself, so text with embedded zero characters arrives
        // whole.
        if (type == VT_BSTR)
            value.text.assign(V_BSTR(&converted), SysStringLen(V_BSTR(&converted)));
        else
            value.number = V_I4(&converted);
        VariantClear(&converted);
        return value;
    }

    const DISPPARAMS& parameters_;
};

struct Member {
    const wchar_t* name;
    // The exact number of arguments; Invoke refuses a call with more or fewer.
    UINT arguments;
    std::function<com::Variant(clsEnumerator&, const Arguments&)> call;
};

com::Variant True()
{
    return com::Variant(true);
}

// The parameter table as rows 1 to 3 by columns 0 to the column count.
com::Variant EventParamsArray(const clsEnumerator& enumerator)
{
    com::Variant answer;
    // Without parameter columns the answer is Null and not an array, so a caller has to test for
    // it before indexing.
    if (enumerator.ParamColumnCount() == 0) {
        V_VT(answer.Receive()) = VT_NULL;
        return answer;
    }
    // The first dimension has three elements from 1, the second one more than the column count
    // from 0. A count of 2 gives rows 1 to 3 by columns 0 to 2, nine strings.
    SAFEARRAYBOUND bounds[2] = {{3, 1}, {static_cast<ULONG>(enumerator.ParamColumnCount() + 1), 0}};
    SAFEARRAY* table = SafeArrayCreate(VT_BSTR, 2, bounds);
    if (!table)
        throw std::bad_alloc();
    for (LONG column = 0; column <= enumerator.ParamColumnCount(); ++column) {
        for (LONG row = 1; row <= 3; ++row) {
            // The collector's table is indexed by column first and has rows from 0, so row 1 of
            // the array comes from index 0.
            const std::wstring& text = enumerator.EventParams()[static_cast<size_t>(column)][static_cast<size_t>(row - 1)];
            LONG place[2] = {row, column};
            BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            // The array stores its own copy of the string, which is why the local one is freed in
            // each round.
            SafeArrayPutElement(table, place, value);
            SysFreeString(value);
        }
    }
    VARIANT* target = answer.Receive();
    V_VT(target) = VT_ARRAY | VT_BSTR;
    V_ARRAY(target) = table;
    return answer;
}

// The members in dispatch id order, from 1.
const std::vector<Member>& Members()
{
    // A member's place decides its dispatch id: EnumControls is 1, EnumProperties 2. Callers may
    // hold on to ids, so a new member belongs at the end; inserting one renumbers all that follow.
    // The argument count of a row must cover every position its function reads.
    static const std::vector<Member> members = {
        {L"EnumControls", 2, [](clsEnumerator& e, const Arguments& a) {
             return com::Variant(e.EnumControls(a.Text(0), a.Text(1)));
         }},
        {L"EnumProperties", 2, [](clsEnumerator& e, const Arguments& a) {
             return com::Variant(e.EnumProperties(a.Text(0), a.Text(1)));
         }},
        {L"EnumEvents", 3, [](clsEnumerator& e, const Arguments& a) {
             return com::Variant(e.EnumEvents(a.Text(0), a.Text(1), a.Number(2)));
         }},
        {L"EnumValuesForProperty", 2, [](clsEnumerator& e, const Arguments& a) {
             // Only the first argument is read and converted; the second must be there but may be
             // of any type.
             e.EnumValuesForProperty(a.Text(0));
             return True();
         }},
        {L"EnumClasses", 3, [](clsEnumerator& e, const Arguments& a) {
             e.EnumClasses(a.Text(0), a.Text(1), a.Number(2));
             return com::Variant();
         }},
        {L"EnumEventParams", 4, [](clsEnumerator& e, const Arguments& a) {
             return com::Variant(e.EnumEventParams(a.Number(0), a.Text(1), a.Number(2), a.Text(3)));
         }},
        {L"StartPropertyEnumeration", 1, [](clsEnumerator& e, const Arguments& a) {
             const long count = a.Number(0);
             // A count of 32768 would not fit the short, so it raises run-time error 6 before the
             // collector is touched.
             if (count > SHRT_MAX)
                 throw errors::RuntimeError(6, "Overflow");
             e.StartPropertyEnumeration(static_cast<short>(count));
             return com::Variant();
         }},
        {L"GetCount", 0, [](clsEnumerator& e, const Arguments&) { return com::Variant(e.GetCount()); }},
        {L"GetName", 1, [](clsEnumerator& e, const Arguments& a) { return com::Variant(e.GetName(a.Number(0))); }},
        {L"GetValue", 1, [](clsEnumerator& e, const Arguments& a) { return com::Variant(e.GetValue(a.Number(0))); }},
        {L"GetDispid", 1, [](clsEnumerator& e, const Arguments& a) { return com::Variant(e.GetDispid(a.Number(0))); }},
        {L"CountWithoutUnderscore", 0, [](clsEnumerator& e, const Arguments&) {
             return com::Variant(e.CountWithoutUnderscore());
         }},
        {L"FindByName", 1, [](clsEnumerator& e, const Arguments& a) { return com::Variant(e.FindByName(a.Text(0))); }},
        {L"PrepareEnumParams", 0, [](clsEnumerator& e, const Arguments&) {
             e.PrepareEnumParams();
             return com::Variant();
         }},
        {L"GetEventParams", 0, [](clsEnumerator& e, const Arguments&) { return EventParamsArray(e); }},
    };
    return members;
}

HRESULT Raise(EXCEPINFO* exception, const errors::RuntimeError& error)
{
    // The caller may pass no EXCEPINFO; it then learns of the exception from the return value
    // alone.
    if (exception) {
        *exception = EXCEPINFO{};
        exception->bstrSource = SysAllocString(L"clsEnumerator");
        const std::string description = error.Description();
        exception->bstrDescription = SysAllocString(std::wstring(description.begin(), description.end()).c_str());
        // Visual Basic's run-time errors travel as CTL_E_ codes of FACILITY_CONTROL.
        exception->scode = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, error.Number());
    }
    return DISP_E_EXCEPTION;
}

}

com::ComPtr<clsEnumeratorObject> clsEnumeratorObject::Create()
{
    return com::ComPtr<clsEnumeratorObject>(new clsEnumeratorObject());
}

// Looks up names[0] alone, since further names would be those of arguments. With more than one
// name the call fails even if the member was found, yet ids[0] then holds the member's id and the
// others DISPID_UNKNOWN.
STDMETHODIMP clsEnumeratorObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids)
        return E_POINTER;
    // Set before the search, because the final test reads ids[0] to see whether a name matched.
    for (UINT i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    if (count == 0 || !names[0])
        return DISP_E_UNKNOWNNAME;
    const std::vector<Member>& members = Members();
    for (size_t index = 0; index < members.size(); ++index) {
        // Names are matched as automation matches them, whatever their case.
        if (_wcsicmp(names[0], members[index].name) == 0)
            ids[0] = static_cast<DISPID>(index + 1);
    }
    // The members take no named arguments.
    return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

// Checks the id, the kind of call and the arguments before running the member, so a refused call
// leaves the collector unchanged. Exceptions of the member or of a conversion are turned into
// result codes here.
STDMETHODIMP clsEnumeratorObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                         VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    const std::vector<Member>& members = Members();
    if (id < 1 || static_cast<size_t>(id) > members.size())
        return DISP_E_MEMBERNOTFOUND;
    // Methods and property reads are treated alike; a call that only assigns a property finds no
    // member.
    if (!(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    static DISPPARAMS none{};
    // A missing parameter block counts as a call without arguments, which suits members such as
    // GetCount.
    const DISPPARAMS& given = parameters ? *parameters : none;
    const Member& member = members[static_cast<size_t>(id - 1)];
    if (given.cNamedArgs > 0)
        return DISP_E_NONAMEDARGS;
    if (given.cArgs != member.arguments)
        return DISP_E_BADPARAMCOUNT;
    try {
        const com::Variant answer = member.call(enumerator_, Arguments(given));
        // The member has already run by now, so a caller that ignores the answer still gets its
        // effect.
        if (!result)
            return S_OK;
        // The caller's variant may be uninitialised, and VariantCopy clears its target first, so
        // it has to be made empty.
        VariantInit(result);
        return VariantCopy(result, const_cast<VARIANT*>(&answer.Get()));
    } catch (const ConversionFailure& failure) {
        if (argumentError)
            *argumentError = given.cArgs - 1 - failure.position;
        return failure.result == DISP_E_OVERFLOW ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH;
    } catch (const errors::RuntimeError& error) {
        return Raise(exception, error);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}
