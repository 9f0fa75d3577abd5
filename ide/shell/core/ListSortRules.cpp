// Comparisons of the list-view sorts.
#include "ListSortRules.h"

#include "RuntimeError.h"
#include "VbNumbers.h"

#include <cwctype>

namespace velkast::shell {

namespace {

// Turns the texts of a sort column into comparable values and gives -1, 0 or 1, with the direction
// applied last. Dates are parsed by small readers that share one position: each moves it past what
// it took, and ReadDateText accepts a text only when the position reaches the end. Numbers go
// through ReadVbNumber after a check for ASCII. Three ways of sorting build on this and differ on
// unreadable texts: SortScratch keeps the value from its previous comparison, PreparedSortValue
// falls back to the previous date or raises for a number, and CompareItemTexts raises.
[[noreturn]] void RaiseTypeMismatch()
{
    throw errors::RuntimeError(13, "Type mismatch");
}

int Sign(double difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

int Directed(int sign, long sortOrder)
{
    // Any order other than lvsDescending leaves the sign as it is, so unknown values sort
    // ascending.
    return sortOrder == lvsDescending ? -sign : sign;
}

// Reads a run of digits at pos; nothing when there is none or it is too long.
std::optional<int> ReadDigits(const std::wstring& text, std::size_t& pos, std::size_t maxDigits)
{
    std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9' && pos - start < maxDigits)
        value = value * 10 + (text[pos++] - L'0');
    // A digit still waiting after maxDigits makes the run too long, so "12345" with a limit of 4
    // fails rather than reading as 1234. pos has moved even then, and a caller that wants another
    // try must restore it.
    if (pos == start || (pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9'))
        return std::nullopt;
    return value;
}

bool Accept(const std::wstring& text, std::size_t& pos, wchar_t c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

void SkipBlanks(const std::wstring& text, std::size_t& pos)
{
    while (pos < text.size() && text[pos] == L' ')
        ++pos;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days from 30 December 1899 to the date (proleptic Gregorian).
double DayNumber(int year, int month, int day)
{
    // Days from the civil epoch, by the usual era arithmetic.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Years are counted from March, so the leap day falls at the end and (153 * monthIndex + 2) /
    // 5 gives the days before the month: 0 for March, 31 for April, 61 for May.
    const int monthIndex = (month + 9) % 12;
    const int dayOfYear = (153 * monthIndex + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 era is 4 and dayOfEra 135080, so 584388 + 135080 - 719468 leaves 0.
    const long long days = static_cast<long long>(era) * 146097 + dayOfEra - 719468;
    return static_cast<double>(days + 25569); // 1970-01-01 is day 25569
}

std::optional<double> ReadDate(const std::wstring& text, std::size_t& pos)
{
    const std::size_t start = pos;
    std::optional<int> first = ReadDigits(text, pos, 4);
    if (!first)
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    // The count of digits and the separator choose the form: four and a hyphen mean year first,
    // one or two and a slash mean month first. Accept moves pos only on a match, so the second
    // test still sees the digit count.
    if (pos - start == 4 && Accept(text, pos, L'-')) {
        const auto m = ReadDigits(text, pos, 2);
        if (!m || !Accept(text, pos, L'-'))
            return std::nullopt;
        const auto d = ReadDigits(text, pos, 2);
        if (!d)
            return std::nullopt;
        year = *first, month = *m, day = *d;
    } else if (pos - start <= 2 && Accept(text, pos, L'/')) {
        const auto d = ReadDigits(text, pos, 2);
        if (!d || !Accept(text, pos, L'/'))
            return std::nullopt;
        const std::size_t yearStart = pos;
        const auto y = ReadDigits(text, pos, 4);
        if (!y || (pos - yearStart != 2 && pos - yearStart != 4))
            return std::nullopt;
        month = *first, day = *d;
        year = pos - yearStart == 4 ? *y : (*y < 30 ? 2000 + *y : 1900 + *y);
    } else {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth runs, because that function uses it as an array
    // index.
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return DayNumber(year, month, day);
}

// "hh:mm[:ss]" with an optional "AM"/"PM", as a fraction of a day.
std::optional<double> ReadTime(const std::wstring& text, std::size_t& pos)
{
    auto hours = ReadDigits(text, pos, 2);
    if (!hours || !Accept(text, pos, L':'))
        return std::nullopt;
    const auto minutes = ReadDigits(text, pos, 2);
    if (!minutes || *minutes > 59)
        return std::nullopt;
    int seconds = 0;
    if (Accept(text, pos, L':')) {
        const auto s = ReadDigits(text, pos, 2);
        if (!s || *s > 59)
            return std::nullopt;
        seconds = *s;
    }
    SkipBlanks(text, pos);
    if (pos + 2 <= text.size() && std::towupper(text[pos + 1]) == L'M') {
        const wchar_t half = static_cast<wchar_t>(std::towupper(text[pos]));
        // With a half of the day given the hour must be 1 to 12, and the remainder by 12 makes 12
        // AM hour 0 and 12 PM hour 12, while 1 PM becomes 13.
        if ((half != L'A' && half != L'P') || *hours < 1 || *hours > 12)
            return std::nullopt;
        *hours = *hours % 12 + (half == L'P' ? 12 : 0);
        pos += 2;
    }
    if (*hours > 23)
        return std::nullopt;
    return (*hours * 3600.0 + *minutes * 60.0 + seconds) / 86400.0;
}

std::wstring Upper(const std::wstring& text)
{
    std::wstring upper = text;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    return upper;
}

}

std::wstring SortColumnText(const std::wstring& text)
{
    return text.substr(0, kSortTextLength);
}

std::optional<double> ReadDateText(const std::wstring& text)
{
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    double value = 0;
    const std::size_t start = pos;
    if (auto date = ReadDate(text, pos)) {
        value = *date;
        SkipBlanks(text, pos);
        if (pos < text.size()) {
            const auto time = ReadTime(text, pos);
            if (!time)
                return std::nullopt;
            value += *time;
        }
    } else {
        // ReadDate may have consumed digits before failing: in "10:30" it takes the 10, so the
        // time has to be read from the start again.
        pos = start;
        const auto time = ReadTime(text, pos);
        if (!time)
            return std::nullopt;
        value = *time;
    }
    SkipBlanks(text, pos);
    if (pos != text.size())
        return std::nullopt;
    return value;
}

std::optional<double> ReadNumberText(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text) {
        // Refusing wider characters first means the cast below loses nothing.
        if (c < 0 || c > 127)
            return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    return ReadVbNumber(narrow);
}

int CompareValues(double first, double second, long sortOrder)
{
    return Directed(Sign(first - second), sortOrder);
}

int CompareTexts(const std::wstring& first, const std::wstring& second, long itemType, long sortOrder)
{
    const int order = itemType == lvtText ? first.compare(second) : Upper(first).compare(Upper(second));
    return Directed(Sign(order), sortOrder);
}

int SortScratch::CompareDates(const std::wstring& first, const std::wstring& second, long sortOrder)
{
    if (const auto value = ReadDateText(first))
        dates_[0] = *value;
    if (const auto value = ReadDateText(second))
        dates_[1] = *value;
    return CompareValues(dates_[0], dates_[1], sortOrder);
}

int SortScratch::CompareNumbers(const std::wstring& first, const std::wstring& second, long sortOrder)
{
    // After comparing 3 with 9, a comparison of 5 with an unreadable text still uses 9 and gives
    // -1 ascending, so the outcome depends on the calls made before.
    if (const auto value = ReadNumberText(first))
        numbers_[0] = *value;
    if (const auto value = ReadNumberText(second))
        numbers_[1] = *value;
    return CompareValues(numbers_[0], numbers_[1], sortOrder);
}

std::optional<double> PreparedSortValue(const std::wstring& text, long itemType, double previous)
{
    if (itemType != lvtDate && itemType != lvtNumber)
        return std::nullopt;
    // Empty is handled ahead of the readers, so an empty number text yields 0 instead of the
    // type-mismatch error.
    if (text.empty())
        return 0.0;
    if (itemType == lvtDate)
        return ReadDateText(text).value_or(previous);
    const auto number = ReadNumberText(text);
    if (!number)
        RaiseTypeMismatch();
    return *number;
}

int CompareItemTexts(const std::wstring& first, const std::wstring& second, long itemType, long sortOrder)
{
    if (itemType == lvtDate || itemType == lvtNumber) {
        const auto read = itemType == lvtDate ? ReadDateText : ReadNumberText;
        const auto a = read(first);
        const auto b = read(second);
        // An empty date text also fails here, unlike in PreparedSortValue, where it counts as 0.
        if (!a || !b)
            RaiseTypeMismatch();
        return CompareValues(*a, *b, sortOrder);
    }
    return CompareTexts(first, second, itemType, sortOrder);
}

}
