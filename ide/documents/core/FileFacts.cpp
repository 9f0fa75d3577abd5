// Folder case, extensions, type names and size texts of the file facts.
#include "FileFacts.h"

#include "DialogText.h"
#include "TextCase.h"

#include <cstdio>

namespace velkast::documents {

namespace {

// Digits with the separator between every group of three.
std::string Grouped(std::string digits, const std::string& separator)
{
    // A minus sign is left out of the grouping, so "-123456" becomes "-123,456" and not
    // "-,123,456".
    const size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
    // Working from the right keeps the positions still to come valid after an insertion: "1234567"
    // gets a separator at 4, then at 1, giving "1,234,567".
    for (size_t at = digits.size(); at > start + 3; at -= 3)
        digits.insert(at - 3, separator);
    return digits;
}

// The number with that many decimals ("0.00", "0.0", "0"), no thousands.
std::string Decimals(double value, int places, const NumberSeparators& separators)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    std::string formatted = text;
    if (const size_t point = formatted.find('.'); point != std::string::npos)
        formatted.replace(point, 1, separators.decimal);
    return formatted;
}
}

std::string ProperCasedFolder(const std::string& path, const EntryLookup& lookup)
{
    std::string p = path;
    if (!p.empty() && p.back() == '\\') {
        // A drive root keeps its backslash and ends here; other paths drop a trailing one before
        // the search for the last component.
        if (p.size() >= 2 && p[p.size() - 2] == ':')
            return UpperCase(p);
        p.pop_back();
    }
    // A bare share ends the recursion unchanged. A longer network path goes on below and reaches
    // this point once its folders are cut off.
    if (p.compare(0, 2, "\\\\") == 0) {
        const size_t share = p.find('\\', 2);
        if (share != std::string::npos && p.find('\\', share + 1) == std::string::npos)
            return p;
    }
    const size_t last = p.rfind('\\');
    if (last == std::string::npos)
        return UpperCase(p);
    // The parent is resolved first, one component per call: "c:\work\src" goes down to "c:", which
    // becomes "C:", and the stored names are appended on the way back. The lookup gets the path in
    // the caller's case.
    const std::string prefix = ProperCasedFolder(p.substr(0, last), lookup) + "\\";
    const std::optional<FoundEntry> found = lookup(p);
    if (!found || !found->folder)
        return {};
    return prefix + found->name;
}

std::string FileExtensionOf(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

std::string TypeNameOrFallback(const std::string& typeName, const std::string& extension)
{
    // The trimming serves only the test; a name that is not blank is returned with its blanks.
    if (!shell::TrimBlanks(typeName).empty())
        return typeName;
    // With an empty extension the trimming removes the leading blank, leaving "File".
    return shell::TrimBlanks(UpperCase(extension) + " File");
}

std::string ShortPathOf(const std::string& shortPathName, const std::string& shortName)
{
    if (shortName.size() > shortPathName.size())
        return {};
    // The cut goes by length alone and the texts are not compared, so shortName must really be the
    // end of shortPathName.
    return shortPathName.substr(0, shortPathName.size() - shortName.size());
}

std::string FormatFileSize(std::int32_t size, const NumberSeparators& separators)
{
    if (size < 1024)
        return Grouped(std::to_string(size), separators.thousands) + " bytes";
    // Whole kilobytes choose the unit and the decimals. 1,536 bytes give k = 1 and "1.50KB"; the
    // change to megabytes comes at k = 1000, not 1024, so 1,024,000 bytes read "0.98MB".
    const long k = size / 1024;
    const double kilobytes = size / 1024.0;
    const double megabytes = size / 1048576.0;
    std::string text;
    if (k < 10)
        text = Decimals(kilobytes, 2, separators) + "KB";
    else if (k < 100)
        text = Decimals(kilobytes, 1, separators) + "KB";
    else if (k < 1000)
        text = Decimals(kilobytes, 0, separators) + "KB";
    else if (k < 10000)
        text = Decimals(megabytes, 2, separators) + "MB";
    else if (k < 100000)
        text = Decimals(megabytes, 1, separators) + "MB";
    else if (k < 1000000)
        text = Decimals(megabytes, 0, separators) + "MB";
    else
        text = Decimals(megabytes / 1024, 2, separators) + "GB";
    return text + " (" + Grouped(std::to_string(size), separators.thousands) + " bytes)";
}

}
