// The frame of the "Insert new class" tests: the ledger open inside the
// IDE's windows and the dialog shown over it, as the class service shows it.
#pragma once

#include "LedgerInIde.h"

#include "frmInsertClass.h"

#include <memory>

namespace cbuilder::comexport::testing {

class InsertClassDialogTest : public LedgerInIdeTest {
protected:
    void SetUp() override
    {
        LedgerInIdeTest::SetUp();
        OpenLedger();
        dialog = std::make_unique<frmInsertClass>(library);
        dialog->InitDialog(nullptr);
        dialog->Show();
    }
    void TearDown() override
    {
        if (dialog)
            dialog->Unload();
        dialog.reset();
        LedgerInIdeTest::TearDown();
    }

    std::unique_ptr<frmInsertClass> dialog;
};

} // namespace cbuilder::comexport::testing
