// The template engine: its marks, its loops and its bounds.
#include "Engine.h"

#include "NativeLibrary.h"

#include <map>

namespace cbuilder::testing {
namespace {

// An owner that answers from tables and records every question.
class RecordingOwner : public EngineOwner {
public:
    // A loop missing from the table leaves both bounds as the engine passed them, so the engine's
    // own starting values decide what an unknown loop yields.
    void GetBounds(const std::string& LoopName, std::int32_t& LowerBound, std::int32_t& UpperBound) override
    {
        boundsAsked.push_back(LoopName);
        if (auto found = bounds.find(LoopName); found != bounds.end()) {
            LowerBound = found->second.first;
            UpperBound = found->second.second;
        }
    }
    // Each question is noted as loop|variable|index. A name missing from the table is answered
    // with its own mark, so unknown text comes back as it was written, and an index is appended
    // only from 0 up: v at 5 gives V5, at -1 plain V.
    void GetVariableValue(const std::string& LoopName, const std::string& VariableName, std::int32_t indexValue,
                          std::string& VariableValue) override
    {
        asked.push_back(LoopName + "|" + VariableName + "|" + std::to_string(indexValue));
        auto found = values.find(VariableName);
        VariableValue = found == values.end() ? "<" + VariableName + ">" : found->second;
        if (indexValue >= 0)
            VariableValue += std::to_string(indexValue);
    }

    // Lower and upper bound, both included: {1, 2} makes two passes and {1, 0} none.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> bounds;
    std::map<std::string, std::string> values;
    std::vector<std::string> boundsAsked;
    std::vector<std::string> asked;
};

class EngineTest : public NativeLibraryTest {
protected:
    // Every call builds a new engine, so the limit flag is copied out before the engine is gone
    // and tells of the latest expansion only.
    std::string Expand(const std::string& text, EngineLimits limits = {})
    {
        Engine engine(owner_, *os_, limits);
        std::string result = engine.Replace(text);
        limitReached_ = engine.LimitReached();
        return result;
    }

    RecordingOwner owner_;
    bool limitReached_ = false;
};

TEST_F(EngineTest, VariablesAndTextThatIsNone)
{
    owner_.values = {{"projname", "demo"}, {"a<b", "AB"}};
    EXPECT_EQ(Expand("name=<projname>;"), "name=demo;");
    // Outside any loop the owner gets an empty loop name and the index -1.
    EXPECT_EQ(owner_.asked, (std::vector<std::string>{"|projname|-1"}));
    struct Case {
        const char* text;
        const char* expansion;
    };
    // Text that is no complete mark stays as written. A loop needs a name, a comma and a closing
    // brace: {configs} lacks the comma, {,body} the name and {a,b { the end. In <a<b> the name
    // runs from the first < to the >, so the second < belongs to it.
    const Case cases[] = {
        {"<>", "<>"},
        {"< name>", "< name>"},
        {"<a<b>", "AB"},
        {"a << EOF\r\nx\r\n<<", "a << EOF\r\nx\r\n<<"},
        {"$(<) and $< -o $@", "$(<) and $< -o $@"},
        {"<unterminated", "<unterminated"},
        {"x > y }", "x > y }"},
        {"${OUTDIR} {configs} {,body} {a,b {", "${OUTDIR} {configs} {,body} {a,b {"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.text), c.expansion) << c.text;
}

TEST_F(EngineTest, LoopsNestAndTakeTheOwnersBounds)
{
    owner_.values = {{"cfg_name", "C"}, {"v", "V"}};
    owner_.bounds = {{"configs", {1, 2}}, {"a", {1, 2}}, {"b", {5, 6}}, {"none", {1, 0}}};
    EXPECT_EQ(Expand("{configs,<cfg_name:x> }"), "C1 C2 ");
    // The x stands for the index of the innermost loop around the mark. The inner loop gives V5V6,
    // and the mark behind it is back in the outer loop and gives V1, then V2 on the second pass.
    EXPECT_EQ(Expand("{a,{b,<v:x>},<v:x>}"), "V5V6,V1V5V6,V2");
    EXPECT_EQ(Expand("{a,[{b,<v:x>}]}"), "[V5V6][V5V6]");
    EXPECT_EQ(Expand("{none,anything}"), "");
    EXPECT_EQ(Expand("{unknown,anything}"), "");
    EXPECT_EQ(Expand("<v:x>"), "V");
    EXPECT_EQ(owner_.asked.back(), "|v|-1");
    // Only :x is split off as an index. With :2 the owner is asked for the whole name cfg_name:2
    // at -1, on each of the two passes.
    EXPECT_EQ(Expand("{configs,<cfg_name:2>}"), "<cfg_name:2><cfg_name:2>");
    EXPECT_EQ(owner_.asked.back(), "|cfg_name:2|-1");
}

TEST_F(EngineTest, DamagedTemplatesReachABoundAndYieldNothing)
{
    owner_.bounds = {{"a", {1, 1}}, {"big", {1, 2147483647}}, {"wide", {1, 1000}}};
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "{a,";
    deep += "x" + std::string(200, '}');
    EXPECT_EQ(Expand(deep), "");
    EXPECT_TRUE(limitReached_);
    // The body is empty, so no output grows; the bound has to count passes as well as text.
    EXPECT_EQ(Expand("{big,}"), "");
    EXPECT_TRUE(limitReached_);
    // Three loops of 1000 passes would make a thousand million copies of "text".
    EXPECT_EQ(Expand("{wide,{wide,{wide,text}}}", EngineLimits{64, 1u << 30, 1u << 20}), "");
    EXPECT_TRUE(limitReached_);
    EXPECT_EQ(Expand("{a,fine}"), "fine");
    EXPECT_FALSE(limitReached_);
    // Many unmatched marks are read in linear time.
    std::string marks(200000, '{');
    // None of these marks is closed, so a search to the end from each one would take tens of
    // billions of steps.
    marks += std::string(200000, '<');
    EXPECT_EQ(Expand(marks), marks);
}

TEST_F(EngineTest, FilesInAndOut)
{
    Engine engine(owner_, *os_);
    // Set after the engine was built: it asks the owner at the time of expansion.
    owner_.values = {{"x", "X"}};
    EXPECT_EQ(engine.LoadAndReplace(Path("missing.txt")), "");
    WriteFile(Path("t.txt"), "a<x>b\r\n");
    EXPECT_EQ(engine.LoadAndReplace(Path("t.txt")), "aXb\r\n");
    EXPECT_TRUE(engine.LoadReplaceAndSave(Path("t.txt"), Path("out.txt")));
    EXPECT_EQ(ReadFile(Path("out.txt")), "aXb\r\n");
    // An empty result counts as a failure, and no file is created for it.
    EXPECT_FALSE(engine.ReplaceAndSave("", Path("empty.txt")));
    EXPECT_FALSE(Exists(Path("empty.txt")));
    EXPECT_TRUE(engine.ReplaceAndSave("<x>", Path("direct.txt")));
    EXPECT_EQ(ReadFile(Path("direct.txt")), "X");
}

} // namespace
} // namespace cbuilder::testing
