// The catalogue walk over an in-memory class store: which classes count as
// controls, the five texts, the value rule and the cap.
#include "ActiveXCatalogue.h"

#include <gtest/gtest.h>

#include <map>

using namespace velkast::documents;

namespace {

// A key tree held in memory: each key has an optional default value and
// subkeys in enumeration order. Opens and enumerations are counted.
struct MemoryKey {
    std::string name;
    std::optional<std::string> value;
    std::vector<MemoryKey> subkeys;
    // Holds indices, which stay valid when the vector grows; Add and Remove must keep them in step
    // with subkeys.
    std::map<std::string, std::size_t> positions;  // of subkeys, by name

    // The returned reference lasts only until the next Add on the same key, which may move the
    // vector's elements, so finish with one subkey before adding its sibling.
    MemoryKey& Add(const std::string& subkeyName, std::optional<std::string> defaultValue = std::nullopt)
    {
        positions[subkeyName] = subkeys.size();
        subkeys.push_back({subkeyName, std::move(defaultValue), {}, {}});
        return subkeys.back();
    }
    // Erasing shifts the later subkeys down, so the positions are rebuilt from scratch. A name
    // that is not there changes nothing.
    void Remove(const std::string& subkeyName)
    {
        std::erase_if(subkeys, [&](const MemoryKey& sub) { return sub.name == subkeyName; });
        positions.clear();
        for (std::size_t i = 0; i < subkeys.size(); ++i)
            positions[subkeys[i].name] = i;
    }
};

struct Counters {
    // Counts the calls of SubKeyName, including the failing one that ends a walk.
    int enumerations = 0;
};

// Keeps references only, so the key tree and the counters must outlive it and the tree must not
// change while it is in use. The counters can still be raised from the const methods because they
// are reached through a reference.
class MemoryClassKey : public ClassKey {
public:
    MemoryClassKey(const MemoryKey& key, Counters& counters) : key_(key), counters_(counters) {}

    // Follows a backslash-separated path one part at a time and answers null as soon as a part has
    // no subkey of exactly that name.
    std::unique_ptr<ClassKey> OpenSubKey(const std::string& path) const override
    {
        const MemoryKey* key = &key_;
        std::size_t start = 0;
        while (key && start <= path.size()) {
            // On the last part find answers npos, and min turns it into the path's size; start
            // then becomes size + 1, which ends the loop.
            const std::size_t end = std::min(path.find('\\', start), path.size());
            const std::string part = path.substr(start, end - start);
            const auto found = key->positions.find(part);
            key = found == key->positions.end() ? nullptr : &key->subkeys[found->second];
            start = end + 1;
        }
        return key ? std::make_unique<MemoryClassKey>(*key, counters_) : nullptr;
    }

    std::optional<std::string> SubKeyName(unsigned long index) const override
    {
        ++counters_.enumerations;
        if (index >= key_.subkeys.size())
            return std::nullopt;
        return key_.subkeys[index].name;
    }

    // A value longer than the limit is refused whole, not cut; one of exactly the limit still
    // passes.
    std::optional<std::string> DefaultValueBytes(std::size_t limit) const override
    {
        if (!key_.value || key_.value->size() > limit)
            return std::nullopt;
        return key_.value;
    }

private:
    const MemoryKey& key_;
    Counters& counters_;
};

// Adds the terminating zero that registry strings normally carry; cases that need raw bytes build
// their strings without it.
std::string Stored(const std::string& text)
{
    return text + '\0';
}

// A control class with every subkey the catalogue needs.
MemoryKey& AddControl(MemoryKey& classes, const std::string& clsid, const std::string& progId)
{
    MemoryKey& entry = classes.Add(clsid, Stored(progId + " Control"));
    entry.Add("Control");
    entry.Add("ProgID", Stored(progId));
    entry.Add("ToolboxBitmap32", Stored("C:\\ocx\\" + progId + ".ocx, 1"));
    entry.Add("InprocServer32", Stored("C:\\ocx\\" + progId + ".ocx"));
    return entry;
}

// Callers that do not care about the enumeration count pass no counters, and a local set takes it
// instead.
std::vector<ActiveXEntry> Walk(const MemoryKey& classes, Counters* counters = nullptr)
{
    Counters own;
    return WalkControls(MemoryClassKey(classes, counters ? *counters : own));
}

}

TEST(ActiveXCatalogue, ReadsTheFiveTextsOfEachControlInEnumerationOrder)
{
    MemoryKey classes;
    // "{B}" goes in before "{A}", so a walk that sorted its classes would fail here.
    AddControl(classes, "{B}", "Second.Ctl");
    AddControl(classes, "{A}", "First.Ctl");
    const std::vector<ActiveXEntry> entries = Walk(classes);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].ClsId, "{B}");
    EXPECT_EQ(entries[0].ProgID, "Second.Ctl");
    EXPECT_EQ(entries[0].Name, "Second.Ctl Control");
    EXPECT_EQ(entries[0].Bitmap, "C:\\ocx\\Second.Ctl.ocx, 1");
    EXPECT_EQ(entries[0].ServerPath, "C:\\ocx\\Second.Ctl.ocx");
    EXPECT_EQ(entries[1].ClsId, "{A}");
}

