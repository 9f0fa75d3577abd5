// An option helper control seen as the line editor of a configuration page:
// what the project properties dialog reads and sets of its compiler and
// linker pages.
#pragma once

#include "ProjectPropertiesModel.h"

#include "ctlOptionHelper.h"

namespace cbuilder::dialogs {

class OptionHelperLine : public OptionLineEditor {
public:
    explicit OptionHelperLine(controls::ctlOptionHelper& helper) : helper_(helper) {}

    void InitOptionHelper(const std::string& defFile, const std::string& Section, const std::string& InputString,
                          const std::string& AddInput) override
    {
        helper_.InitOptionHelper(defFile, Section, InputString, AddInput);
    }
    std::string ResultString() override { return helper_.ResultString(); }
    std::string AdditionalInput() override { return helper_.AdditionalInput(); }
    bool Dirty() override { return helper_.Dirty(); }
    void SetDirty(bool dirty) override { helper_.SetDirty(dirty); }

private:
    controls::ctlOptionHelper& helper_;
};

} // namespace cbuilder::dialogs
