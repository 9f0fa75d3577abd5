// The bridge's step that puts a compiled file's dialogs back into script
// order, on files put together here: the side file's lines, dialogs of one
// name, names the file does not hold, and bytes that are no compiled file.
#include "DialogOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkast::toolbridge {
namespace {

void AppendWord(std::string& bytes, unsigned value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8 & 0xFF);
}

// A name field: "#n" for an ordinal, else the text.
void AppendName(std::string& bytes, const std::string& name)
{
    if (name[0] == '#') {
        AppendWord(bytes, 0xFFFF);
        AppendWord(bytes, static_cast<unsigned>(std::stoul(name.substr(1))));
        return;
    }
    for (char c : name)
        AppendWord(bytes, static_cast<unsigned char>(c));
    AppendWord(bytes, 0);
}

// One resource of a type and name whose data is its own text.
std::string Resource(unsigned type, const std::string& name, const std::string& data)
{
    std::string header;
    AppendName(header, "#" + std::to_string(type));
    AppendName(header, name);
    header.resize((header.size() + 3) & ~std::size_t(3), '\0');
    header.append(16, '\0');
    std::string bytes;
    AppendWord(bytes, static_cast<unsigned>(data.size()));
    AppendWord(bytes, 0);
    AppendWord(bytes, static_cast<unsigned>(header.size() + 8));
    AppendWord(bytes, 0);
    bytes += header + data;
    bytes.resize((bytes.size() + 3) & ~std::size_t(3), '\0');
    return bytes;
}

ResourceName Named(const std::string& text)
{
    return {false, 0, text};
}

ResourceName Numbered(std::uint16_t number)
{
    return {true, number, ""};
}

TEST(DialogOrder, TheSideFileListsNumbersAndNames)
{
    const std::vector<ResourceName> expected = {Numbered(200), Named("QUOTED NAME"), Numbered(0), Named("Z")};
    EXPECT_EQ(ReadDialogOrder("N 200\nS QUOTED NAME\r\nN 0\nX 1\nN 65536\nN 1a\nN \nS Z"), expected);
    EXPECT_TRUE(ReadDialogOrder("").empty());
}

TEST(DialogOrder, DialogsMoveAmongTheirOwnPlaces)
{
    const std::string icon = Resource(14, "#1", "icon");
    const std::string file = Resource(5, "ABOUT", "about") + icon + Resource(5, "#100", "first hundred") +
                             Resource(5, "#100", "second hundred") + Resource(5, "ZED", "zed!");
    // ZED is listed, the second 100 and ABOUT are not: they follow in the
    // order windres left them; a listed name the file lacks is passed over.
    const std::optional<std::string> ordered =
        WithDialogsInOrder(file, {Named("MISSING"), Named("ZED"), Numbered(100)});
    ASSERT_TRUE(ordered);
    EXPECT_EQ(*ordered, Resource(5, "ZED", "zed!") + icon + Resource(5, "#100", "first hundred") +
                            Resource(5, "ABOUT", "about") + Resource(5, "#100", "second hundred"));
}

TEST(DialogOrder, BytesThatAreNoCompiledFileAreLeftAlone)
{
    const std::string file = Resource(5, "A", "a") + Resource(5, "B", "b");
    for (const std::string& broken : {file.substr(0, file.size() - 9), file + "xy", file.substr(0, 20)})
        EXPECT_FALSE(WithDialogsInOrder(broken, {Named("B"), Named("A")})) << broken.size();
    EXPECT_EQ(WithDialogsInOrder("", {Named("A")}), "");
}

} // namespace
} // namespace velkast::toolbridge
