// The rules of the help commands: which viewer a help file goes to, the
// topic reference of the IDE's help map, the words looked up for the word at
// the caret, and what help a word with no help file of its own gets.
#pragma once

#include <cstdint>
#include <string>

namespace velkast::workspace {

// A WinHelp file ends in ".HLP", in any case; every other help file is
// compiled HTML help.
bool IsWinHelpFile(const std::wstring& helpFile);

// The help map's key of a help context id: the decimal text of its absolute
// value (-5 and 5 both give "5").
std::wstring HelpMapKey(std::int32_t id);

// The reference of a topic of the IDE's help file at location: the file
// itself, or with "::/" and the topic's path inside it when there is one.
std::wstring TopicReference(const std::wstring& location, const std::wstring& topicPath);

// The keyword looked up in a help file's index: "Class::member" when both
// are known, else whichever one is.
std::wstring IndexWords(const std::wstring& sClass, const std::wstring& sMember);

// What help a word without a help file of its own gets, from the number of
// entries the help-file chooser has (-1: the add-in gave no list) and whether
// the IDE's own help is one of them.
enum class WordHelp {
    Choose,         // the chooser, shown to the user
    OnlyAddInHelp,  // the one help file there is, the add-in's
    IdeHelp,        // the IDE's help of the code window
};
WordHelp HelpForUnknownWord(long choiceCount, bool withIdeHelp);

}
