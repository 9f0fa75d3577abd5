// The find and replace window: loaded hidden at start-up. So far it keeps
// the editor it searches and shows itself; its search fields and the
// searching itself come with the search windows.
#pragma once

#include "ComPtr.h"
#include "Form.h"

#include <oaidl.h>

namespace velkast::shell {

class frmSearch : public forms::Form {
public:
    frmSearch() : Form(L"frmSearch", forms::FormDesign{L"Find", 0, 0, 6000, 2400, forms::vbFixedToolWindow}) {}

    // The loaded search window, if any.
    static frmSearch* Instance()
    {
        for (forms::Form* form : forms::Forms()) {
            if (auto* search = dynamic_cast<frmSearch*>(form))
                return search;
        }
        return nullptr;
    }

    // Opens the find (SearchOnly) or the find-and-replace dialog on a code
    // window's editor.
    void InitDialog(bool SearchOnly, forms::Form* TargetForm, IDispatch* Target)
    {
        searchOnly_ = SearchOnly;
        targetForm_ = TargetForm;
        SetTarget(Target);
        Show();
    }
    // Sets the editor that is searched.
    void SetTarget(IDispatch* Target) { target_ = com::ComPtr<IDispatch>(Target); }
    // Finds the next match in the target.
    void FindFirst(bool bReplaceNext)
    {
        (void)bReplaceNext;
        Show();
    }

    IDispatch* Target() const { return target_.Get(); }
    bool SearchOnly() const { return searchOnly_; }

private:
    com::ComPtr<IDispatch> target_;
    forms::Form* targetForm_ = nullptr;
    bool searchOnly_ = true;
};

}
