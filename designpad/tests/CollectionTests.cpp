// The site collection: default names, paste and duplicate offsets, hit
// choice, selection events, z-order and deletion.
#include "TestSupport.h"

#include "ClipboardBlock.h"
#include "Controls.h"
#include "FormDocument.h"
#include "QPropertyBag.h"

namespace designpad::test {
namespace {

// One row of the naming table. The title appears only in failure messages, and a row without an
// expected name wants CreateControl to return null.
struct NamingCase {
    const char* title;
    std::vector<std::string> existing; // labels already on the form
    std::string given;
    std::optional<std::string> named; // nothing: refused
};

class Naming : public ::testing::TestWithParam<NamingCase> { };

TEST_P(Naming, NewLabelGetsItsName)
{
    const NamingCase& c = GetParam();
    RecordingSurface surface;
    FormDocument form(surface);
    for (const std::string& name : c.existing)
        ASSERT_TRUE(form.Sites().CreateControl("Control!Label", name, {0, 0, 10, 10}));
    Properties* set = form.Sites().CreateControl("Control!Label", c.given, {0, 0, 10, 10});
    // Whether a control came back is settled first, so that the name is compared only when there
    // is a property set to ask.
    ASSERT_EQ(set != nullptr, c.named.has_value()) << c.title;
    if (set)
        EXPECT_EQ(set->GetName(), *c.named) << c.title;
    // A refused control must not leave a half-made site: the count rises by one only on success.
    EXPECT_EQ(form.Sites().Count(), static_cast<int>(c.existing.size()) + (set ? 1 : 0)) << c.title;
}

// Default names and given names follow different rules. A default avoids names that differ only in
// case, so LABEL and label1 block Label and Label1 and the next is Label2. A given name is refused
// only on an exact match, so caption1 is accepted beside Caption1.
INSTANTIATE_TEST_SUITE_P(Table, Naming,
    ::testing::Values(NamingCase {"first label", {}, "", "Label"},
        NamingCase {"after Label and Label1", {"Label", "Label1"}, "", "Label2"},
        NamingCase {"other case is taken for defaults", {"LABEL", "label1"}, "", "Label2"},
        NamingCase {"exact clash refused", {"Caption1"}, "Caption1", std::nullopt},
        NamingCase {"other case accepted", {"Caption1"}, "caption1", "caption1"},
        NamingCase {"a given name stays", {"Label"}, "lblTitle", "lblTitle"}));

struct DefaultNameCase {
    std::string base;
    std::vector<std::string> taken;
    std::string name;
};

class DefaultNames : public ::testing::TestWithParam<DefaultNameCase> { };

TEST_P(DefaultNames, FirstFreeCandidate)
{
    const DefaultNameCase& c = GetParam();
    // The naming rule is tested without a form: the callback tells whether a candidate is free,
    // here by exact comparison with the taken names.
    EXPECT_EQ(DefaultNameFor(c.base,
                  [&](const std::string& candidate) {
                      return std::find(c.taken.begin(), c.taken.end(), candidate) == c.taken.end();
                  }),
        c.name);
}

// A number at the end is counted on, so Label3 gives Label4 even though nothing is taken. A dot
// becomes an underscore. A base made only of digits is tried as it is and then gets a 1 appended,
// 123 giving 1231. The number is 32 bits wide and wraps, so x4294967295 is followed by x0.
INSTANTIATE_TEST_SUITE_P(Table, DefaultNames,
    ::testing::Values(DefaultNameCase {"Label3", {}, "Label4"},
        DefaultNameCase {"Label3", {"Label4", "Label5"}, "Label6"}, DefaultNameCase {"", {}, "m_control"},
        DefaultNameCase {"", {"m_control"}, "m_control1"},
        DefaultNameCase {"MSComctlLib.TreeView", {}, "MSComctlLib_TreeView"}, DefaultNameCase {"123", {}, "123"},
        DefaultNameCase {"123", {"123"}, "1231"}, DefaultNameCase {"x4294967295", {}, "x0"}));

TEST(Collection, PastedGroupMovesToTheCornerAndIsRenamed)
{
    RecordingSurface surface;
    FormDocument source(surface);
    source.Sites().CreateControl("Control!Label", "Label3", {40, 50, 100, 70});
    source.Sites().CreateControl("Shape!Rect", "", {60, 30, 80, 130});
    source.Sites().SelectAllControls(true);
    std::optional<Bytes> block = source.Copy();
    ASSERT_TRUE(block);

    FormDocument target(surface);
    ASSERT_TRUE(target.Paste(*block));
    ASSERT_EQ(target.Sites().Count(), 2);
    // The group's corner is the smallest left and the smallest top, 40 from the label and 30 from
    // the shape. Subtracting them moves the label from {40, 50} to {0, 20} and the shape from {60,
    // 30} to {20, 0}, so their distance is kept.
    EXPECT_EQ(target.Sites().Site(0).ObjectRect(), (Rect {0, 20, 60, 40}));
    EXPECT_EQ(target.Sites().Site(1).ObjectRect(), (Rect {20, 0, 40, 100}));
    EXPECT_EQ(target.Sites().Item(0)->GetPropertyValue("(Top)"), "20");
    // The pasted name serves as the base for a new one, so Label3 becomes Label4 although the
    // target form had no label. Rectangle has no number to count on and is still free.
    EXPECT_EQ(target.Sites().Item(0)->GetName(), "Label4");
    EXPECT_EQ(target.Sites().Item(1)->GetName(), "Rectangle");
    EXPECT_EQ(target.Sites().CountSelected(), 2);

    // Pasting again next to the first copy gives the next free names.
    target.Paste(*block);
    EXPECT_EQ(target.Sites().Item(2)->GetName(), "Label5");
    EXPECT_EQ(target.Sites().Item(3)->GetName(), "Rectangle1");
    // Still two, although the form now has four sites: a paste replaces the selection instead of
    // adding to it.
    EXPECT_EQ(target.Sites().CountSelected(), 2);
}

TEST(Collection, PastedPositionsAtTheEndsOfTheRange)
{
    // The top does not fit in 32 bits, and the left and height are at the limits, so edges
    // computed from them in 32 bits would overflow. The paste has to fall back on the default
    // rectangle.
    const std::string text = "BeginControl Control!Label\r\n(Name) = A\r\n(Top) = -99999999999\r\n"
                             "(Left) = -2147483648\r\n(Height) = 2147483647\r\n(Width) = 10\r\nEndControl\r\n";
    std::optional<Bytes> block = PackClipboardBlock(text, Bytes {0, 0, 0, 0});
    ASSERT_TRUE(block);
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.Paste(*block));
    ASSERT_EQ(form.Sites().Count(), 1);
    EXPECT_EQ(form.Sites().Site(0).ObjectRect(), kDefaultSiteRect);
    // A duplicate computes with the rectangle the paste left behind, so this also shows that it is
    // usable.
    ASSERT_TRUE(form.Duplicate());
    EXPECT_EQ(form.Sites().Count(), 2);
}

TEST(Collection, DuplicateShiftsByHalfTheLargestSize)
{
    RecordingSurface surface;
    FormDocument form(surface);
    form.Sites().CreateControl("Control!Button", "", {40, 50, 100, 70}); // 60 x 20
    form.Sites().CreateControl("Control!Button", "", {10, 10, 30, 101}); // 20 x 91
    form.Sites().SelectAllControls(true);
    ASSERT_TRUE(form.Duplicate());
    ASSERT_EQ(form.Sites().Count(), 4);
    // The shift is half the largest width and half the largest height, which may come from
    // different controls: 60 / 2 = 30 from the first and 91 / 2 = 45, rounded down, from the
    // second. {40, 50} thus becomes {70, 95}, and {10, 10} becomes {40, 55}.
    EXPECT_EQ(form.Sites().Site(2).ObjectRect(), (Rect {70, 95, 130, 115}));
    EXPECT_EQ(form.Sites().Site(3).ObjectRect(), (Rect {40, 55, 60, 146}));
    // The selection passes from the originals to the copies.
    EXPECT_FALSE(form.Sites().Site(0).IsSelected());
    EXPECT_TRUE(form.Sites().Site(3).IsSelected());
    EXPECT_EQ(form.Sites().Item(2)->GetName(), "Button2");
}

TEST(Collection, HitChoiceAndHitTest)
{
    RecordingSurface surface;
    FormDocument form(surface);
    form.Sites().CreateControl("Control!Frame", "Wide", {0, 0, 200, 100});
    form.Sites().CreateControl("Control!Button", "Narrow", {10, 10, 50, 90});
    // Both controls contain {20, 20}. HitTest gives Wide, which was made first, while SiteForClick
    // chooses Narrow, 40 wide against 200.
    EXPECT_EQ(form.Sites().HitTest({20, 20})->GetName(), "Wide");
    EXPECT_EQ(form.Sites().SiteForClick({20, 20}, true)->PropertySet()->GetName(), "Narrow");
    EXPECT_EQ(form.Sites().SiteForClick({150, 20}, true)->PropertySet()->GetName(), "Wide");
    EXPECT_EQ(form.Sites().SiteForClick({300, 300}, true), nullptr);
    EXPECT_EQ(form.Sites().HitTest({300, 300}), nullptr);

    // A single selected site under a sizing cursor keeps the click.
    form.Sites().SelectByName("Wide");
    EXPECT_EQ(form.Sites().SiteForClick({20, 20}, false)->PropertySet()->GetName(), "Wide");
    // A selected site's area includes its handles.
    EXPECT_EQ(form.Sites().HitTest({-3, -3})->GetName(), "Wide");
}

TEST(Collection, ClickSelection)
{
    RecordingSurface surface;
    FormDocument form(surface);
    form.Sites().CreateControl("Control!Label", "A", {0, 0, 20, 20});
    form.Sites().CreateControl("Control!Label", "B", {100, 0, 120, 20});
    // Creating the controls may raise events of its own; clearing them leaves only what the clicks
    // below cause.
    surface.events.clear();
    EXPECT_TRUE(form.Sites().ClickSelect(0, {5, 5}, true));
    EXPECT_TRUE(form.Sites().ClickSelect(kMouseControlKey, {105, 5}, true));
    EXPECT_EQ(form.Sites().CountSelected(), 2);
    EXPECT_TRUE(form.Sites().ClickSelect(0, {105, 5}, true));
    EXPECT_EQ(form.Sites().CountSelected(), 1);
    // A click on empty ground reports that nothing was hit, but still clears the selection.
    EXPECT_FALSE(form.Sites().ClickSelect(0, {50, 50}, true));
    EXPECT_EQ(form.Sites().CountSelected(), 0);
    // One event for each of the four clicks: A alone, A and B together, B alone, and the form
    // itself once no control is selected.
    EXPECT_EQ(surface.events,
        (std::vector<std::string> {
            "SelectionChange:A", "MultipleSelection", "SelectionChange:B", "SelectionChange:form"}));
    EXPECT_FALSE(form.Sites().RightClick(0, {5, 5}));

    Properties* a = form.Sites().Item("A");
    // Selecting through the property set must reach the site, and the form's own property set then
    // no longer counts as selected.
    a->PutSelected(true);
    EXPECT_TRUE(a->GetSelected());
    EXPECT_FALSE(form.FormProperties().GetSelected());
}

TEST(Collection, SelectionRectangleEvents)
{
    RecordingSurface surface;
    FormDocument form(surface);
    form.Sites().CreateControl("Control!Label", "A", {0, 0, 20, 20});
    form.Sites().CreateControl("Control!Label", "B", {100, 0, 120, 20});
    surface.events.clear();
    // The rectangle touches neither label and nothing was selected before, so there is no change
    // to report.
    form.Sites().SetSelectionRectangle({50, 50, 60, 60});
    EXPECT_TRUE(surface.events.empty());
    // The rectangle lies inside A without enclosing it, so an overlap is enough to select a site.
    form.Sites().SetSelectionRectangle({5, 5, 10, 10});
    EXPECT_EQ(surface.events, std::vector<std::string> {"SelectionChange:A"});
    surface.events.clear();
    // Only the upper half of both labels is covered, which again suffices. Two sites selected in
    // one go raise one event, not one for each site.
    form.Sites().SetSelectionRectangle({0, 0, 200, 10});
    EXPECT_EQ(surface.events, std::vector<std::string> {"MultipleSelection"});
    EXPECT_EQ(form.Sites().CountSelected(), 2);
}

TEST(Collection, ZOrderMovesOnlyTheFirstSelected)
{
    RecordingSurface surface;
    FormDocument form(surface);
    for (const char* name : {"A", "B", "C", "D"})
        form.Sites().CreateControl("Control!Label", name, {0, 0, 20, 20});
    // All four labels share one rectangle, so this selects them all. With A then deselected, B is
    // the first selected site in z-order.
    form.Sites().SetSelectionRectangle({0, 0, 30, 30});
    form.Sites().Site(0).SetSelected(false);
    auto order = [&] {
        std::string names;
        form.Sites().EnumControls([&](const std::string& name, const std::string&) {
            names += name;
            return true;
        });
        return names;
    };
    form.Sites().BringSelectedToFront();
    // The end of the enumeration is the front: B goes last, while C and D stay although they are
    // selected too.
    EXPECT_EQ(order(), "ACDB");
    form.Sites().SendSelectedToBack();
    // The first selected site is now C, since B has moved to the end, and C alone goes to the
    // start.
    EXPECT_EQ(order(), "CADB");
    EXPECT_EQ(form.Sites().Item(std::int64_t {0})->GetName(), "C");
    // An index equal to the count gives null, not an error.
    EXPECT_EQ(form.Sites().Item(std::int64_t {4}), nullptr);
    // Unlike the search for default names, looking up a control by name is case-sensitive.
    EXPECT_EQ(form.Sites().Item("c"), nullptr);

    surface.events.clear();
    form.Sites().DeleteSelection();
    // B, C and D were still selected after the moves, so only A is left.
    EXPECT_EQ(order(), "A");
    EXPECT_EQ(surface.events.front(), "SelectionChange:form");
}

// A control that is not installed: its site cannot be created.
struct UninstalledControlSite : SiteBase {
    using SiteBase::SiteBase;
    // This failure is what the test needs; the other overrides only complete the class.
    bool CreateObject(std::string_view, std::optional<Rect>, QPropertyBag*) override { return false; }
    int ReadControlProps(Properties&) override { return 0; }
    Result GetPropertyValue(std::int32_t, Value&) override { return Result::notImplemented; }
    Result SetPropertyValue(std::int32_t, const Value&) override { return Result::notImplemented; }
    bool WriteOwnState(QPropertyBag&) override { return false; }
};

// Labels and buttons are built in, whereas Some.Control goes to the site factory if the form was
// given one. It stands in the middle so that the tests can see what happens to the block after it.
const std::string kThreeControls = "BeginForm Form\r\nBeginControl Control!Label\r\n(Name) = A\r\nEndControl\r\n"
                                   "BeginControl Some.Control\r\n(Name) = B\r\nValue = 1\r\nEndControl\r\n"
                                   "BeginControl Control!Button\r\n(Name) = C\r\nEndControl\r\nEndForm\r\n";

TEST(Collection, ABlockWhoseControlCannotBeCreatedIsSkipped)
{
    RecordingSurface surface;
    FormDocument form(surface, [](Surface& s, Controls& c) { return std::make_unique<UninstalledControlSite>(s, c); });
    ASSERT_TRUE(form.ReadForm(kThreeControls, std::nullopt));
    ASSERT_EQ(form.Sites().Count(), 2);
    // C has moved up to index 1, so the reader went on after the block that failed and left no
    // gap.
    EXPECT_EQ(form.Sites().Item(std::int64_t {1})->GetName(), "C");
}

TEST(Collection, WithoutAControlHostActiveXBlocksAreKeptAsStored)
{
    RecordingSurface surface;
    FormDocument form(surface);
    ASSERT_TRUE(form.ReadForm(kThreeControls, std::nullopt));
    ASSERT_EQ(form.Sites().Count(), 3);
    EXPECT_EQ(form.Sites().Item(std::int64_t {1})->GetName(), "B");
    std::optional<FormImage> image = form.WriteForm();
    ASSERT_TRUE(image);
    // The block gave no position, so the default one is written: top 10, left 10, height 30 and
    // width 70. The Value line follows as it was read.
    EXPECT_NE(image->text.find("\t\t(Name) = B\r\n\t\t(Top) = 10\r\n\t\t(Left) = 10\r\n\t\t(Height) = 30\r\n"
                               "\t\t(Width) = 70\r\n\t\tValue = 1\r\n\tEndControl\r\n"),
        std::string::npos);
    // Without a bag there is no control to create.
    EXPECT_FALSE(form.Sites().CreateControl("Control!NoSuchKind", "", {0, 0, 10, 10}));
    EXPECT_FALSE(form.Sites().CreateControl("Some.ProgID", "", {0, 0, 10, 10}));
    EXPECT_EQ(form.Sites().Count(), 3);
}

// A site whose control has a window of its own; what is sent to the window
// is recorded.
struct WindowedSite : SiteBase {
    // One recorded call, with a comparison so that whole lists of messages can be checked at once.
    struct Message {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        bool operator==(const Message&) const = default;
    };

