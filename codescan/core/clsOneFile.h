// One file of the project: its kind, its names, its add-in slots and the
// classes that the parser found in it.
#pragma once

#include "KeyedCollection.h"
#include "ProjectContext.h"
#include "clsClassObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace codescan {

class EditorLines;

// Receives the name, user data and user id of each class in turn.
using EnumClassCallback =
    std::function<void(const std::string& className, const std::string& userData, std::int32_t userId)>;

class clsOneFile : public std::enable_shared_from_this<clsOneFile> {
public:
    explicit clsOneFile(std::shared_ptr<ProjectContext> context);

    std::int16_t FileType = 0;
    bool Dirty = false;
    std::string UserData;
    std::int32_t UserId = 0;

    const std::string& RelativeFilename() const { return storedName_; }
    // The absolute name, resolved from the stored name on first use.
    const std::string& FileName();
    void SetFileName(const std::string& storedName);

    std::int16_t Count() const { return static_cast<std::int16_t>(classes_.Count()); }
    // Absent positions and names raise ModelError (out of range).
    std::shared_ptr<clsClassObject> item(long position) const;
    std::shared_ptr<clsClassObject> item(const std::string& className) const;
    const KeyedCollection<clsClassObject>& Classes() const { return classes_; }

    void UpdateFile();
    void UpdateEmbeededFile(EditorLines& editor);
    std::shared_ptr<clsClassObject> GetClass(const std::string& className) const;
    std::shared_ptr<clsClassObject> FindClass_ByUserData(const std::string& userData) const;
    void EnumClasses(const EnumClassCallback& enumClass) const;
    std::int32_t IsFunctionDefined(const std::string& funcName) const;
    std::shared_ptr<clsOneItem> InProc(std::int32_t lineNum) const;

    bool PresentContent() const { return presentContent_; }
    void SetPresentContent(bool present);

    // The parser's entry points.
    void AddFunction(const std::string& qualifiedName, std::int32_t line, std::int16_t scope,
                     const std::string& params);
    void AddVariable(const std::string& qualifiedName, std::int32_t line, std::int16_t scope,
                     const std::string& typeText);
    void EndOfClass(const std::string& className, std::int32_t line);

    // The project file's reader fills a new file through these.
    void LoadPresentContent(bool present) { presentContent_ = present; }
    // False when the file already holds a class of that name.
    bool AppendLoadedClass(std::shared_ptr<clsClassObject> cls);

    // Takes every class's nodes out of the class view: the file leaves the project.
    void RemoveAllClassNodes();
    ProjectContext& Context() const { return *context_; }

private:
    void UpdateContent(EditorLines* editor);
    void PruneUnused();
    ClassTreeSink* TreeWhenShown() const;
    clsClassObject& ClassForReport(const std::string& className);

    std::shared_ptr<ProjectContext> context_;
    std::string storedName_;
    std::string resolvedName_;
    bool presentContent_ = true;
    KeyedCollection<clsClassObject> classes_;
};

struct QualifiedName {
    std::string className;
    std::string memberName;
};

// "A::b" is member b of class A; a name without "::", or with an empty class
// part, belongs to "Globals".
QualifiedName SplitQualifiedName(const std::string& text);

} // namespace codescan
