// The probe's properties, with its stock ones, survive a round trip through
// a property bag and through a stream; a new control has its defaults; a
// damaged stream is refused without harm.
#include "ProbeFixture.h"

#include "MemoryPropertyBag.h"

using velkast::activex::MemoryPropertyBag;
using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

// The values are kept as text, so that a single comparison covers every property whatever its
// type.
struct ProbeValues {
    std::wstring caption, counter, flag, foreColor, fontName, fontSize, fontBold;
    bool operator==(const ProbeValues&) const = default;
};

// Failed gets are not reported here; they show up as unexpected text when the caller compares the
// values.
ProbeValues Read(IDispatch* object)
{
    DispatchDriver probe(object);
    Variant caption, counter, flag, foreColor, font;
    probe.Get(L"Caption", caption);
    probe.Get(L"Counter", counter);
    probe.Get(L"Flag", flag);
    probe.Get(L"ForeColor", foreColor);
    probe.Get(L"Font", font);
    Variant fontName, fontSize, fontBold;
    // The union member may be read as an object only when the type says that it holds one.
    // Otherwise the three font values stay empty variants.
    if (font.Type() == VT_DISPATCH) {
        DispatchDriver fontObject(V_DISPATCH(&font.Get()));
        fontObject.Get(L"Name", fontName);
        fontObject.Get(L"Size", fontSize);
        fontObject.Get(L"Bold", fontBold);
    }
    return {TextOf(caption.Get()), TextOf(counter.Get()), TextOf(flag.Get()), TextOf(foreColor.Get()),
            TextOf(fontName.Get()), TextOf(fontSize.Get()), TextOf(fontBold.Get())};
}

// Changes every persisted property and answers the values the control then has
// (a font's name and size as the system realised them).
ProbeValues Change(IDispatch* object)
{
    DispatchDriver probe(object);
    EXPECT_EQ(probe.Put(L"Caption", Variant(L"Saved text")), S_OK);
    EXPECT_EQ(probe.Put(L"Counter", Variant(-3)), S_OK);
    EXPECT_EQ(probe.Put(L"Flag", Variant(false)), S_OK);
    EXPECT_EQ(probe.Put(L"ForeColor", Variant(0x00123456)), S_OK);
    Variant font;
    EXPECT_EQ(probe.Get(L"Font", font), S_OK);
    DispatchDriver fontObject(V_DISPATCH(&font.Get()));
    // Size and Bold are set on the font object that the control handed out, and Font itself is
    // never put back. Read fetches the font again, so a bold answer shows that the change reached
    // the control.
    EXPECT_EQ(fontObject.Put(L"Size", Variant(18)), S_OK);
    EXPECT_EQ(fontObject.Put(L"Bold", Variant(true)), S_OK);
    ProbeValues changed = Read(object);
    EXPECT_EQ(changed.caption, L"Saved text");
    EXPECT_EQ(changed.counter, L"-3");
    EXPECT_EQ(changed.flag, L"False");
    // The colour is compared as decimal text: 0x00123456 reads as 1193046.
    EXPECT_EQ(changed.foreColor, std::to_wstring(0x00123456));
    EXPECT_EQ(changed.fontBold, L"True");
    return changed;
}

} // namespace

TEST_F(ProbeTest, ANewControlHasItsDefaults)
{
    auto site = ActiveProbe();
    const ProbeValues values = Read(site->Dispatch());
    EXPECT_EQ(values.caption, L"Probe");
    EXPECT_EQ(values.counter, L"7");
    EXPECT_EQ(values.flag, L"True");
    // The high bit marks a system colour index instead of an RGB value. COLOR_WINDOWTEXT is 8, so
    // the expected text is 2147483656.
    EXPECT_EQ(values.foreColor, std::to_wstring(0x80000000 | COLOR_WINDOWTEXT));
    // The default font depends on the system, so only its presence is checked.
    EXPECT_FALSE(values.fontName.empty());
    site->Close();
}

