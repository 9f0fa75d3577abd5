// The builder's answers to the form designer: the designer properties
// (events 32, 34, 35, 137, 138) over the project's resource script, the
// fixture data/menus of the form code generation, sent late-bound as the IDE
// sends them, with stand-ins of the designer's objects that record the calls.
#include "AddinFixture.h"

#include "FileTimes.h"
#include "NamedDispatch.h"
#include "SafeArray.h"
#include "VariantText.h"

#include <gtest/gtest.h>

namespace cbuilder::addin::testing {
namespace {

using Calls = std::vector<std::wstring>;

// A property set, the menu bar and the value list in one: every call is
// recorded; GetClass, GetPropertyValue and menuID answer from the fields.
class RecordingDesignerObject : public velkast::testing::NamedDispatch {
public:
    // InvokeMember gets its index back as one of these names through MemberName, so the names it
    // compares there have to be spelled as they are in this list.
    RecordingDesignerObject()
        : NamedDispatch({L"GetClass", L"GetPropertyValue", L"SetPropertyValue", L"AddUserProperty", L"AddUserEvent",
                         L"SortProperties", L"SortEvents", L"menuID", L"RemoveMenu", L"AddItem"})
    {
    }

    // What GetClass answers. A form is the default; the button test sets its own text before it
    // sends event 32, because the class is read while the event runs.
    std::wstring classText = L"Form";
    // Both menuID and GetPropertyValue answer from this one value, but only a menuID call with an
    // argument changes it. SetPropertyValue is recorded and leaves it alone.
    std::wstring menuValue;
    Calls calls;

protected:
    // Works in a fixed order: store a new menu value, record the call, then answer. Each call is
    // therefore in the list even when the caller wants no result.
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override
    {
        const std::wstring name = MemberName(index);
        // One argument means the property is being written. A read comes without arguments and
        // must not touch the stored value.
        if (name == L"menuID" && parameters.cArgs == 1)
            menuValue = velkast::testing::TextOf(parameters.rgvarg[0]);
        calls.push_back(CallText(MemberName(index), parameters));
        if (!result)
            return S_OK;
        // Members without a field of their own answer an empty string, so a caller that asks for a
        // result gets a BSTR in each case.
        const std::wstring answer = name == L"GetClass" ? classText
                                    : name == L"menuID" || name == L"GetPropertyValue" ? menuValue
                                                                                        : L"";
        V_VT(result) = VT_BSTR;
        // The string belongs to the caller from here on, which frees it together with the variant.
        V_BSTR(result) = SysAllocString(answer.c_str());
        return S_OK;
    }
};

// A Boolean answer: the designer must lay out and repaint the form.
bool Repaint(const Variant& answer)
{
    EXPECT_EQ(answer.Type(), VT_BOOL);
    // EXPECT_EQ reports a wrong type but lets the function go on, so the type is tested again
    // before the Boolean is read. An answer of another type counts as "no repaint".
    return answer.Type() == VT_BOOL && V_BOOL(&answer.Get()) != VARIANT_FALSE;
}

// The selection array of event 137: the surface, the menu bar, the changed object.
Variant Selection(IDispatch* surface, IDispatch* menuBar, IDispatch* changed)
{
    velkast::com::SafeArray array(VT_DISPATCH, 3);
    IDispatch* objects[] = {surface, menuBar, changed};
    // Storing an object in the array adds a reference to it. A null entry is stored as null, which
    // is how the tests leave a place of the selection empty.
    for (LONG index = 0; index < 3; ++index)
        SafeArrayPutElement(array.Get(), &index, objects[index]);
    Variant selection;
    VARIANT* raw = selection.Receive();
    V_VT(raw) = VT_ARRAY | VT_DISPATCH;
    // Detach gives the array up to the variant, which destroys it from now on; with two owners it
    // would be destroyed twice.
    V_ARRAY(raw) = array.Detach();
    return selection;
}

class BuilderDesignerEvents : public AddinTest {
protected:
    void SetUp() override
    {
        AddinTest::SetUp();
        for (const char* name : {"resource.rc", "resource.h", "app.ico"})
            WriteFile(Path(name), ReadFile(std::string(DESIGNER_TEST_DATA) + "\\menus\\" + name));
        // The compiled script is the newer: nothing is compiled.
        WriteFile(Path("resource.res"), "");
        // The two times are set explicitly, since files written one right after the other could
        // carry the same time and neither would be the newer.
        EXPECT_TRUE(velkast::testing::SetLastWriteTime(Path("resource.rc"), -2));
        EXPECT_TRUE(velkast::testing::SetLastWriteTime(Path("resource.res"), -1));
        AddFile("resource.rc", 4);
        // Connecting comes last, so the script, its compiled file and the project entry are in
        // place when the add-in starts.
        Connect();
    }

