// The project file's writer and reader.
#include "clsSaveIntoFile.h"

#include "ProjectContext.h"
#include "clsAllFiles.h"
#include "clsBinaryFile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace codescan {

namespace {

// Turns a project into a flat run of strings and numbers, and back. Save writes a header and then
// nested file, class and member records, with a count for each list; Load reads the same order
// into a separate ProjectRecords, so damage leaves the open project as it was. The version from
// the header is passed down through the loaders and decides which optional fields are read.
// AddLoadedFiles then moves the finished records into a collection and shows their classes.
constexpr int LegacyVersion = -1;
constexpr std::int32_t MaxCount = 32767;
constexpr std::int32_t LegacyLanguageBelow = -32768;
// The length of Magic: seven letters and "1.2". A version text such as "10.0" would make it 11,
// and Load would refuse the file.
constexpr std::int32_t MagicLength = 10;
constexpr std::int32_t TrueNumber = -1;

// Versions above these numbers carry the member's params and the file's
// present-content field.
constexpr int ParamsFromAbove = 10;
// Version 1.1 gives 11, so params are read but present-content is not; 1.2 gives 12 and has both.
constexpr int PresentContentFromAbove = 11;

// The field order must match LoadItemRecord, since nothing in the record names its fields. KeyVal
// and Used are not stored.
void SaveItemRecord(clsBinaryFile& output, const clsOneItem& item)
{
    output.SaveString(item.Name);
    output.SaveNumeric(item.Line);
    output.SaveNumeric(item.Scope);
    output.SaveNumeric(item.UserId);
    output.SaveString(item.UserData);
    output.SaveString(item.Params);
}

void SaveClassRecord(clsBinaryFile& output, const clsClassObject& cls)
{
    output.SaveString(cls.Name);
    output.SaveNumeric(cls.EndLine);
    output.SaveString(cls.UserData);
    output.SaveNumeric(cls.UserId);
    output.SaveNumeric(cls.CountVars());
    for (const auto& entry : cls.Variables().Entries())
        SaveItemRecord(output, *entry.item);
    output.SaveNumeric(cls.CountFunc());
    for (const auto& entry : cls.Functions().Entries())
        SaveItemRecord(output, *entry.item);
}

void SaveFileRecord(clsBinaryFile& output, const clsOneFile& file)
{
    output.SaveString(file.RelativeFilename());
    output.SaveNumeric(file.FileType);
    // The class count stands before the user fields, while the classes themselves come last, so
    // LoadFileRecord has to hold the count until then.
    output.SaveNumeric(file.Count());
    output.SaveNumeric(file.UserId);
    output.SaveString(file.UserData);
    output.SaveNumeric(file.PresentContent() ? TrueNumber : 0);
    for (const auto& entry : file.Classes().Entries())
        SaveClassRecord(output, *entry.item);
}

// The fewest bytes that one record of each kind takes, for checking a count
// against what the file still holds.
size_t MinimumItemRecord(int version)
{
    // Six fields of four bytes each, an empty string taking just its length; without Params there
    // are five.
    return version > ParamsFromAbove ? 24 : 20;
}

size_t MinimumFileRecord(int version)
{
    return version > PresentContentFromAbove ? 24 : 20;
}

constexpr size_t MinimumClassRecord = 24;

std::int32_t LoadCount(clsBinaryFile& input, size_t minimumRecord)
{
    const std::int32_t count = input.LoadNumeric();
    if (count < 0 || count > MaxCount)
        throw DamagedFileError("A count outside the 16-bit range");
    // A count of 1000 classes needs at least 24000 bytes, so a false count is refused before its
    // records are built. The range check must come first, because the cast would turn a negative
    // count into a huge one.
    if (static_cast<size_t>(count) * minimumRecord > input.Remaining())
        throw DamagedFileError("More records counted than the file holds");
    return count;
}

std::int16_t LoadInteger(clsBinaryFile& input)
{
    const std::int32_t number = input.LoadNumeric();
    // Without this check the cast could change the value silently: 65536 would become 0.
    if (number < -32768 || number > 32767)
        throw DamagedFileError("A 16-bit field out of range");
    return static_cast<std::int16_t>(number);
}

std::shared_ptr<clsOneItem> LoadItemRecord(clsBinaryFile& input, int version)
{
    auto item = std::make_shared<clsOneItem>();
    item->Name = input.LoadString();
    item->Line = input.LoadNumeric();
    item->Scope = LoadInteger(input);
    item->UserId = input.LoadNumeric();
    item->UserData = input.LoadString();
    if (version > ParamsFromAbove)
        item->Params = input.LoadString();
    return item;
}

std::shared_ptr<clsClassObject> LoadClassRecord(clsBinaryFile& input, int version)
{
    auto cls = std::make_shared<clsClassObject>();
    cls->Name = input.LoadString();
    cls->EndLine = input.LoadNumeric();
    cls->UserData = input.LoadString();
    cls->UserId = input.LoadNumeric();
    clsClassObject::DuplicateNumbers variableNumbers;
    const std::int32_t variables = LoadCount(input, MinimumItemRecord(version));
    for (std::int32_t i = 0; i < variables; ++i)
        cls->AppendLoadedVariable(LoadItemRecord(input, version), variableNumbers);
    clsClassObject::DuplicateNumbers functionNumbers;
    const std::int32_t functions = LoadCount(input, MinimumItemRecord(version));
    for (std::int32_t i = 0; i < functions; ++i)
        cls->AppendLoadedFunction(LoadItemRecord(input, version), functionNumbers);
    return cls;
}

void LoadFileRecord(clsBinaryFile& input, int version, clsOneFile& file)
{
    file.Dirty = false;
    file.SetFileName(input.LoadString());
    file.FileType = LoadInteger(input);
    const std::int32_t classes = LoadCount(input, MinimumClassRecord);
    file.UserId = input.LoadNumeric();
    file.UserData = input.LoadString();
    // For older versions the file keeps its default, which is content shown.
    if (version > PresentContentFromAbove)
        file.LoadPresentContent(input.LoadNumeric() != 0);
    for (std::int32_t i = 0; i < classes; ++i)
        if (!file.AppendLoadedClass(LoadClassRecord(input, version)))
            throw DamagedFileError("Two classes of one name in one file");
}

void LoadFiles(clsBinaryFile& input, int version, const std::shared_ptr<ProjectContext>& fileContext,
               std::vector<std::shared_ptr<clsOneFile>>& files)
{
    const std::int32_t count = LoadCount(input, MinimumFileRecord(version));
    for (std::int32_t i = 0; i < count; ++i) {
        auto file = std::make_shared<clsOneFile>(fileContext);
        LoadFileRecord(input, version, *file);
        files.push_back(std::move(file));
    }
}

// A class shows in the class view when it has variables, or functions in a
// file whose content is shown.
void AddLoadedClassNodes(clsOneFile& file)
{
    ClassTreeSink* tree = file.Context().Tree;
    if (!tree)
        return;
    for (const auto& cls : file.Classes().Items())
        if (cls->CountVars() > 0 || (cls->CountFunc() > 0 && file.PresentContent()))
            tree->AddClassNode(file, *cls);
}

} // namespace