    WindowedSite(Surface& surface, Controls& controls, WindowHandle window)
        : SiteBase(surface, controls)
        , window(window)
    {
    }
    // Fills in the SiteBase fields itself and leaves the property set to MakePropertySet, whose
    // result decides whether the creation succeeded.
    bool CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag) override
    {
        rect_ = rect.value_or(kDefaultSiteRect);
        baseName_ = "Windowed";
        created_ = true;
        className_ = className;
        return MakePropertySet(className, bag);
    }
    int ReadControlProps(Properties&) override { return 0; }
    Result GetPropertyValue(std::int32_t, Value&) override { return Result::notImplemented; }
    Result SetPropertyValue(std::int32_t, const Value&) override { return Result::notImplemented; }
    bool WriteOwnState(QPropertyBag&) override { return false; }
    WindowHandle ControlWindowHandle() const override { return window; }
    void SendToControlWindow(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        sent.push_back({message, wParam, lParam});
    }

    WindowHandle window;
    std::vector<Message> sent;
};

TEST(Collection, SitesAreFoundAndReachedByTheirControlsWindows)
{
    RecordingSurface surface;
    // The addresses of these elements serve as window handles. They are only compared, so distinct
    // addresses are all that is needed.
    int windows[2] = {};
    int made = 0;
    FormDocument form(surface, [&](Surface& s, Controls& c) {
        // Each call hands out the next handle, A taking windows[0] and B windows[1]. The array has
        // room for two calls only; the label is built in and must not come through here.
        return std::make_unique<WindowedSite>(s, c, &windows[made++]);
    });
    Controls& sites = form.Sites();
    sites.CreateControl("Control!Label", "Label", {0, 0, 20, 20}); // windowless
    sites.CreateControl("Some.Control", "A", {0, 0, 20, 20});
    sites.CreateControl("Some.Control", "B", {0, 0, 20, 20});
    ASSERT_EQ(sites.Count(), 3);
    auto& b = dynamic_cast<WindowedSite&>(sites.Site(2));

    EXPECT_EQ(sites.SiteByWindow(&windows[1]), &b);
    EXPECT_EQ(sites.SiteByWindow(&windows[0]), &sites.Site(1));
    // No window is nobody's, although the label has none.
    EXPECT_EQ(sites.SiteByWindow(nullptr), nullptr);
    // The address of made is a handle that is not null yet belongs to no site.
    EXPECT_EQ(sites.SiteByWindow(&made), nullptr);

    EXPECT_TRUE(sites.SendToSiteWindow(&windows[1], 0x111, 2, -3));
    EXPECT_EQ(b.sent, (std::vector<WindowedSite::Message> {{0x111, 2, -3}}));
    EXPECT_FALSE(sites.SendToSiteWindow(nullptr, 0x111, 2, -3));
    EXPECT_FALSE(sites.SendToSiteWindow(&made, 0x111, 2, -3));
    // Neither refused call may reach a control, so B still has only the first message.
    EXPECT_EQ(b.sent.size(), 1u);
}

} // namespace
} // namespace designpad::test
