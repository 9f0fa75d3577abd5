// A real Hilitor editor control in a window of the test's own.
#include "HostedEditor.h"

#include "Bstr.h"
#include "Programs.h"

namespace cbuilder::win::testing {

using velkast::com::Variant;

// Hosts the ActiveX control in a plain STATIC window and drives it late bound through its dispatch
// interface. Open has to succeed before Load and Line can reach the control. A failed Open leaves
// what it had already made in the members, where Close, which the destructor also runs, picks it
// up.
bool HostedEditor::Open()
{
    host_ = CreateWindowExW(0, L"STATIC", L"editor host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    site_ = velkast::activex::ControlSite::Make<velkast::activex::ControlSite>();
    if (FAILED(site_->CreateControl(L"HILITOR.HilitorCtrl")) || FAILED(site_->Activate(host_, {0, 0, 380, 280})))
        return false;
    editor_ = velkast::com::DispatchDriver(site_->Dispatch());
    return true;
}

void HostedEditor::Close()
{
    // Release runs opposite to Open: the dispatch reference, then the site with its control, and
    // the parent window last.
    editor_ = velkast::com::DispatchDriver();
    if (site_) {
        site_->Close();
        site_.Reset();
    }
    if (host_)
        DestroyWindow(host_);
    host_ = nullptr;
}

bool HostedEditor::Load(const std::string& fileName)
{
    Variant loaded;
    const Variant name(std::wstring_view(velkast::com::WideFromAnsi(fileName)));
    long flag = 0;
    // A call that succeeds is not enough: the answer must also convert to a number other than
    // zero.
    return SUCCEEDED(editor_.Call(L"Load", {name}, &loaded)) && SUCCEEDED(loaded.ToLong(flag)) && flag != 0;
}

std::wstring HostedEditor::Line(long number)
{
    Variant text;
    std::wstring line;
    if (SUCCEEDED(editor_.Get(L"Line", text, {Variant(number)})))
        text.ToText(line);
    return line;
}

void BuilderEditorTest::SetUpTestSuite()
{
    BuilderTest::SetUpTestSuite();
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
}

void BuilderEditorTest::TearDown()
{
    // This second reference to the control goes before the host is closed.
    editor_ = velkast::com::DispatchDriver();
    hosted_.Close();
    BuilderTest::TearDown();
}

void BuilderEditorTest::OpenEditor(const std::string& name)
{
    ASSERT_TRUE(hosted_.Open());
    ASSERT_TRUE(hosted_.Load(Path(name)));
    editor_ = hosted_.Editor();
}

} // namespace cbuilder::win::testing
