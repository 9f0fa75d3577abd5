// Finding the class of a designed form with real surfaces and the sample
// project: the stored class, the form's name, the file's name, and the
// question when none of them names a class of the project.
#include "DesignerFixture.h"

#include "FormClassName.h"
#include "LateBound.h"

#include "DialogResponder.h"

using namespace velkast::documents;
using namespace velkast::documents::testing;

namespace {

class FormClassName : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        MakeProject();
    }
    static bool Hidden(const PropertySet& form)
    {
        return !velkast::shell::FlagOf(
            velkast::shell::GetMember(form.Object(), L"PropertyVisible", {velkast::com::Variant(L"___CClass")}));
    }
};

}

TEST_F(FormClassName, EachOfTheThreeNamesIsTriedAndAFoundOneIsStored)
{
    struct Case {
        const wchar_t* fileName;
        const wchar_t* storedClass;  // "" for none
        const wchar_t* formName;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"stored.form", L"CShape", L"frmStored", L"CShape"},
        {L"named.form", L"", L"CCircle", L"CCircle"},
        {L"CShape.form", L"", L"frmFile", L"CShape"},
        {L"CCircle.form", L"CNoSuchClass", L"frmBoth", L"CCircle"},
    };
    for (const Case& c : cases) {
        frmDocForm& form = OpenForm(L"about.form", false, c.fileName);
        PropertySet formSet = FormSet(form);
        formSet.SetPropertyValue(L"(Name)", c.formName, false);
        if (*c.storedClass)
            formSet.AddUserProperty(L"___CClass", c.storedClass);
        velkast::testing::DialogResponder responder(L"", IDNO);
        EXPECT_EQ(velkast::shell::GetFormClassName(form.fc.Dispatch()), c.expected) << c.fileName;
        EXPECT_TRUE(responder.Boxes().empty()) << c.fileName;
        EXPECT_EQ(Value(formSet, L"___CClass"), c.expected) << c.fileName;
        // A name found by lookup is stored hidden; a stored one is left as it was.
        if (std::wstring(c.storedClass) != c.expected) {
            EXPECT_TRUE(Hidden(formSet)) << c.fileName;
        }
    }
}

// Yes, which shows the class picker, is tried with the add-in host's tests.
TEST_F(FormClassName, WithoutAClassTheUserIsAskedAndNoStoresNothing)
{
    frmDocForm& form = OpenForm(L"about.form", false, L"frmLonely.form");
    velkast::testing::DialogResponder responder(L"", IDNO);
    EXPECT_EQ(velkast::shell::GetFormClassName(form.fc.Dispatch()), L"");
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text,
              L"Can not find class where form 'frmLonely' is defined!\r\nDo you want to select it manually?");
    EXPECT_EQ(responder.Boxes()[0].title, kTitle);
    EXPECT_EQ(Value(FormSet(form), L"___CClass"), L"");
}
