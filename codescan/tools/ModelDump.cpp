// Prints the project model as plain text.
#include "ModelDump.h"

#include "TreeViewCore.h"
#include "clsOneFile.h"

namespace codescan {

namespace {

// Texts are quoted so that empty and blank-ended texts show.
std::string Quoted(const std::string& text)
{
    // Quotes inside the text are not escaped, so the output suits reading and comparing rather
    // than parsing back.
    return "\"" + text + "\"";
}

void DumpItem(std::ostream& out, const char* kind, const clsOneItem& item)
{
    // The golden tests rely on this text, so a change to a label, the field order or the spacing
    // changes their expected output.
    out << "    " << kind << ' ' << Quoted(item.Name) << " key " << Quoted(item.KeyVal) << " line " << item.Line
        << " scope " << item.Scope << " params " << Quoted(item.Params) << " userid " << item.UserId
        << " userdata " << Quoted(item.UserData) << '\n';
}

void DumpClass(std::ostream& out, const clsClassObject& cls)
{
    out << "  class " << Quoted(cls.Name) << " endline " << cls.EndLine << " userid " << cls.UserId
        << " userdata " << Quoted(cls.UserData) << '\n';
    // Variables are printed before functions, wherever they stand in the source; within each group
    // the collection's own order is kept.
    for (const auto& entry : cls.Variables().Entries())
        DumpItem(out, "var", *entry.item);
    for (const auto& entry : cls.Functions().Entries())
        DumpItem(out, "func", *entry.item);
}

} // namespace

void DumpFile(std::ostream& out, clsOneFile& file)
{
    out << "file " << Quoted(file.RelativeFilename()) << " kind " << file.FileType << " userid " << file.UserId
        << " userdata " << Quoted(file.UserData) << " present " << (file.PresentContent() ? "true" : "false")
        << '\n';
    // A file without classes leaves just its own line.
    for (const auto& entry : file.Classes().Entries())
        DumpClass(out, *entry.item);
}

void DumpProject(std::ostream& out, TreeViewCore& project)
{
    // Project and file lines start at the margin, class lines are indented by two spaces and
    // member lines by four, which is how the nesting shows.
    out << "project " << Quoted(project.GetProjectName()) << " language " << project.Language() << " id "
        << project.ID << " files " << project.files().Count() << '\n';
    for (const auto& entry : project.files().Files().Entries())
        DumpFile(out, *entry.item);
}

} // namespace codescan
