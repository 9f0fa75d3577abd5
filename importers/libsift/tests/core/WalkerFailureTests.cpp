// A damaged library: each failing read ends the walk with its own text, and
// the document is still closed.
#include "SampleLibrary.h"
#include "TypeLibWalker.h"

#include <gtest/gtest.h>

#include <functional>

namespace velkast::libsift {
namespace {

using model::Call;
using model::ModelTypeLibrary;

struct FailureCase {
    const char* expected;
    std::function<void(ModelTypeLibrary&)> damage;
    bool oneCoclass = false;
};

void Fail(ModelTypeLibrary& library, TypeReference type, Call call)
{
    library.types[type].failing.insert(call);
}

// A type outside the listed ones, whose read fails; the alias names it, so
// that it is first met as a type outside any function.
void AliasOfBrokenType(ModelTypeLibrary& library, Call call)
{
    model::ModelType broken;
    broken.doc.name = "Broken";
    broken.failing.insert(call);
    const TypeReference reference = library.Add(broken);
    library.types[model::SampleHandle].attributes.aliased = {vt::UserDefined, nullptr, reference};
}

const FailureCase Cases[] = {
    {"Can't get documentation from the typelib", [](ModelTypeLibrary& l) { l.failDocumentation = true; }},
    {"Can't get type info, index=3", [](ModelTypeLibrary& l) { l.failingTypeInfo.insert(3); }},
    {"Can not get type attributes of type info",
     [](ModelTypeLibrary& l) { Fail(l, model::SampleColors, Call::Attributes); }},
    {"Can not get documentation of type info",
     [](ModelTypeLibrary& l) { Fail(l, model::SampleColors, Call::Documentation); }},
    {"Can't get HREF of base interface", [](ModelTypeLibrary& l) { Fail(l, model::SampleShapes, Call::ImplType); }},
    {"Can't get base interface", [](ModelTypeLibrary& l) { Fail(l, model::SampleShapes, Call::Referenced); }},
    {"Can't get function description", [](ModelTypeLibrary& l) { Fail(l, model::SampleEvents, Call::Function); }},
    {"Can not get documentation of function, index=0",
     [](ModelTypeLibrary& l) { l.types[model::SampleEvents].functions[0].documentationFails = true; }},
    // Inside a function's body every failure is told the same way.
    {"Can't export a function", [](ModelTypeLibrary& l) { Fail(l, model::SampleEvents, Call::Names); }},
    {"Can't export a function", [](ModelTypeLibrary& l) { Fail(l, model::SamplePoint, Call::Attributes); }, true},
    {"Can't get variable description", [](ModelTypeLibrary& l) { Fail(l, model::SampleColors, Call::Variable); }},
    {"Can not get documentation of variable, index=1",
     [](ModelTypeLibrary& l) { l.types[model::SampleColors].variables[1].documentationFails = true; }},
    // Outside a function the parameter texts stand: an alias's type.
    {"Can't get type info of a parameter",
     [](ModelTypeLibrary& l) { l.types[model::SampleHandle].attributes.aliased = {vt::UserDefined, nullptr, 99}; }},
    {"Can't get documentation of the type info of a parameter",
     [](ModelTypeLibrary& l) { AliasOfBrokenType(l, Call::Documentation); }},
    {"Can't get type attribute of a type info", [](ModelTypeLibrary& l) { AliasOfBrokenType(l, Call::Attributes); }},
    // The coclass written first, in one-coclass mode.
    {"Can't get implementation typeflags in coclass",
     [](ModelTypeLibrary& l) { Fail(l, model::SampleFoo, Call::ImplTypeFlags); }, true},
    {"Can't get info about coclass", [](ModelTypeLibrary& l) { Fail(l, model::SampleFoo, Call::ImplType); }, true},
    {"Can't get typeinfo from coclass", [](ModelTypeLibrary& l) { Fail(l, model::SampleFoo, Call::Referenced); }, true},
    {"Can't get attributes of typeinfo",
     [](ModelTypeLibrary& l) { Fail(l, model::SampleEvents, Call::Attributes); }, true},
};

TEST(WalkerFailure, EachFailingReadEndsTheWalkWithItsText)
{
    for (const FailureCase& test : Cases) {
        ModelTypeLibrary library = model::SampleLibrary();
        test.damage(library);
        std::string document;
        TypeLibWalker walker(library, {"AX", true, 0}, document);
        const bool walked = test.oneCoclass ? walker.WalkCoclass(model::NumberedGuid(0x400)) : walker.WalkLibrary();
        EXPECT_FALSE(walked) << test.expected;
        EXPECT_EQ(walker.ErrorText(), test.expected);
        EXPECT_TRUE(document.ends_with("</TYPELIB>\r\n")) << test.expected;
        EXPECT_EQ(document.rfind("<TYPELIB>\r\n", 0), 0u);
    }
}

// An alias of a coclass stands for the coclass's default interface, whose
// kind is read from its containing library.
TEST(WalkerFailure, ACoclassTypeNeedsItsInterfacesKindFromTheLibrary)
{
    const struct {
        const char* expected;
        bool libraryFails;
    } cases[] = {{"Can't get typelib from typeinfo", true}, {"Can't get info about typeinfo from the lib", false}};
    for (const auto& [expected, libraryFails] : cases) {
        ModelTypeLibrary library;
        model::ModelType alias;
        alias.attributes.kind = static_cast<int>(TypeKind::Alias);
        alias.attributes.aliased = {vt::UserDefined, nullptr, 1};
        library.Add(alias);
        model::ModelType coclass;
        coclass.attributes.kind = static_cast<int>(TypeKind::Coclass);
        coclass.implemented.push_back({1, 2});
        library.Add(coclass);
        model::ModelType face;
        face.attributes.kind = static_cast<int>(TypeKind::Interface);
        library.Add(face);
        if (libraryFails)
            Fail(library, 2, Call::Library);
        else
            library.failingKind.insert(2);
        std::string document;
        TypeLibWalker walker(library, {}, document);
        EXPECT_FALSE(walker.WalkLibrary());
        EXPECT_EQ(walker.ErrorText(), expected);
    }
}

// A failure of the enum scan ends only the scan: the coclass and its types
// are still written, and the walk succeeds.
TEST(WalkerFailure, TheEnumScanStopsAloneAtADamagedType)
{
    ModelTypeLibrary library = model::SampleLibrary();
    library.failingTypeInfo.insert(0);
    std::string document;
    TypeLibWalker walker(library, {}, document);
    EXPECT_TRUE(walker.WalkCoclass(model::NumberedGuid(0x400)));
    EXPECT_EQ(walker.ErrorText(), "Can't get type info, index=0");
    EXPECT_NE(document.find("<NAME>Foo</NAME>"), std::string::npos);

    ModelTypeLibrary second;
    model::ModelType coclass;
    coclass.attributes.kind = static_cast<int>(TypeKind::Coclass);
    coclass.doc.name = "Alone";
    second.Add(coclass);
    model::ModelType broken;
    broken.failing.insert(Call::Attributes);
    second.Add(broken);
    std::string again;
    TypeLibWalker walkerAgain(second, {}, again);
    EXPECT_TRUE(walkerAgain.WalkCoclass(Guid {}));
    EXPECT_EQ(walkerAgain.ErrorText(), "Can't get type attribute of type info, index=1");
    EXPECT_NE(again.find("<NAME>Alone</NAME>"), std::string::npos);
}

// An entry whose type cannot be found by GUID is passed over.
TEST(WalkerFailure, AnUnknownCoclassGivesTheEnumsAlone)
{
    ModelTypeLibrary library = model::SampleLibrary();
    std::string document;
    TypeLibWalker walker(library, {}, document);
    EXPECT_TRUE(walker.WalkCoclass(model::NumberedGuid(0x999)));
    EXPECT_NE(document.find("<NAME>Colors</NAME>"), std::string::npos);
    EXPECT_EQ(document.find("<NAME>Foo</NAME>"), std::string::npos);
}

} // namespace
} // namespace velkast::libsift
