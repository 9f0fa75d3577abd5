// The wizard window in the test program, over a SQLite database the suite
// makes, driven by the messages a user's clicks send.
#pragma once

#include "SqliteFixture.h"
#include "frmTabulo.h"

#include "ComApartment.h"
#include "DialogResponder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tabulo::testing {

class WizardWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Presses a button, ticks a box or chooses an option as a click does.
    static void Click(const velkast::forms::Control& control);
    void Next() { Click(wizard_->cmdButton[btnNext]); }
    void Prev() { Click(wizard_->cmdButton[btnPrev]); }
    // Chooses the entry of a drop-down list as the user does.
    static void Choose(velkast::forms::ComboBox& box, const std::wstring& entry);
    // Walks a form or a class to step 3 over the fixture and chooses the recordset.
    void ToRecordsetStep(int whatToMake, const std::wstring& recordset);
    // Walks on to step 10 with every field and names the files Gen.cpp and
    // Gen.h in a fresh folder of the test's own, which it answers with a
    // "\" at its end.
    std::wstring ToNamesStep(int whatToMake, const std::wstring& recordset, const std::wstring& folderName);
    void Finish() { Click(wizard_->cmdButton[btnFinish]); }
    std::vector<std::wstring> ListEntries(const velkast::forms::ComboBox& box) const;
    // The member list's rows as "field|member|type".
    std::vector<std::wstring> MemberRows();

    static std::wstring folder_;
    static std::wstring database_;
    velkast::testing::ComApartment apartment_;
    std::unique_ptr<frmTabulo> wizard_;
};

} // namespace tabulo::testing
