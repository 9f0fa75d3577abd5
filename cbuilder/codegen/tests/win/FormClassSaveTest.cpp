// The form service's save under Wine: the real design surface (DesignPad)
// loads the class library's demo form, the real CodeScan control holds the
// demo's sources as a project, and SaveForm regenerates both blocks of the
// demo form's class through the builder's marked areas. The demo's sources
// are the generator's own output (kept here with CR LF, as the IDE keeps
// sources), so the blocks come back byte for byte; crafted form files are
// refused and leave the sources as they were.
#include "clsSaveForm.h"

#include "BuilderFixture.h"

#include "Bstr.h"
#include "ControlSite.h"
#include "DialogResponder.h"
#include "Programs.h"

#include <regex>

namespace cbuilder::win::testing {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

const std::string kDemoFolder = CLASSLIB_DEMO_DIR;
const std::string kFormsFolder = CLASSLIB_FORMS_DIR;
constexpr const wchar_t* kClassTreeId = L"{80859633-11E4-4D21-A2C1-9EB5DFDDE56B}";

Variant Text(const std::string& text)
{
    return Variant(std::wstring_view(velkast::com::WideFromAnsi(text)));
}

DispatchDriver ObjectOf(const Variant& value)
{
    return DispatchDriver(V_VT(&value.Get()) == VT_DISPATCH ? V_DISPATCH(&value.Get()) : nullptr);
}

std::string WithCrLf(const std::string& text)
{
    return std::regex_replace(text, std::regex("\r?\n"), "\r\n");
}

// The lines of every marked block replaced by one line of no use.
std::string WithBlocksEmptied(const std::string& source)
{
    static const std::regex block(R"((//\[\[ (Controls|PreCreateWindow)\r\n)[^]*?(//\]\]))");
    return std::regex_replace(source, block, "$1\told;\r\n$3");
}

class FormClassSaveTest : public BuilderTest {
protected:
    static void SetUpTestSuite()
    {
        BuilderTest::SetUpTestSuite();
        // The demo form hosts the editor control by its ProgID: a test run
        // before this one may have unregistered it.
        for (const wchar_t* server : {DESIGNPAD_OCX, HILITOR_OCX})
            ASSERT_EQ(velkast::testing::RegisterServer(server), 0) << server;
    }

