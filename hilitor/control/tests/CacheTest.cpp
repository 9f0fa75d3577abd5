// Cache hands one control's text to another as an opaque number: a number
// that no live control gave out is refused, and a shared store outlives the
// control that created it while another still shows it.
#include "HilitorFixture.h"

using velkast::com::DispatchDriver;
using velkast::com::Variant;

TEST_F(HilitorTest, AnotherControlsCacheIsSharedAndAForeignNumberIsRefused)
{
    auto first = ActiveEditor();
    auto second = ActiveEditor();
    Type(first->ControlWindow(), "shared");
    Variant cache;
    ASSERT_EQ(DispatchDriver(first->Dispatch()).Get(L"Cache", cache), S_OK);
    long handle = 0;
    ASSERT_EQ(cache.ToLong(handle), S_OK);
    EXPECT_NE(handle, 0);

    DispatchDriver editor(second->Dispatch());
    for (const long foreign : {handle + 1000, -1L, 0x7FFFFFFFL})
        EXPECT_EQ(editor.Put(L"Cache", Variant(foreign)), E_INVALIDARG) << foreign;
    ASSERT_EQ(editor.Put(L"Cache", cache), S_OK);
    EXPECT_EQ(GetText(second->Dispatch(), L"Line", {Variant(1)}), L"shared");
    // LineCount keeps answering for the control's own store.
    Type(second->ControlWindow(), "\r");
    EXPECT_EQ(GetText(second->Dispatch(), L"LineCount"), L"1");
    EXPECT_EQ(GetText(first->Dispatch(), L"LineCount"), L"2");

    // The store stays alive with the second control after the first goes.
    first->Close();
    Type(second->ControlWindow(), "x");
    EXPECT_EQ(GetText(second->Dispatch(), L"Line", {Variant(2)}), L"xshared");
    second->Close();
}
