// Tables for commenting out and uncommenting selected lines.
#include "CommentBlock.h"

#include <gtest/gtest.h>

using velkast::documents::CommentBlock;

TEST(CommentBlock, CommentsAndUncommentsEveryLineKeepingTheSelectionsEnd)
{
    struct Case { const char* selection; bool comment; const char* result; };
    const Case cases[] = {
        // Two lines from column 1 to column 1 of the third: the final line break stays.
        {"int a;\r\nint b;\r\n", true, "//int a;\r\n//int b;\r\n"},
        // A selection ending inside a line gets no line break added.
        {"int a;\r\nint b;", true, "//int a;\r\n//int b;"},
        {"//int a;\r\n  //int b;\r\n//\r\n", false, "int a;\r\n  //int b;\r\n\r\n"},
        {"\r\n", false, "\r\n"},
        {"\r\n", true, "//\r\n"},
        {"x", false, "x"},
        {"", true, "//"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommentBlock(c.selection, "//", c.comment), c.result) << c.selection;
}

TEST(CommentBlock, UsesTheEditorsOwnToken)
{
    EXPECT_EQ(CommentBlock("Dim a\r\nDim b\r\n", "'", true), "'Dim a\r\n'Dim b\r\n");
    EXPECT_EQ(CommentBlock("'Dim a\r\nDim b", "'", false), "Dim a\r\nDim b");
}
