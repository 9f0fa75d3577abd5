// The editor names its property page, which is registered beside it and
// shows itself in a host's property frame.
#include "HilitorFixture.h"

#include "HilitorPropPage.h"
#include "Registration.h"
#include "RegistryReader.h"

using velkast::com::ComPtr;
using velkast::hilitor::CHilitorPropPage;

TEST_F(HilitorTest, ThePropertyPageIsRegisteredListedAndShown)
{
    const std::wstring pageId = velkast::com::GuidText(CHilitorPropPage::classId);
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"HILITOR.HilitorPropPage.1\\CLSID"), pageId);

    // Design mode is enough: the editor lists its page without having a window.
    auto site = ActiveEditor(false);
    ComPtr<ISpecifyPropertyPages> pages;
    ASSERT_EQ(ComPtr<IOleObject>(site->Object()).As(pages), S_OK);
    CAUUID listed = {};
    ASSERT_EQ(pages->GetPages(&listed), S_OK);
    // This must hold before the first element is read. The array belongs to the caller, who frees
    // it once the id has been compared.
    ASSERT_EQ(listed.cElems, 1u);
    EXPECT_EQ(velkast::com::GuidText(listed.pElems[0]), pageId);
    CoTaskMemFree(listed.pElems);

    ComPtr<IPropertyPage> page;
    // Goes through COM rather than the constructor, so the page's registration and its class
    // factory are tested too.
    ASSERT_EQ(CoCreateInstance(CHilitorPropPage::classId, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                               reinterpret_cast<void**>(page.Receive())),
              S_OK);
    PROPPAGEINFO info = {};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_STREQ(info.pszTitle, L"General");
    // The title was allocated for the caller, who has to free it.
    CoTaskMemFree(info.pszTitle);
    IUnknown* editor = site->Object();
    // The page is given its object before it is activated, as a property frame does.
    ASSERT_EQ(page->SetObjects(1, &editor), S_OK);
    const RECT area = {0, 0, 250, 62};
    ASSERT_EQ(page->Activate(host_, &area, TRUE), S_OK);
    EXPECT_EQ(page->Show(SW_SHOW), S_OK);
    EXPECT_EQ(page->Deactivate(), S_OK);
    // An empty list makes the page let go of the editor before the page is released and the site
    // closed.
    EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
    page.Reset();
    site->Close();
}
