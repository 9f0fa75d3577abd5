// What the tests read back from a dialog XML file: the dialog's geometry
// and, for each control, its geometry and elements, with the few entities
// the writer makes turned back into characters.
#ifndef DIALOGXMLREADING_H
#define DIALOGXMLREADING_H

#include <map>
#include <string>
#include <vector>

struct DialogXmlElement
{
    // The attributes of its opening line, as numbers.
    std::map<std::string, long> numbers;
    // The texts of the elements inside it, by tag.
    std::map<std::string, std::string> texts;
    long Number(const std::string& tag) const; // an element's 0x%X text
    bool Has(const std::string& tag) const { return texts.count(tag) != 0; }
    std::string Text(const std::string& tag) const;
};

struct DialogXml
{
    DialogXmlElement dialog;
    std::vector<DialogXmlElement> controls;
};

DialogXml ReadDialogXml(const std::string& path);

// A control whose size is its own, not the template's: a combo box's
// height is its selection field's, an icon takes its picture's size, an
// etched line its edge's.
bool SizesItself(const DialogXmlElement& control);

#endif