int clsSaveIntoFile::VersionOf(const std::string& magic)
{
    // "VELKAST1.2" leaves "1.2", which becomes 1.2 and then 12. Cutting at the first character
    // that is neither digit nor dot keeps atof from reading an exponent. With no number the result
    // is 0, which still differs from LegacyVersion.
    const std::string rest = magic.size() > 7 ? magic.substr(7) : std::string();
    size_t end = 0;
    while (end < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[end])) || rest[end] == '.'))
        ++end;
    const double number = std::atof(rest.substr(0, end).c_str());
    return static_cast<int>(std::nearbyint(number * 10));
}

bool clsSaveIntoFile::Save(clsBinaryFile& output, const std::string& fileName, std::int32_t language,
                           std::int32_t id, clsAllFiles& files)
{
    if (!output.OpenFile(fileName, true))
        return false;
    output.SaveString(Magic);
    output.SaveNumeric(language);
    output.SaveNumeric(id);
    output.SaveNumeric(files.Count());
    for (const auto& entry : files.Files().Entries())
        SaveFileRecord(output, *entry.item);
    // The single writes are not checked above; the result of the close decides for the whole save.
    if (!output.CloseFile())
        return false;
    // Cleared after a successful close, so a failed save leaves the files marked as changed.
    for (const auto& entry : files.Files().Entries())
        entry.item->Dirty = false;
    return true;
}

bool clsSaveIntoFile::Load(clsBinaryFile& input, const std::shared_ptr<ProjectContext>& context,
                           ProjectRecords& project)
{
    try {
        int version = LegacyVersion;
        const std::int32_t first = input.LoadNumeric();
        if (first == MagicLength) {
            // The number just read is the length in front of the magic string, so reading starts
            // again to get the string whole.
            input.Reset();
            const std::string magic = input.LoadString();
            if (magic.compare(0, 7, "VELKAST") != 0)
                return false;
            version = VersionOf(magic);
            project.language = input.LoadNumeric();
        } else if (first < LegacyLanguageBelow) {
            // Without a magic the first number is itself the language, and the version stays at
            // LegacyVersion, which is below both limits, so no optional field is read.
            project.language = first;
        } else {
            return false;
        }
        project.id = input.LoadNumeric();
        LoadFiles(input, version, context, project.files);
        return true;
    } catch (const DamagedFileError&) {
        // Damage at any depth of the records ends here. The project may already hold a language
        // and some files, so the caller must discard it on false.
        return false;
    }
}

void clsSaveIntoFile::AddLoadedFiles(const ProjectRecords& project, clsAllFiles& files)
{
    for (const auto& file : project.files) {
        // The class nodes go in before the file joins the collection, so a file refused as a
        // duplicate has already had its nodes added.
        AddLoadedClassNodes(*file);
        files.AddLoadedFile(file);
    }
}

} // namespace codescan
