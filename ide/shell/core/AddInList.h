// The add-in list file "VelkAdds.ini" of the program folder: section
// "AddIns" with "Count" and, for n from 1, the key n & "Addin" naming the
// ProgID of entry n. The add-in manager writes it, the add-in host reads it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velkast::shell {

inline constexpr const char* kAddInListFile = "VelkAdds.ini";
inline constexpr const char* kAddInListSection = "AddIns";
// What an absent key or file names: the C++ builder.
inline constexpr const char* kDefaultAddIn = "VelkCBuilder.Builder";

// The ProgIDs of the list's entries, in order, from the lines "key=value" of
// its section (keys in any case). "Count" defaults to 1 (also when there is
// no file); a count below 0 or beyond a 16-bit number reads as no entries. A
// missing key reads as the builder's ProgID; an empty value leaves its entry
// empty (""); a value is at most 254 characters.
std::vector<std::string> ReadAddInList(const std::vector<std::string>& sectionLines);

// The keys and values that store the ProgIDs as the list: "Count", then
// n & "AddIn" for each. Higher keys written before are left to the file.
std::vector<std::pair<std::string, std::string>> AddInListValues(const std::vector<std::string>& progIds);

// An entry of the add-in manager: the display name, a blank and the ProgID
// in parentheses; without a name only the parenthesised ProgID.
std::string AddInEntryText(const std::string& name, const std::string& progId);
// The ProgID of such an entry: the text between the last "(" and the ")"
// that ends it, so a name with parentheses of its own does not matter.
std::string ProgIdOfEntry(const std::string& entry);

}
