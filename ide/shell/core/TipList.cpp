// Reading and choosing tips.
#include "TipList.h"

namespace velkast::shell {

// Splits the tip file's text into tips and chooses tip numbers from a count and the current number
// alone, with no state kept between calls. Numbers start at 1, which leaves 0 free to mean that
// there is no tip.
std::vector<std::string> ReadTips(const std::string& fileText)
{
    std::vector<std::string> tips;
    std::size_t start = 0;
    while (start < fileText.size()) {
        std::size_t end = fileText.find_first_of("\r\n", start);
        // A last line without a line break ends at the text's size; start then moves past it and
        // the loop stops.
        if (end == std::string::npos)
            end = fileText.size();
        if (end > start)
            tips.push_back(fileText.substr(start, end - start));
        // CR-LF ends one line, as CR or LF alone does.
        start = fileText.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return tips;
}

long DrawTip(long count, long current, const std::function<double()>& random)
{
    if (count <= 0)
        return 0;
    if (count == 1)
        return 1;
    long drawn;
    do {
        // With count 5, a random value of 0.99 gives 4.95, cut to 4, plus 1 = 5.
        drawn = static_cast<long>(count * random()) + 1;
        if (drawn > count)
            drawn = 1;
    } while (drawn == current);
    return drawn;
}

long NextTip(long count, long current)
{
    if (count <= 0)
        return 0;
    return current + 1 > count ? 1 : current + 1;
}

std::string MissingTipFileText()
{
    return "That the TIPOFDAY.TXT file was not found? \r\n\r\n"
           "Create a text file named TIPOFDAY.TXT using NotePad with 1 tip per line. "
           "Then place it in the same directory as the application. ";
}

}
