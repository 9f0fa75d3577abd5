// The keyed collection: order, case-insensitive keys, positions and errors.
#include "Collection.h"

#include <gtest/gtest.h>

#include <functional>

using velkast::errors::RuntimeError;
using velkast::forms::Collection;

namespace {

// Exercises the collection through its public calls alone. ErrorNumberOf turns a thrown
// RuntimeError into its number, with 0 for an action that returned normally, so a refusal can be
// compared like any value. Items joins the items by position, so one string shows both content and
// order.
long ErrorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

std::string Items(const Collection<std::string>& c)
{
    std::string all;
    for (long i = 1; i <= c.Count(); ++i)
        all += c.Item(i);
    return all;
}

}

TEST(Collection, KeepsOrderAndFindsKeysWithoutRegardToCase)
{
    Collection<std::string> c;
    c.Add("a", "First");
    c.Add("b");
    c.Add("c", "third");
    EXPECT_EQ(Items(c), "abc");
    EXPECT_EQ(c.Item("FIRST"), "a");
    EXPECT_EQ(c.IndexOf("Third"), 3);
    EXPECT_EQ(c.KeyOf(1), "First");
    EXPECT_TRUE(c.Exists("first"));
    EXPECT_FALSE(c.Exists(""));
    c.Remove("first");
    EXPECT_EQ(Items(c), "bc");
    EXPECT_EQ(c.IndexOf("third"), 2);
}

TEST(Collection, AddsBeforeAndAfterPositions)
{
    Collection<std::string> c;
    c.Add("b");
    c.Add("a", "", 1);
    c.Add("d", "", std::nullopt, 2);
    // The list is "abd" by now; going in after position 2 puts "c" ahead of "d".
    c.Add("c", "", std::nullopt, 2);
    EXPECT_EQ(Items(c), "abcd");
}

TEST(Collection, RaisesTheKnownErrorNumbers)
{
    Collection<int> c;
    c.Add(1, "k");
    EXPECT_EQ(ErrorNumberOf([&] { c.Add(2, "K"); }), 457);
    EXPECT_EQ(ErrorNumberOf([&] { c.Item(0); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { c.Item(2); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { c.Item("none"); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { c.Remove("none"); }), 5);
    // Giving both places is refused before either position is looked at.
    EXPECT_EQ(ErrorNumberOf([&] { c.Add(3, "", 1, 1); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { c.Add(3, "", 5); }), 9);
    // Add checks key and position before it inserts, so the refused calls left the list alone.
    EXPECT_EQ(c.Count(), 1);
}
