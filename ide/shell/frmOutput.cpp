// The output window's Build pane.
#include "frmOutput.h"

#include "clsDocuments.h"

namespace velkast::shell {

frmOutput* frmOutput::Instance()
{
    for (forms::Form* form : forms::Forms()) {
        if (auto* output = dynamic_cast<frmOutput*>(form))
            return output;
    }
    return nullptr;
}

void frmOutput::Form_Load()
{
    BaseClass.Init(*this, documents::Documents().GetSettings(L"OUTPUT_WINDOW_DOCKABLE") != L"0");
}

void frmOutput::Output(const std::wstring& line)
{
    const long index = lstOutput.AddItem(line);
    lstOutput.SetTopIndex(index);
}

}