    void SetUp() override
    {
        BuilderTest::SetUp();
        for (const char* name : {"DemoForm.h", "DemoForm.cpp", "ClassTree.h"}) {
            original_[name] = WithCrLf(ReadFile(kDemoFolder + "\\" + name));
            WriteFile(Path(name), WithBlocksEmptied(original_[name]));
        }
        NewProject("demo.vkp");
        AddFile("DemoForm.cpp", FILETYPE_IMPLEMENTATION);
        AddFile("DemoForm.h", FILETYPE_DEFINITION);
        AddFile("ClassTree.h", FILETYPE_DEFINITION);
        // The class insertion marks a wrapper with its control's class id.
        DispatchDriver wrapper = ProjectClass("CClassTree");
        ASSERT_EQ(wrapper.Put(L"UserData", Variant(kClassTreeId)), S_OK);

        host_ = CreateWindowExW(0, L"STATIC", L"form designer", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640, 480,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    void TearDown() override
    {
        CloseSurface();
        DestroyWindow(host_);
        BuilderTest::TearDown();
    }

    // A new design surface in the host window, as a designer window opens one.
    void OpenSurface()
    {
        CloseSurface();
        site_ = velkast::activex::ControlSite::Make<velkast::activex::ControlSite>();
        ASSERT_EQ(site_->CreateControl(L"DESIGNPAD.DesignPadCtrl.1"), S_OK);
        ASSERT_EQ(site_->Activate(host_, RECT{0, 0, 600, 440}), S_OK);
        surface_ = DispatchDriver(site_->Dispatch());
    }

    void CloseSurface()
    {
        surface_ = {};
        if (site_)
            site_->Close();
        site_ = {};
    }

    DispatchDriver Item(const wchar_t* name)
    {
        Variant controls;
        EXPECT_EQ(surface_.Get(L"Controls", controls), S_OK);
        Variant item;
        EXPECT_EQ(ObjectOf(controls).Call(L"Item", {Variant(name)}, &item), S_OK);
        return ObjectOf(item);
    }

    DispatchDriver ProjectClass(const std::string& name)
    {
        Variant files;
        EXPECT_EQ(control_.Get(L"files", files), S_OK);
        Variant found;
        EXPECT_EQ(ObjectOf(files).Call(L"FindClass", {Text(name), Variant(short{2})}, &found), S_OK);
        return ObjectOf(found);
    }

    // Loads a form file into the surface; its side file lies beside it.
    void LoadForm(const std::string& formText)
    {
        OpenSurface();
        WriteFile(Path("demo.form"), formText);
        CopyFile(velkast::com::WideFromAnsi(kFormsFolder + "\\demo.dtx").c_str(),
                 velkast::com::WideFromAnsi(Path("demo.dtx")).c_str(), FALSE);
        Variant loaded;
        ASSERT_EQ(surface_.Call(L"Load", {Text(Path("demo.form"))}, &loaded), S_OK);
        long flag = 0;
        loaded.ToLong(flag);
        ASSERT_NE(flag, 0);
        // The designer's own events of a control, which the new-control
        // service adds, hold the text field's focus handlers.
        DispatchDriver text = Item(L"txtName");
        for (const char* event : {"GotFocus", "LostFocus", "MouseOut"})
            text.Call(L"AddUserEvent", {Text(event), Text(std::string("When_txtName") + event)});
    }

    void Save()
    {
        codegen::clsSaveForm service(library_);
        DispatchDriver formClass = ProjectClass("CDemoForm");
        ASSERT_TRUE(formClass.Object());
        service.SaveForm(formClass.Object(), surface_.Object());
    }

    std::string OriginalForm() const { return ReadFile(kFormsFolder + "\\demo.form"); }

    std::map<std::string, std::string> original_;
    HWND host_ = nullptr;
    velkast::com::ComPtr<velkast::activex::ControlSite> site_;
    DispatchDriver surface_;
};

TEST_F(FormClassSaveTest, TheDemoFormRegeneratesItsClassBlocksByteForByte)
{
    LoadForm(OriginalForm());
    // The demo's second polygon stores points the surface cannot read, and
    // its source the stand-in point list. This surface puts default points
    // in their place and gives those: that one line follows them.
    Variant nodes;
    const Variant arguments[] = {Variant(L"Nodes"), Variant::ReferenceTo(nodes)};
    ASSERT_EQ(Item(L"Poly2").Invoke(L"GetValueFromControl", DISPATCH_METHOD, arguments, nullptr), S_OK);
    std::string source = original_["DemoForm.cpp"];
    const std::string standIn = "MAKE_SHAPE_DATA(Poly2) {{-1, -1},-1};";
    source.replace(source.find(standIn), standIn.size(),
                   "MAKE_SHAPE_DATA(Poly2) " + velkast::com::AnsiFromWide(V_BSTR(&nodes.Get())) + ";");

    velkast::testing::DialogResponder responder(L"");
    Save();
    EXPECT_EQ(ReadFile(Path("DemoForm.h")), original_["DemoForm.h"]);
    EXPECT_EQ(ReadFile(Path("DemoForm.cpp")), source);
    Save();
    EXPECT_TRUE(responder.Boxes().empty());
    EXPECT_EQ(ReadFile(Path("DemoForm.h")), original_["DemoForm.h"]);
    EXPECT_EQ(ReadFile(Path("DemoForm.cpp")), source);
    EXPECT_EQ(ReadFile(Path("ClassTree.h")), original_["ClassTree.h"]);
}

TEST_F(FormClassSaveTest, CraftedFormFilesAreRefusedAndTheSourcesStay)
{
    struct Case {
        std::string find;
        std::string replace;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"(Name) = lblSunken", "(Name) = lbl.Sunken", "\"lbl.Sunken\""},
        {"(ControlClass) = CTitleLabel", "(ControlClass) = CTitle=Label", "\"CTitle=Label\""},
        {"Click = When_cmdHelloClick", "Click = When_cmdHelloClick();}", "\"When_cmdHelloClick();}\""},
    };
    for (const Case& c : cases) {
        std::string form = OriginalForm();
        form.replace(form.find(c.find), c.find.size(), c.replace);
        LoadForm(form);
        const std::string header = ReadFile(Path("DemoForm.h"));
        const std::string source = ReadFile(Path("DemoForm.cpp"));
        {
            velkast::testing::DialogResponder responder(L"");
            Save();
            const auto boxes = responder.Boxes();
            ASSERT_EQ(boxes.size(), 1u) << c.replace;
            const std::string text = velkast::com::AnsiFromWide(boxes[0].text);
            EXPECT_NE(text.find("Could not generate source file - controls will not be updated in source files!"),
                      std::string::npos) << text;
            EXPECT_NE(text.find(c.named), std::string::npos) << text;
        }
        EXPECT_EQ(ReadFile(Path("DemoForm.h")), header) << c.replace;
        EXPECT_EQ(ReadFile(Path("DemoForm.cpp")), source) << c.replace;
    }
}

} // namespace
} // namespace cbuilder::win::testing