TEST(ActiveXCatalogue, ClassesMissingASubkeyAreLeftOut)
{
    struct Case { const char* removed; bool catalogued; };
    // Removing "nothing" leaves the class intact, which shows that the other cases fail for the
    // missing subkey and not for a faulty fixture.
    const Case cases[] = {{"Control", false}, {"ProgID", false}, {"ToolboxBitmap32", false},
                          {"InprocServer32", false}, {"nothing", true}};
    for (const Case& c : cases) {
        MemoryKey classes;
        MemoryKey& entry = AddControl(classes, "{C}", "One.Ctl");
        entry.Remove(c.removed);
        EXPECT_EQ(Walk(classes).size(), c.catalogued ? 1u : 0u) << c.removed;
    }
}

TEST(ActiveXCatalogue, ToolboxBitmap32IsPreferredOverToolboxBitmap)
{
    MemoryKey classes;
    MemoryKey& older = AddControl(classes, "{OLD}", "Old.Ctl");
    // With the preferred subkey gone, the class must fall back to ToolboxBitmap; the second class
    // has both and must show no trace of "ignored.ocx".
    older.Remove("ToolboxBitmap32");
    older.Add("ToolboxBitmap", Stored("old.ocx, 2"));
    MemoryKey& both = AddControl(classes, "{BOTH}", "Both.Ctl");
    both.Add("ToolboxBitmap", Stored("ignored.ocx, 9"));
    const std::vector<ActiveXEntry> entries = Walk(classes);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Bitmap, "old.ocx, 2");
    EXPECT_EQ(entries[1].Bitmap, "C:\\ocx\\Both.Ctl.ocx, 1");
}

TEST(ActiveXCatalogue, DefaultValuesFollowTheByteRule)
{
    struct Case { std::optional<std::string> stored; const char* text; };
    // Stored adds one byte, so 1022 characters make 1023 bytes and 1023 characters make 1024, one
    // on each side of the limit. A null text stands for the expected run of 1022 "x". The explicit
    // length 9 keeps the zero inside "Two\0Parts", where a plain literal would end.
    const Case cases[] = {
        {std::nullopt, ""},                               // no value at all
        {std::string(), ""},                              // size 0
        {Stored(""), ""},                                 // just the terminating zero
        {Stored("Name"), "Name"},                         // the zero is dropped
        {std::string("NoZero"), "NoZero"},                // never cut a stored character
        {std::string("Two\0Parts", 9) + '\0', "Two"},     // the text ends at its zero
        {Stored(std::string(1022, 'x')), nullptr},        // 1023 bytes: read whole
        {Stored(std::string(1023, 'x')), ""},             // 1024 bytes: fails
        {Stored("\xC4\xE4\xD6"), "\xC4\xE4\xD6"},         // bytes of the code page stay bytes
    };
    for (const Case& c : cases) {
        MemoryKey key{"", c.stored, {}, {}};
        Counters counters;
        const std::string expected = c.text ? c.text : std::string(1022, 'x');
        EXPECT_EQ(ReadDefaultValue(MemoryClassKey(key, counters)), expected);
    }
}

TEST(ActiveXCatalogue, AnEmptyProgIDStillCataloguesTheClass)
{
    MemoryKey classes;
    MemoryKey& entry = AddControl(classes, "{E}", "Gone");
    // The subkey stays and only its value is emptied, so the test separates a ProgID without text
    // from a missing one.
    for (MemoryKey& sub : entry.subkeys)
        if (sub.name == "ProgID")
            sub.value = Stored("");
    const std::vector<ActiveXEntry> entries = Walk(classes);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].ProgID, "");
}

TEST(ActiveXCatalogue, TheWalkStopsAt4095EntriesWithoutLookingFurther)
{
    struct Case { std::size_t controls; std::size_t entries; int enumerations; };
    // With 4094 controls there are 4094 successful calls and one that fails, 4095 in all. With
    // 4095 the list is full after as many calls, so the failing call never comes.
    const Case cases[] = {
        {0, 0, 1},          // the first failed index ends the walk
        {4094, 4094, 4095},
        {4095, 4095, 4095},  // full: index 4095 is never asked for
        {4100, 4095, 4095},
    };
    for (const Case& c : cases) {
        MemoryKey classes;
        for (std::size_t i = 0; i < c.controls; ++i)
            AddControl(classes, "{" + std::to_string(i) + "}", "C" + std::to_string(i));
        Counters counters;
        const std::vector<ActiveXEntry> entries = Walk(classes, &counters);
        EXPECT_EQ(entries.size(), c.entries) << c.controls;
        EXPECT_EQ(counters.enumerations, c.enumerations) << c.controls;
        // Checks that the cap keeps the first classes: of 4100 controls the last one catalogued is
        // "{4094}".
        if (!entries.empty())
            EXPECT_EQ(entries.back().ClsId, "{" + std::to_string(c.entries - 1) + "}");
    }
}

TEST(ActiveXCatalogue, FindsAnEntryByClassIdOrProgIDExactly)
{
    MemoryKey classes;
    AddControl(classes, "{11}", "Edit.Ctl");
    // Shares its ProgID with the class before it, so the lookup by ProgID must answer the first of
    // the two, while the class id still reaches this one.
    AddControl(classes, "{22}", "Edit.Ctl");
    const std::vector<ActiveXEntry> entries = Walk(classes);
    // Compares addresses, so the lookup must point into the vector passed to it and not at a copy.
    EXPECT_EQ(FindActiveXEntry(entries, "Edit.Ctl"), &entries[0]);
    EXPECT_EQ(FindActiveXEntry(entries, "{22}"), &entries[1]);
    EXPECT_EQ(FindActiveXEntry(entries, "edit.ctl"), nullptr);
    EXPECT_EQ(FindActiveXEntry(entries, "Control!Label"), nullptr);
    EXPECT_EQ(FindActiveXEntry(entries, ""), nullptr);
}
