// The frame of the add-in's tests: VelkCBuilder.dll registered as an
// installer leaves it, a Builder object created by its ProgID and connected
// (event 250) late-bound, as the IDE does, with the recording stand-in of the
// document manager and the real CodeScan control holding a copy of the
// sample project.
#pragma once

#include "BuilderFixture.h"
#include "RecordingIde.h"

namespace cbuilder::addin::testing {

using velkast::com::Variant;

class AddinTest : public win::testing::BuilderTest {
protected:
    static void SetUpTestSuite();
    // The builder is unregistered again: other tests of the prefix expect
    // no builder.
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Event 250 with the stand-in, the control and no main window, each
    // argument by reference.
    void Connect();
    // OnEvent with the arguments by value.
    Variant Event(long eventID, Variant p1 = Variant(L""), Variant p2 = Variant(L""), Variant p3 = Variant(L""));

    velkast::com::DispatchDriver builder_;
    RecordingIde ide_;
    bool connected_ = false;
};

// The text of an answer, and its type.
std::wstring Text(const Variant& answer);

} // namespace cbuilder::addin::testing
