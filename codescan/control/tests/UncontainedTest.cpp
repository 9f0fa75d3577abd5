// The control created by ProgID and never placed in a window: it loads,
// parses and answers, and its model enumerates classes to a caller's sink.
#include "TreeViewFixture.h"
#include "LateBoundTestObjects.h"

#include "Bstr.h"

namespace codescan::control::testing {
namespace {

using velkast::com::ComPtr;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
using codescan::win::testing::RecordingSink;

using UncontainedTest = TreeViewTest;

// Exercises the control's project model through late-bound calls. The first test creates the
// object with CoCreateInstance and puts it in control_, so the fixture's helpers work while the
// site stays empty. The second activates the control in the host window and passes its own sinks
// to EnumAllClasses. Both load the sample before they ask for files or classes.
TEST_F(UncontainedTest, ACreatedControlLoadsAndAnswersWithoutAWindow)
{
    CLSID clsid = {};
    ASSERT_EQ(velkast::com::ClassIdFromProgId(controlProgId, clsid), S_OK);
    ComPtr<IDispatch> object;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.ReceiveVoid()), S_OK);
    control_ = DispatchDriver(object.Get());
    LoadSample();
    EXPECT_EQ(NumberOf(Get(L"hwnd")), 0);
    EXPECT_EQ(TextOf(Call(L"GetProjectName")), L"Sample");
    DispatchDriver files = Files();
    Variant value;
    ASSERT_EQ(files.Get(L"Count", value), S_OK);
    EXPECT_EQ(NumberOf(value), 3);
    ASSERT_EQ(files.Call(L"FindClass", {Variant(L"CPoint"), Variant(short{1})}, &value), S_OK);
    DispatchDriver point = ObjectOf(value);
    ASSERT_TRUE(point.Object());
    ASSERT_EQ(point.Call(L"IsFunctionDefined", {Variant(L"Distance")}, &value), S_OK);
    EXPECT_GT(NumberOf(value), 0);
    // This is ST_UNKNOWN, the value for no recognised node.
    EXPECT_EQ(NumberOf(Call(L"WhatIsSelected")), -1);
    // The locals object, files and point hold their own references until the test body ends, which
    // is still before TearDown.
    control_ = DispatchDriver();
}

TEST_F(UncontainedTest, EnumAllClassesCallsTheSinkAndItsErrorStopsTheWalk)
{
    ActivateControl();
    LoadSample();
    DispatchDriver files = Files();
    Variant value;
    ASSERT_EQ(files.Call(L"FindClass", {Variant(L"CShape"), Variant(short{2})}, &value), S_OK);
    // Both values are set through the object from FindClass and read back through the sink, so the
    // two routes must reach the same class data.
    ASSERT_EQ(ObjectOf(value).Put(L"UserData", Variant(L"shape data")), S_OK);
    ASSERT_EQ(ObjectOf(value).Put(L"UserId", Variant(17)), S_OK);

    // The sinks live on the stack, so no reference to them may be used after the test body ends.
    RecordingSink sink;
    ASSERT_EQ(files.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&sink)), Variant(short{2})}), S_OK);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0].className, L"CPoint");
    EXPECT_EQ(sink.calls[1].className, L"CShape");
    EXPECT_EQ(sink.calls[1].userData, L"shape data");
    EXPECT_EQ(sink.calls[1].userId, 17);

    RecordingSink failing;
    failing.failOnCall = 2;
    EXPECT_EQ(files.Call(L"EnumAllClasses", {Variant(static_cast<IDispatch*>(&failing)), Variant(short{1})}),
              RecordingSink::SinkFailure);
    EXPECT_EQ(files.ErrorDescription(), L"the sink gives up");
    // The failing call is recorded too, so two entries mean that no call followed it.
    EXPECT_EQ(failing.calls.size(), 2u);
}

} // namespace
} // namespace codescan::control::testing
