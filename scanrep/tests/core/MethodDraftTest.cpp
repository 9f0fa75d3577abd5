// The type library writer's method draft: its parameter table and the names
// that go with the method.
#include "scanrep/core/MethodDraft.h"

#include <gtest/gtest.h>

namespace scanrep {
namespace {

// Begin's third argument sizes the parameter table up front, and SetParam and SetParamFlags then
// address its rows by index, answering false for an index outside it without growing the table.
// Names puts the method name first and the parameter names after it, and the invoke kind decides
// whether the last one is left out.
TEST(MethodDraft, FillsRowsOnlyInsideTheTable)
{
    MethodDraft draft = MethodDraft::Begin("Move", 25, 2, 28, 3);
    EXPECT_TRUE(draft.SetParam(0, "x", 3, false));
    EXPECT_TRUE(draft.SetParam(1, "result", 3 + pointerTypeBit, true));
    EXPECT_FALSE(draft.SetParam(2, "beyond", 3, false));
    EXPECT_FALSE(draft.SetParam(-1, "before", 3, false));
    EXPECT_EQ(draft.params.size(), 2u);
    // SetParam's last argument picks the starting flags: false gives 1, true gives 2.
    EXPECT_EQ(draft.params[0].flags, 1u);
    EXPECT_EQ(draft.params[1].flags, 2u);
    EXPECT_TRUE(draft.SetParamFlags(1, 10));
    EXPECT_FALSE(draft.SetParamFlags(2, 10));
    EXPECT_EQ(draft.params[1].flags, 10u);
    EXPECT_TRUE(draft.params[1].IsPointer());
    // The row was given 3 + pointerTypeBit; BaseType takes the bit off again, and the flag change
    // has not disturbed the type.
    EXPECT_EQ(draft.params[1].BaseType(), 3);
    EXPECT_EQ(draft.Names(), (std::vector<std::string>{"Move", "x", "result"}));
}

TEST(MethodDraft, AMethodWithoutParametersHasNoRows)
{
    // An offset of -1 marks the method dispatchOnly and is stored as 0, not as -1.
    MethodDraft draft = MethodDraft::Begin("Refresh", 25, 0, -1, 7);
    EXPECT_TRUE(draft.dispatchOnly);
    EXPECT_EQ(draft.vtableOffset, 0);
    EXPECT_FALSE(draft.SetParam(0, "x", 3, false));
    EXPECT_EQ(draft.Names(), (std::vector<std::string>{"Refresh"}));
}

TEST(MethodDraft, APropertyWriteNamesNotItsLastParameter)
{
    for (InvokeKind kind : {InvokeKind::propertyPut, InvokeKind::propertyPutRef}) {
        MethodDraft draft = MethodDraft::Begin("Caption", 25, 1, 36, 4);
        draft.invokeKind = static_cast<std::int32_t>(kind);
        draft.SetParam(0, "newValue", 8, false);
        EXPECT_EQ(draft.Names(), (std::vector<std::string>{"Caption"}));
    }
    // Same name and parameter count as above, so only the invoke kind explains why the parameter
    // name is kept here.
    MethodDraft read = MethodDraft::Begin("Caption", 25, 1, 40, 4);
    read.invokeKind = static_cast<std::int32_t>(InvokeKind::propertyGet);
    read.SetParam(0, "value", 8 + pointerTypeBit, true);
    EXPECT_EQ(read.Names(), (std::vector<std::string>{"Caption", "value"}));
}

TEST(MethodDraft, CutsNamesTo1023Characters)
{
    // Begin and SetParam each cut the name they are given.
    MethodDraft draft = MethodDraft::Begin(std::string(1100, 'm'), 25, 1, 0, 1);
    draft.SetParam(0, std::string(1100, 'p'), 3, false);
    EXPECT_EQ(draft.name.size(), 1023u);
    EXPECT_EQ(draft.params[0].name.size(), 1023u);
}

} // namespace
} // namespace scanrep
