// The open project as the builder sees it: the class-tree control it was
// handed at connect, with its file list, files and classes. The Windows build
// calls the real CodeScan control by name; the native tests give a model of
// their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cbuilder {

class ClassObject;

// The kinds of project files.
enum FileTypes : std::int16_t {
    FILETYPE_IMPLEMENTATION = 1,
    FILETYPE_DEFINITION = 2,
    FILETYPE_FORM = 3,
    FILETYPE_NOPARSE = 4,
};

class ProjectFile {
public:
    virtual ~ProjectFile() = default;
    // The absolute name (a stored relative name resolved against the project folder).
    virtual std::string FileName() = 0;
    // The name as the project stores it: relative to the project folder, or
    // absolute for a file on another drive.
    virtual std::string RelativeFilename() = 0;
    virtual std::int16_t FileType() = 0;
    // Free text kept in the project file for the owning add-in.
    virtual std::string UserData() = 0;
    virtual void SetUserData(const std::string& userData) = 0;
    // Parses the file again from disk.
    virtual void UpdateFile() = 0;
    // The class of that name as parsed from this file; null when none.
    virtual std::unique_ptr<ClassObject> GetClass(const std::string& className) = 0;
};

class ProjectFiles {
public:
    virtual ~ProjectFiles() = default;
    virtual std::int32_t Count() = 0;
    // The file at a position from 1; null when there is none.
    virtual std::shared_ptr<ProjectFile> Item(std::int32_t index) = 0;
    // The file whose full name equals fileName exactly; null when none.
    virtual std::shared_ptr<ProjectFile> FindFile(const std::string& fileName) = 0;
    // Adds and parses a file; null (and nothing changes) when it is already there.
    virtual std::shared_ptr<ProjectFile> Add(const std::string& fileName, std::int16_t fileType) = 0;
    // The first file of that kind that holds a class of that name; null when
    // none. Class names are compared without regard to case.
    virtual std::shared_ptr<ProjectFile> FindClass_File(const std::string& className, std::int16_t fileType) = 0;
    // The class of that name from the first file of that kind that holds it.
    virtual std::unique_ptr<ClassObject> FindClass(const std::string& className, std::int16_t fileType) = 0;
    // The first class in a file of that kind whose user data equals userData
    // exactly; null when none.
    virtual std::unique_ptr<ClassObject> FindClass_ByUserData(const std::string& userData, std::int16_t fileType) = 0;
    // Calls visit (class name, user data, user id) once per class of every
    // project file of that kind, in project order.
    using ClassVisitor = std::function<void(const std::string&, const std::string&, std::int32_t)>;
    virtual void EnumAllClasses(std::int16_t fileType, const ClassVisitor& visit) = 0;
    // Parses every project file again from disk.
    virtual void UpdateAllFiles() = 0;
};

class ProjectTree {
public:
    virtual ~ProjectTree() = default;
    // The full name of the open project file; "" when none is open.
    virtual std::string FileName() = 0;
    virtual ProjectFiles& files() = 0;
    virtual bool Save() = 0;
};

// A member function of a class, as the class tree knows it.
struct MemberItem {
    std::int16_t Scope = 0;  // 0 unknown, 1 public, 2 protected, 3 private
    std::int32_t Line = 0;
    std::string Name;
    // A free number kept in the project file for the owning add-in.
    std::int32_t UserId = 0;
    // The member's key in its class (its name and parameters upper-cased,
    // every blank removed, numbered when taken).
    std::string KeyVal;
    // The parameter text, with its parentheses.
    std::string Params;
};

class ClassObject {
public:
    virtual ~ClassObject() = default;
    // "Globals" for the functions and variables outside any class.
    virtual std::string Name() = 0;
    // Free text kept in the project file for the owning add-in.
    virtual std::string UserData() = 0;
    virtual void SetUserData(const std::string& userData) = 0;
    virtual std::int32_t CountFunc() = 0;
    // The member function at a position from 1.
    virtual MemberItem func(std::int32_t index) = 0;
    // The member function of that key; nothing when the class has none.
    virtual std::optional<MemberItem> func(const std::string& key) = 0;
    // Sets the user id of the member function of that key; false when the
    // class has none.
    virtual bool SetFuncUserId(const std::string& key, std::int32_t userId) = 0;
    // Whether the class has a member function of that key (its name and
    // parameters upper-cased, every blank removed).
    virtual bool HasFunc(const std::string& key) = 0;
    // The line of the class's end; 0 when unknown.
    virtual std::int32_t EndLine() = 0;
};

} // namespace cbuilder
