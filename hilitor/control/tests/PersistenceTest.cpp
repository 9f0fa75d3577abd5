// The editor's persisted properties survive a round trip through a property
// bag and through a stream, under their persisted names, and a new control
// starts from its defaults.
#include "HilitorFixture.h"

#include "MemoryPropertyBag.h"

using velkast::activex::MemoryPropertyBag;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

// One persisted property: a value to put, and the texts that reading it must give before and after
// the put.
struct PropertyCase {
    const wchar_t* name;
    Variant changed;
    std::wstring defaultText;
    std::wstring changedText;
};

// The three persistence tests share this table, so a property added here is checked for its
// default and for both round trips. Its changed value must differ from the default, or a value
// lost on the way would go unnoticed.
const std::vector<PropertyCase>& Cases()
{
    // Colours read back as unsigned decimal text: 0x008000 is 32768. ForeColor starts as
    // 0x80000008, whose top bit marks a system colour index rather than an RGB value, so its text
    // is 2147483656 and not a negative number.
    static const std::vector<PropertyCase> cases = {
        {L"CommentColor", Variant(0x010203), std::to_wstring(0x008000), std::to_wstring(0x010203)},
        {L"StringColor", Variant(0x040506), std::to_wstring(0x0000FF), std::to_wstring(0x040506)},
        {L"ReservedWordColor", Variant(0x070809), std::to_wstring(0x800000), std::to_wstring(0x070809)},
        {L"SelectionForeColor", Variant(0x0A0B0C), std::to_wstring(0xFFFFFF), std::to_wstring(0x0A0B0C)},
        {L"SelectionBackColor", Variant(0x0D0E0F), std::to_wstring(0x800000), std::to_wstring(0x0D0E0F)},
        {L"BookmarkColor", Variant(0x101112), std::to_wstring(0xFF8000), std::to_wstring(0x101112)},
        {L"LeftMargin", Variant(30), L"16", L"30"},
        {L"SyntaxColoring", Variant(false), L"True", L"False"},
        {L"ChangeWords", Variant(false), L"True", L"False"},
        {L"SyntaxMatchCase", Variant(true), L"False", L"True"},
        {L"MultiCommentStart", Variant(L"(*"), L"/*", L"(*"},
        {L"MultiCommentEnd", Variant(L"*)"), L"*/", L"*)"},
        {L"SingleLineComment", Variant(L"'"), L"//", L"'"},
        {L"CreateBackup", Variant(true), L"False", L"True"},
        {L"FreezeUpdate", Variant(true), L"False", L"True"},
        {L"LeftMarginColor", Variant(0x131415), std::to_wstring(0xC0C0C0), std::to_wstring(0x131415)},
        {L"ForeColor", Variant(0x161718), std::to_wstring(0x80000008), std::to_wstring(0x161718)},
    };
    return cases;
}

// Puts go by name through IDispatch, as a host's would, and a refused put is reported with the
// property's name without stopping the others.
void ChangeAll(IDispatch* editor)
{
    for (const PropertyCase& property : Cases())
        EXPECT_EQ(DispatchDriver(editor).Put(property.name, property.changed), S_OK) << property.name;
}

void ExpectChanged(IDispatch* editor)
{
    for (const PropertyCase& property : Cases())
        EXPECT_EQ(GetText(editor, property.name), property.changedText) << property.name;
}

} // namespace

TEST_F(HilitorTest, ANewControlHasItsDefaultsAndIsNotModified)
{
    auto site = ActiveEditor();
    for (const PropertyCase& property : Cases())
        EXPECT_EQ(GetText(site->Dispatch(), property.name), property.defaultText) << property.name;
    ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(ComPtr<IOleObject>(site->Object()).As(persist), S_OK);
    ComPtr<IStream> stream;
    // TRUE makes the stream free its memory when the last reference goes.
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
    // TRUE also asks the control to clear its modified flag, which gives the next check a known
    // starting point.
    ASSERT_EQ(persist->Save(stream.Get(), TRUE), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    // A host's put of Dirty marks the persisted state modified.
    ASSERT_EQ(DispatchDriver(site->Dispatch()).Put(L"Dirty", Variant(false)), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    site->Close();
}

TEST_F(HilitorTest, PropertiesRoundTripThroughAPropertyBag)
{
    auto bag = MemoryPropertyBag::Create();
    {
        // The first editor is closed and released before the second is made, so the bag is the one
        // way the values can reach it.
        auto site = ActiveEditor();
        ChangeAll(site->Dispatch());
        ASSERT_EQ(site->SaveState(*bag.Get()), S_OK);
        site->Close();
    }
    const auto& values = bag->Values();
    // The stored name is spelled differently from the property's own name. Saved states hold this
    // spelling, so changing it would make them lose their comment token on loading.
    EXPECT_TRUE(values.count(L"SingleLineCommnt"));
    EXPECT_FALSE(values.count(L"SingleLineComment"));
    EXPECT_TRUE(values.count(L"LeftMarginColor"));

    // ActiveEditor is not used because it creates an editor without saved state, and here the bag
    // has to be given at creation, before activation.
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    ASSERT_EQ(site->CreateControl(hilitorProgId, *bag.Get()), S_OK);
    ASSERT_EQ(site->Activate(host_, editorRect), S_OK);
    ExpectChanged(site->Dispatch());
    // Persisted properties are separate from the text: loading changed values does not make the
    // document modified.
    EXPECT_EQ(GetText(site->Dispatch(), L"Dirty"), L"False");
    site->Close();
}

TEST_F(HilitorTest, PropertiesRoundTripThroughAStream)
{
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
    {
        auto site = ActiveEditor();
        ChangeAll(site->Dispatch());
        // Saving leaves the stream positioned after the data just written.
        ASSERT_EQ(site->SaveState(*stream.Get()), S_OK);
        site->Close();
    }
    const LARGE_INTEGER start = {};
    // Back to the beginning, or the new control would read from the end and find nothing.
    ASSERT_EQ(stream->Seek(start, STREAM_SEEK_SET, nullptr), S_OK);
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    // The stream takes the place of the bag here, and the same table of expected texts is checked
    // after activation.
    ASSERT_EQ(site->CreateControl(hilitorProgId, *stream.Get()), S_OK);
    ASSERT_EQ(site->Activate(host_, editorRect), S_OK);
    ExpectChanged(site->Dispatch());
    site->Close();
}
