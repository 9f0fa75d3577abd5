// How the parse time of one file grows with its length.
#include "GrowthBench.h"

#include "ProjectContext.h"
#include "clsOneFile.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

namespace codescan::bench {

namespace {

constexpr size_t ShortFileClasses = 2340;
constexpr size_t LengthFactor = 4;
constexpr double RatioGoal = 4.5;
constexpr int Repeats = 9;
// The largest block that the allocator still serves from its heap.
constexpr int MaxHeapBlock = 32 * 1024 * 1024;

// One class as real sources hold them: declarations, then member functions
// whose bodies hold most of the lines. Each copy gets its own class name, so
// the model grows with the file.
std::string ClassBlock(size_t number)
{
    const std::string name = "CShape" + std::to_string(number);
    return "// " + name + ": a shape of the drawing\n"
           "class " + name + " : public CBase\n"
           "{\n"
           "public:\n"
           "\t" + name + "();\n"
           "\tint Area(int width, int height) const; /* in pixels */\n"
           "\tvoid Draw(CDC* pDC);\n"
           "private:\n"
           "\tint m_nCount;\n"
           "};\n"
           "\n" +
           name + "::" + name + "()\n"
           "{\n"
           "\tm_nCount = 0;\n"
           "}\n"
           "\n"
           "int " + name + "::Area(int width, int height) const\n"
           "{\n"
           "\t// the \"area\" of the rectangle\n"
           "\tint area = width * height;\n"
           "\tif (area < 0)\n"
           "\t{\n"
           "\t\tarea = -area;\n"
           "\t}\n"
           "\treturn area;\n"
           "}\n"
           "\n"
           "void " + name + "::Draw(CDC* pDC)\n"
           "{\n"
           "\tfor (int i = 0; i < m_nCount; ++i)\n"
           "\t{\n"
           "\t\tpDC->MoveTo(i, 0);\n"
           "\t\tpDC->LineTo(i, 10);\n"
           "\t}\n"
           "\t/* a block comment\n"
           "\t   over two lines */\n"
           "\tpDC->TextOut(0, 0, \"shape\");\n"
           "}\n"
           "\n";
}

constexpr size_t ClassBlockLines = 39;

std::filesystem::path WriteSource(size_t classes)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("codescan_growth_" + std::to_string(classes) + ".cpp");
    std::ofstream out(path, std::ios::binary);
    for (size_t number = 0; number < classes; ++number)
        out << ClassBlock(number);
    return path;
}

// The processor time of one parse, which other work on the machine disturbs
// less than the time on the clock.
double ParseSeconds(const std::filesystem::path& path)
{
    auto context = std::make_shared<ProjectContext>();
    context->Language = LANGUAGE_C;
    clsOneFile file(context);
    file.SetFileName(path.string());
    file.FileType = FILETYPE_IMPLEMENTATION;
    const std::clock_t start = std::clock();
    file.UpdateFile();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

bool PrintParseGrowth()
{
    // Memory that a parse gave back stays with the process, as it does in a
    // running IDE; otherwise the longer file pays for fresh pages from the
    // system on every parse and the figure measures the page faults.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_THRESHOLD, MaxHeapBlock);
    const size_t longFileClasses = ShortFileClasses * LengthFactor;
    const auto shortFile = WriteSource(ShortFileClasses);
    const auto longFile = WriteSource(longFileClasses);
    // The two lengths take turns, and each keeps its best time.
    double shortSeconds = ParseSeconds(shortFile);
    double longSeconds = ParseSeconds(longFile);
    for (int run = 1; run < Repeats; ++run) {
        shortSeconds = std::min(shortSeconds, ParseSeconds(shortFile));
        longSeconds = std::min(longSeconds, ParseSeconds(longFile));
    }
    std::filesystem::remove(shortFile);
    std::filesystem::remove(longFile);

    const double ratio = longSeconds / shortSeconds;
    const bool withinGoal = ratio <= RatioGoal;
    std::printf("growth: %zu lines %.3f s  %zu lines %.3f s  ratio %.2f (goal: at most %.1f) %s\n",
                ShortFileClasses * ClassBlockLines, shortSeconds, longFileClasses * ClassBlockLines, longSeconds, ratio, RatioGoal,
                withinGoal ? "met" : "MISSED");
    return withinGoal;
}

} // namespace codescan::bench
