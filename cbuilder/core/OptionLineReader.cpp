/*
 * Reads the value of one option from a command line and cuts what it read out of that line.
 * ReadOptionFromLine chooses the reader by the option's type, and the reader leaves its result in
 * valueNumber or valueText. The line is changed in place, so a caller who needs it whole passes a
 * copy. It should end with a blank, because a check box or drop-down switch counts only when a
 * blank follows it. Upper and lower case are compared by the option's own flag, for its choices
 * too.
 */
#include "OptionLineReader.h"

#include "AnsiText.h"
#include "UtilsText.h"

#include <algorithm>

namespace cbuilder {
namespace {

constexpr std::size_t notFound = std::string::npos;

std::size_t FindSwitch(const std::string& line, const std::string& what, std::size_t start, bool caseSensitive)
{
    // An empty text would match at every position. Treating it as not found lets options without
    // an anti-switch go through the same search.
    if (what.empty() || start > line.size())
        return notFound;
    return caseSensitive ? line.find(what, start) : FindIgnoringCase(line, what, start);
}

// The character after an occurrence of a switch; NUL past the line's end.
char CharacterAfter(const std::string& line, std::size_t position, const std::string& what)
{
    const std::size_t after = position + what.size();
    return after < line.size() ? line[after] : '\0';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts a switch and the blank after it.
void CutSwitchAndBlank(std::string& line, std::size_t position, const std::string& what)
{
    // Taking the blank along keeps the gaps single: cutting "/c" from "a /c b" leaves "a b".
    line.erase(position, std::min(what.size() + 1, line.size() - position));
}

void ReadWordsUntilSwitch(OptionEntry& option, std::string& line)
{
    std::string value;
    if (!option.switches.empty()) {
        // The words end at the first character that occurs in the option's first switch. With "/"
        // the line "a.obj b.obj /OUT" gives "a.obj,b.obj", and "/OUT" stays in the line.
        const std::size_t firstSwitch = line.find_first_of(option.switches.front());
        if (firstSwitch != notFound) {
            value = TrimBlanks(std::string_view(line).substr(0, firstSwitch));
            line.erase(0, firstSwitch);
        }
    }
    // Only the last blank of a run becomes a comma, so "a  b" turns into "a ,b"; the model trims
    // the pieces when it writes them back.
    for (std::size_t index = 0; index + 1 < value.size(); ++index) {
        if (value[index] == ' ' && value[index + 1] != ' ')
            value[index] = ',';
    }
    option.valueText = value;
}

// Collects the values of all the option's switches, joined by commas. With quotes and the switch
// /I, the line /I"a" /I"b" gives "a,b". The values stand in the order of the switch list first,
// then in line order.
void ReadValuedSwitches(OptionEntry& option, std::string& line)
{
    const bool firstOccurrenceOnly = option.type == OptionTypeStringSymbol;
    std::string value;
    int examined = 0;
    for (const std::string& what : option.switches) {
        std::size_t position = FindSwitch(line, what, 0, option.caseSensitive);
        // The counter runs on over all switches of the option, so the bound limits the work for
        // the option as a whole.
        while (position != notFound && examined < optionScanBound) {
            ++examined;
            const char after = CharacterAfter(line, position, what);
            // Another character behind the switch means a longer switch that merely begins the
            // same way. A digit may follow directly only when the option's values are not quoted.
            const bool startsValue = after == ' ' || after == '"' || (!option.hasQuotes && IsDigit(after));
            if (startsValue) {
                const NextWord next = GetNextWord(line, position + what.size(), option.hasQuotes);
                value += next.word + ",";
                // The cut runs from the switch through the character that ended the word, a
                // closing quote or a blank. The limit covers a word that ends with the line, where
                // there is no such character.
                line.erase(position, std::min(next.endPosition + 1, line.size()) - position);
            }
            // For a single string just the first occurrence of each switch is looked at, whether
            // it held a value or not. The other switches of the option still get their turn.
            if (firstOccurrenceOnly)
                break;
            // After a cut the text has moved, so the search starts again at the front. After a
            // mismatch it moves on by one, or it would find the same place forever.
            position = FindSwitch(line, what, startsValue ? 0 : position + 1, option.caseSensitive);
        }
    }
    if (!value.empty() && value.back() == ',')
        value.pop_back();
    option.valueText = value;
}

// The first occurrence of the switch, when a blank follows it.
std::size_t FindStandingSwitch(const std::string& line, const std::string& what, bool caseSensitive)
{
    const std::size_t position = FindSwitch(line, what, 0, caseSensitive);
    if (position != notFound && CharacterAfter(line, position, what) == ' ')
        return position;
    return notFound;
}

void ReadCheckbox(OptionEntry& option, std::string& line)
{
    option.valueNumber = 0;
    for (const std::string& what : option.switches) {
        const std::size_t position = FindStandingSwitch(line, what, option.caseSensitive);
        if (position != notFound) {
            CutSwitchAndBlank(line, position, what);
            option.valueNumber = 1;
            break;
        }
    }
    // The anti-switch is looked for last, so it wins when both stand in the line, and both are
    // cut.
    const std::size_t antiPosition = FindStandingSwitch(line, option.antiSwitch, option.caseSensitive);
    if (antiPosition != notFound) {
        CutSwitchAndBlank(line, antiPosition, option.antiSwitch);
        option.valueNumber = 0;
    }
}

// Any occurrence of the switch that a blank follows.
std::size_t FindSwitchBeforeBlank(const std::string& line, const std::string& what, bool caseSensitive)
{
    std::size_t position = FindSwitch(line, what, 0, caseSensitive);
    // Looking for "/O" in "/Od /O " passes over position 0, where a "d" follows, and stops at 4.
    while (position != notFound && CharacterAfter(line, position, what) != ' ')
        position = FindSwitch(line, what, position + 1, caseSensitive);
    return position;
}

// The choices are tried in the order of the definition file, and the first one with a switch in
// the line wins, wherever that switch stands. Without a match the value is the last choice marked
// as default, or 0 when none is.
void ReadOptionList(OptionEntry& option, std::string& line)
{
    option.valueNumber = 0;
    int lookedFor = 0;
    for (std::size_t index = 0; index < option.choices.size(); ++index) {
        const OptionChoice& choice = option.choices[index];
        for (const std::string& what : choice.switches) {
            // Reaching the bound ends the search with the default found so far.
            if (lookedFor++ >= optionScanBound)
                return;
            const std::size_t position = FindSwitchBeforeBlank(line, what, option.caseSensitive);
            if (position != notFound) {
                option.valueNumber = static_cast<int>(index);
                CutSwitchAndBlank(line, position, what);
                return;
            }
        }
        if (choice.isDefault)
            option.valueNumber = static_cast<int>(index);
    }
}

} // namespace

// Without quotes the word ends at the next blank, with quotes at the second quote. endPosition is
// the index of that character, or the line's length when it is missing, and the caller cuts up to
// it.
NextWord GetNextWord(const std::string& line, std::size_t start, bool hasQuotes)
{
    std::size_t stop = start;
    int quotes = 0;
    for (; stop < line.size(); ++stop) {
        const char c = line[stop];
        if (c == '"')
            ++quotes;
        if (hasQuotes ? quotes == 2 : c == ' ')
            break;
    }
    NextWord next;
    next.endPosition = stop;
    if (start < line.size()) {
        // The ending character is included: a closing quote is stripped below and a blank is
        // trimmed.
        const std::size_t last = std::min(stop, line.size() - 1);
        next.word = TrimBlanks(std::string_view(line).substr(start, last - start + 1));
    }
    if (hasQuotes) {
        const std::size_t first = next.word.find_first_not_of('"');
        // A value of quotes only, such as "", is an empty word.
        if (first == notFound)
            next.word.clear();
        else
            next.word = next.word.substr(first, next.word.find_last_not_of('"') - first + 1);
    }
    return next;
}

void ReadOptionFromLine(OptionEntry& option, std::string& line, const std::string& additionalInput)
{
    switch (option.type) {
    case OptionTypeWordsUntilSwitch:
        ReadWordsUntilSwitch(option, line);
        break;
    case OptionTypeAdditionalInput:
        // This text is kept beside the line, so the line is neither searched nor cut.
        option.valueText = additionalInput;
        break;
    case OptionTypeListOfSymbols:
    case OptionTypeStringSymbol:
    case OptionTypeListOfPaths:
        ReadValuedSwitches(option, line);
        break;
    case OptionTypeCheckbox:
        ReadCheckbox(option, line);
        break;
    case OptionTypeOptionList:
        ReadOptionList(option, line);
        break;
    // An option of unknown type keeps its value and leaves the line unchanged.
    default:
        break;
    }
}

} // namespace cbuilder