    // Event 35 delivers the values by calling AddItem on the object passed as its second argument,
    // so the recorded calls are the result and the event's own answer is dropped.
    Calls ListOf(const wchar_t* property)
    {
        RecordingDesignerObject list;
        Event(35, Variant(property), Variant(static_cast<IDispatch*>(&list)), Variant(static_cast<IDispatch*>(nullptr)));
        return list.calls;
    }
};

TEST_F(BuilderDesignerEvents, PropertyTypesAndValueListsComeFromTheTableAndTheScript)
{
    EXPECT_EQ(Event(34, Variant(L"BorderStyle")).Type(), VT_I2);
    EXPECT_EQ(Text(Event(34, Variant(L"BorderStyle"))), L"518");
    EXPECT_EQ(Text(Event(34, Variant(L"TabIndex"))), L"2");
    EXPECT_EQ(Text(Event(34, Variant(L"Caption"))), L"8");

    // Asked for before event 20 has been sent, so this list has to come out without the resource
    // script having been read.
    EXPECT_EQ(ListOf(L"BorderStyle"), (Calls{L"AddItem|None", L"AddItem|FixedSingle", L"AddItem|Sizeable",
                                             L"AddItem|FixedDialog", L"AddItem|FixedToolwindow",
                                             L"AddItem|SizeableToolwindow"}));
    // The model is read before a form opens.
    Event(20, Variant(static_cast<IDispatch*>(nullptr)));
    // Menus and icons come from the same script but in separate lists. Each entry is the number
    // and the name of the resource, after a leading entry for no choice.
    EXPECT_EQ(ListOf(L"Menu"), (Calls{L"AddItem|<none>", L"AddItem|128 - IDR_MAIN", L"AddItem|129 - IDR_EDIT"}));
    EXPECT_EQ(ListOf(L"Icon"), (Calls{L"AddItem|<none>", L"AddItem|101 - IDI_APP"}));
    // The classes of the project's headers, in the order of the project.
    WriteFile(Path("Widgets.h"), "class CWidget : public VelkBaseCtrl\r\n{\r\npublic:\r\n\tvoid Draw();\r\n};\r\n"
                                 "class CGadget : public VelkBaseCtrl\r\n{\r\npublic:\r\n\tvoid Draw();\r\n};\r\n");
    AddFile("Widgets.h", 2);
    // The project's classes stand between two fixed entries. The header was added after Connect,
    // so the list must follow the project as it is at the time of the request.
    EXPECT_EQ(ListOf(L"(ControlClass)"), (Calls{L"AddItem|<default>", L"AddItem|CWidget", L"AddItem|CGadget",
                                                L"AddItem|<select other>"}));
}

TEST_F(BuilderDesignerEvents, MenuBuildsTheDesignersBarAndAnUnchangedValueLeavesIt)
{
    RecordingDesignerObject bar;
    const Variant selection = Selection(nullptr, &bar, nullptr);
    EXPECT_TRUE(Repaint(Event(137, selection, Variant(L"Menu"), Variant(L"128 - IDR_MAIN"))));
    // The first argument of AddItem is the parent's number and the third the item's own, counted
    // in order of insertion. &File is 1 and its items name 1 as parent; the separator takes number
    // 4 as well; &About names 6, the number of &Help. Parent 0 is the bar itself.
    EXPECT_EQ(bar.calls, (Calls{L"menuID", L"menuID|128 - IDR_MAIN", L"RemoveMenu", L"AddItem|0|&File|1|0",
                                L"AddItem|1|&Open file|2|0", L"AddItem|1|&Remember|3|1", L"AddItem|1|-|4|0",
                                L"AddItem|1|E&xit|5|2", L"AddItem|0|&Help|6|0", L"AddItem|6|&About|7|0"}));
    bar.calls.clear();
    // The bar still holds the value written by the first event, so the builder reads it, finds no
    // difference and neither rebuilds nor asks for a repaint.
    EXPECT_FALSE(Repaint(Event(137, selection, Variant(L"Menu"), Variant(L"128 - IDR_MAIN"))));
    EXPECT_EQ(bar.calls, Calls{L"menuID"});
}

TEST_F(BuilderDesignerEvents, AFormsValuesAreAppliedAfterItIsLoaded)
{
    RecordingDesignerObject surface, properties, bar;
    // Event 138 carries no property value. The menu has to be read from the form's property set,
    // which answers with this text.
    properties.menuValue = L"129 - IDR_EDIT";
    // The surface hands out the form's property set.
    struct Surface : velkast::testing::NamedDispatch {
        explicit Surface(IDispatch* properties) : NamedDispatch({L"Properties"}), properties_(properties) {}
        HRESULT InvokeMember(std::size_t, DISPPARAMS&, VARIANT* result) override
        {
            // The caller releases the object it receives, so the reference handed out has to be
            // added first.
            properties_->AddRef();
            V_VT(result) = VT_DISPATCH;
            V_DISPATCH(result) = properties_;
            return S_OK;
        }
        // Not counted: the property set is declared before the surface in the test and so outlives
        // it.
        IDispatch* properties_;
    } form(&properties);
    // The bar starts with an empty menu value, which differs from the form's "129 - IDR_EDIT";
    // hence the rebuild and the answer to repaint.
    EXPECT_TRUE(Repaint(Event(138, Selection(&form, &bar, nullptr))));
    EXPECT_EQ(bar.calls, (Calls{L"menuID", L"menuID|129 - IDR_EDIT", L"RemoveMenu", L"AddItem|0|Cu&t|1|0"}));
}

TEST_F(BuilderDesignerEvents, ANewButtonGetsItsDesignerPropertiesAndEvents)
{
    RecordingDesignerObject button;
    button.classText = L"Control!Button";
    Event(32, Variant(0x1000L), Variant(static_cast<IDispatch*>(&button)));
    // The whole sequence is compared. The class is asked for first, properties and events are
    // added next, and both sorts come after the last addition.
    EXPECT_EQ(button.calls,
              (Calls{L"GetClass", L"AddUserProperty|Visible|-1 - True", L"AddUserProperty|Tag|",
                     L"AddUserProperty|(ControlClass)|<default>", L"AddUserProperty|TabStop|-1 - True",
                     L"AddUserProperty|TabIndex|0", L"AddUserProperty|Default|0 - False",
                     L"AddUserProperty|Cancel|0 - False", L"AddUserEvent|GotFocus|", L"AddUserEvent|LostFocus|",
                     L"AddUserEvent|MouseOut|", L"SortProperties", L"SortEvents"}));
}

} // namespace
} // namespace cbuilder::addin::testing
