// The documents the walker writes for the sample library, whole and for one
// coclass, against golden files; and the work list's cap.
#include "SampleLibrary.h"
#include "TypeLibWalker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace velkast::libsift {
namespace {

using model::ModelTypeLibrary;
using model::SampleLibrary;

std::string DataPath(const std::string& name)
{
    const char* folder = std::getenv("VELKAST_TEST_DATA");
    return std::string(folder ? folder : "data") + "/" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares byte for byte; a differing document is left beside the test for
// a look (and, once checked, to become the new golden file).
void ExpectGolden(const std::string& document, const std::string& golden)
{
    const std::string expected = ReadFile(DataPath(golden));
    if (document != expected) {
        std::ofstream(golden, std::ios::binary) << document;
        ADD_FAILURE() << "the document differs from " << golden << "; it is written to the test's folder";
    }
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

std::string WalkWhole(ModelTypeLibrary& library, WalkOptions options)
{
    std::string document;
    TypeLibWalker walker(library, std::move(options), document);
    EXPECT_TRUE(walker.WalkLibrary()) << walker.ErrorText();
    EXPECT_EQ(walker.LibraryName(), "Sample");
    return document;
}

// With the prefix and the dual import: the dispinterface is named AXIFoo and
// holds its vtable interface IFoo, based on IDispatch. Unnamed parameters,
// optional ones and their defaults, the padded offset, the enum's -1, the
// escaped and the non-ASCII texts are all in it.
TEST(WalkerDocument, WholeLibraryWithDualInterfaces)
{
    ModelTypeLibrary library = SampleLibrary();
    const std::string document = WalkWhole(library, {"AX", true, -1});
    ExpectGolden(document, "sample-whole-dual.xml");
    EXPECT_EQ(Count(document, "<TYPEINFO>"), static_cast<size_t>(model::SampleFooInterface));
}

TEST(WalkerDocument, WholeLibraryWithoutDualInterfaces)
{
    ModelTypeLibrary library = SampleLibrary();
    const std::string document = WalkWhole(library, {"AX", false, 0});
    ExpectGolden(document, "sample-whole-nodual.xml");
    EXPECT_EQ(Count(document, "IMPLEMENTED_INTERFACE"), 0u);
}

// The coclass, the enums, then what they use, each once: the record that
// two interfaces use is written once.
TEST(WalkerDocument, OneCoclassWithWhatItUses)
{
    ModelTypeLibrary library = SampleLibrary();
    std::string document;
    TypeLibWalker walker(library, {"AX", true, 0}, document);
    ASSERT_TRUE(walker.WalkCoclass(model::NumberedGuid(0x400))) << walker.ErrorText();
    ExpectGolden(document, "sample-coclass-foo.xml");
    EXPECT_EQ(Count(document, "<GUID>{00000500-"), 1u);
}

// A coclass whose interface uses 600 distinct records: the coclass, the
// interface and the first 510 records are written.
TEST(WalkerDocument, OneCoclassWritesAtMost512Types)
{
    ModelTypeLibrary library;
    library.doc.name = "Many";
    model::ModelType coclass;
    coclass.attributes.kind = static_cast<int>(TypeKind::Coclass);
    coclass.attributes.guid = model::NumberedGuid(1);
    coclass.implemented.push_back({1, 1});
    library.Add(coclass);
    model::ModelType wide;
    wide.attributes.kind = static_cast<int>(TypeKind::Interface);
    wide.attributes.guid = model::NumberedGuid(2);
    for (int i = 0; i < 600; ++i) {
        model::ModelFunction function;
        function.description.memberId = i;
        function.description.result.type = {vt::UserDefined, nullptr, static_cast<TypeReference>(2 + i)};
        function.doc.name = "Get" + std::to_string(i);
        function.names = {function.doc.name};
        wide.functions.push_back(function);
    }
    library.Add(wide);
    for (int i = 0; i < 600; ++i) {
        model::ModelType record;
        record.attributes.kind = static_cast<int>(TypeKind::Record);
        record.attributes.guid = model::NumberedGuid(1000 + i);
        record.doc.name = "Record" + std::to_string(i);
        library.Add(record);
    }
    std::string document;
    TypeLibWalker walker(library, {}, document);
    ASSERT_TRUE(walker.WalkCoclass(model::NumberedGuid(1)));
    EXPECT_EQ(Count(document, "<TYPEINFO>"), 512u);
    EXPECT_EQ(Count(document, "<NAME>Record509</NAME>\r\n<DESCRIPTION>"), 1u);
    EXPECT_EQ(Count(document, "<NAME>Record510</NAME>\r\n<DESCRIPTION>"), 0u);
}

} // namespace
} // namespace velkast::libsift
