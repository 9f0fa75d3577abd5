// The frame of the add-in's tests.
#include "AddinFixture.h"

#include "Programs.h"

namespace cbuilder::addin::testing {

// Registers the library once for the suite, then gives each test the sample project and a new
// builder. A test calls Connect before events that need the IDE, and Event for the rest of the
// traffic; connected_ tells TearDown whether a disconnecting event 251 is due.
void AddinTest::SetUpTestSuite()
{
    BuilderTest::SetUpTestSuite();
    ASSERT_EQ(velkast::testing::RegisterServer(VELKCBUILDER_DLL), 0);
}

void AddinTest::TearDownTestSuite()
{
    velkast::testing::UnregisterServer(VELKCBUILDER_DLL);
}

void AddinTest::SetUp()
{
    BuilderTest::SetUp();
    LoadProject("sample", "sample.vkp");
    ASSERT_EQ(velkast::com::DispatchDriver::Create(L"VelkCBuilder.Builder", builder_), S_OK);
}

void AddinTest::TearDown()
{
    if (connected_)
        Event(251);
    // The builder is released before the base class takes down what Connect handed to it.
    builder_ = velkast::com::DispatchDriver();
    BuilderTest::TearDown();
}

void AddinTest::Connect()
{
    Variant arguments[] = {Variant(250L), Variant(static_cast<IDispatch*>(&ide_)), Variant(control_.Object()),
                           Variant(static_cast<IDispatch*>(nullptr))};
    Variant answer;
    // A failed assertion returns at once, leaving connected_ false, so TearDown sends no event
    // 251.
    ASSERT_EQ(builder_.InvokeByReference(L"OnEvent", DISPATCH_METHOD, arguments, &answer), S_OK);
    EXPECT_EQ(Text(answer), L"0");
    connected_ = true;
}

Variant AddinTest::Event(long eventID, Variant p1, Variant p2, Variant p3)
{
    Variant answer;
    // ASSERT_EQ returns without a value and would not compile here, so a failed call is recorded
    // and the answer still returned.
    EXPECT_EQ(builder_.Call(L"OnEvent", {Variant(eventID), p1, p2, p3}, &answer), S_OK) << eventID;
    return answer;
}

std::wstring Text(const Variant& answer)
{
    std::wstring text;
    answer.ToText(text);
    return text;
}

} // namespace cbuilder::addin::testing
