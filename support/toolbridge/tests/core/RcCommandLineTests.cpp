// rc's command lines as windres's.
#include "RcCommandLine.h"

#include <gtest/gtest.h>

namespace velkast::toolbridge {
namespace {

using Words = std::vector<std::string>;

TEST(RcCommandLine, OptionsBecomeWindresOptions)
{
    struct Case {
        Words rc;
        const char* include;
        Words windres;
    };
    // The lists are compared in order: the options passed on, then the include folders as they are
    // searched, then the formats, the script and last the compiled file.
    const Case cases[] = {
        // The project resource service's line.
        {{"/fo", "C:\\proj\\resource.res", "C:\\proj\\resource.rc"},
         "",
         {"--include-dir=C:/proj", "--input-format=rc", "--output-format=res", "--input=C:/proj/resource.rc",
          "--output=C:/proj/resource.res"}},
        // The import tool's line: /i before the Include variable, the
        // script's folder last.
        {{"/fo", "T:\\tmp\\x.res", "/i", "Debug", "/i", "Release", "C:\\p\\app.rc"},
         "C:\\inc;;D:\\more inc;",
         {"--include-dir=Debug", "--include-dir=Release", "--include-dir=C:/inc", "--include-dir=D:/more inc",
          "--include-dir=C:/p", "--input-format=rc", "--output-format=res", "--input=C:/p/app.rc",
          "--output=T:/tmp/x.res"}},
        // Glued values, "-" and any case; /x leaves Include out; no /fo
        // names the compiled file after the script.
        {{"-FOout\\a.res", "/IRes\\Inc", "/x", "/r", "/v", "/dDEBUG=1", "/u", "NDEBUG", "/l", "0x409", "/c1252",
          "sub\\app.rc"},
         "C:\\inc",
         {"--verbose", "--define=DEBUG=1", "--undefine=NDEBUG", "--language=0x409", "--codepage=1252",
          "--include-dir=Res/Inc", "--include-dir=sub", "--input-format=rc", "--output-format=res",
          "--input=sub/app.rc", "--output=out/a.res"}},
        {{"app.rc"}, "", {"--include-dir=.", "--input-format=rc", "--output-format=res", "--input=app.rc",
                          "--output=app.res"}},
        {{"dir.x\\script"}, "", {"--include-dir=dir.x", "--input-format=rc", "--output-format=res",
                                 "--input=dir.x/script", "--output=dir.x/script.res"}},
    };
    for (const Case& c : cases) {
        WindresCommand command = WindresArgumentsForRc(c.rc, c.include);
        // The last word of each rc line here is the script, which tells a failing case apart.
        EXPECT_EQ(command.error, "") << c.rc.back();
        EXPECT_EQ(command.arguments, c.windres) << c.rc.back();
        // Each expected list ends with its --output word, so this holds command.output to the very
        // path windres is told to write.
        EXPECT_EQ("--output=" + command.output, c.windres.back()) << c.rc.back();
    }
}

TEST(RcCommandLine, FaultyCommandLinesAreRefused)
{
    struct Case {
        Words rc;
        const char* error;
    };
    // In "/fo x.res" the only other word is used up as the option's value, so no script is left.
    // In "a.rc /fo" the script is already taken when /fo is read at index 1, and 1 + 1 equals the
    // size 2, so there is no word for its value.
    const Case cases[] = {
        {{"/fo", "x.res"}, "rc: no resource script given"},
        {{}, "rc: no resource script given"},
        {{"a.rc", "b.rc"}, "rc: more than one resource script: b.rc"},
        {{"a.rc", "/fo"}, "rc: option /fo needs a value"},
        {{"/q", "a.rc"}, "rc: unknown option /q"},
    };
    for (const Case& c : cases) {
        // The failing case is not labelled with its last word as in the test above, because one of
        // these lines has no words at all.
        WindresCommand command = WindresArgumentsForRc(c.rc, "");
        EXPECT_EQ(command.error, c.error);
        // Nothing read before the error may show up here, so a caller cannot run windres with half
        // a command line.
        EXPECT_TRUE(command.arguments.empty());
    }
}

} // namespace
} // namespace velkast::toolbridge