TEST_F(ProbeTest, PropertiesRoundTripThroughAPropertyBag)
{
    auto bag = MemoryPropertyBag::Create();
    ProbeValues saved;
    {
        // The first control is closed and gone before the second is created, so the bag alone can
        // carry the values across.
        auto site = ActiveProbe();
        saved = Change(site->Dispatch());
        ASSERT_EQ(site->SaveState(*bag.Get()), S_OK);
        site->Close();
    }
    const auto& values = bag->Values();
    ASSERT_TRUE(values.count(L"Caption"));
    EXPECT_EQ(TextOf(values.at(L"Caption").Get()), L"Saved text");
    // The version is stored beside the properties under its own name; 0x10000 reads as 65536.
    EXPECT_EQ(TextOf(values.at(L"_Version").Get()), std::to_wstring(0x10000));
    // The font is kept in the bag as an object, not as text.
    EXPECT_EQ(values.at(L"Font").Type(), VT_DISPATCH);

    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    // This overload starts the control from the bag instead of from its defaults.
    ASSERT_EQ(site->CreateControl(probeProgId, *bag.Get()), S_OK);
    ASSERT_EQ(site->Activate(host_, probeRect), S_OK);
    EXPECT_EQ(Read(site->Dispatch()), saved);
    site->Close();
}

TEST_F(ProbeTest, ABagWithoutAValueGivesThatPropertyItsDefault)
{
    auto bag = MemoryPropertyBag::Create();
    Variant counter(L"31");
    // The bag holds text here, yet the numeric property must accept it. Write takes a pointer to a
    // non-const VARIANT, hence the cast.
    ASSERT_EQ(bag->Write(L"Counter", const_cast<VARIANT*>(&counter.Get())), S_OK);
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    ASSERT_EQ(site->CreateControl(probeProgId, *bag.Get()), S_OK);
    const ProbeValues values = Read(site->Dispatch());
    EXPECT_EQ(values.counter, L"31");
    EXPECT_EQ(values.caption, L"Probe");
    EXPECT_EQ(values.flag, L"True");
    site->Close();
}

TEST_F(ProbeTest, PropertiesRoundTripThroughAStream)
{
    ComPtr<IStream> stream;
    // TRUE ties the memory to the stream, which frees it on its last release.
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
    ProbeValues saved;
    {
        auto site = ActiveProbe();
        saved = Change(site->Dispatch());
        ComPtr<IPersistStreamInit> persistence;
        ASSERT_EQ(ComPtr<IOleObject>(site->Object()).As(persistence), S_OK);
        // S_OK means that there are unsaved changes. After the save the answer must turn to
        // S_FALSE.
        EXPECT_EQ(persistence->IsDirty(), S_OK);
        ULARGE_INTEGER size = {};
        // The size is asked before anything is written, so that it can be checked against what the
        // save really writes.
        ASSERT_EQ(persistence->GetSizeMax(&size), S_OK);
        ASSERT_EQ(site->SaveState(*stream.Get()), S_OK);
        EXPECT_EQ(persistence->IsDirty(), S_FALSE);
        ULARGE_INTEGER end = {};
        // Moving by zero from the current position only reports it. Writing began at 0, so the
        // position equals the number of bytes written, and the announced maximum has to be exact.
        stream->Seek({}, STREAM_SEEK_CUR, &end);
        EXPECT_EQ(end.QuadPart, size.QuadPart);
        site->Close();
    }
    // Saving left the position at the end; without the rewind the new control would find nothing
    // to read.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    ASSERT_EQ(site->CreateControl(probeProgId, *stream.Get()), S_OK);
    EXPECT_EQ(Read(site->Dispatch()), saved);
    site->Close();
}

TEST_F(ProbeTest, ADamagedStreamIsRefused)
{
    // Version, extent, no font, two colours, then a text claiming a length
    // far beyond what any stream holds.
    const DWORD damaged[] = {0x10000, 2540, 2540, 0, 0, 0, 0x7fffffff};
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
    // Nothing follows the claimed length: the stream ends after seven DWORDs, 28 bytes in all.
    stream->Write(damaged, sizeof(damaged), nullptr);
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    auto site = velkast::activex::ControlSite::Make<RecordingSite>();
    EXPECT_TRUE(FAILED(site->CreateControl(probeProgId, *stream.Get())));
    // A failed load must not leave a half-loaded control in the site.
    EXPECT_EQ(site->Object(), nullptr);
}
