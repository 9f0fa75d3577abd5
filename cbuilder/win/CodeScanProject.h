// The open project as the builder receives it: the CodeScan class-tree
// control, with its file collection, files and classes, called by name.
#pragma once

#include "LateBound.h"
#include "ProjectModel.h"

namespace cbuilder::win {

// Declares the builder's view of an open project as thin wrappers, each holding one late-bound
// driver and no other state. The project object is the entry point: it hands out file wrappers,
// and files and project both hand out class wrappers. A wrapper holds no link back to the one that
// made it, and results are null when the control answers Nothing.
class CodeScanFile : public ProjectFile {
public:
    explicit CodeScanFile(DispatchDriver file) : file_(std::move(file)) {}
    std::string FileName() override;
    std::string RelativeFilename() override;
    std::int16_t FileType() override;
    std::string UserData() override;
    void SetUserData(const std::string& userData) override;
    void UpdateFile() override;
    std::unique_ptr<ClassObject> GetClass(const std::string& className) override;

private:
    DispatchDriver file_;
};

// One class of the control's tree. Members are addressed by index or by key, and are returned as
// detached MemberItem values, so edits to them go through SetFuncUserId.
class CodeScanClass : public ClassObject {
public:
    explicit CodeScanClass(DispatchDriver cls) : class_(std::move(cls)) {}
    std::string Name() override;
    std::string UserData() override;
    void SetUserData(const std::string& userData) override;
    std::int32_t CountFunc() override;
    MemberItem func(std::int32_t index) override;
    std::optional<MemberItem> func(const std::string& key) override;
    bool SetFuncUserId(const std::string& key, std::int32_t userId) override;
    bool HasFunc(const std::string& key) override;
    std::int32_t EndLine() override;

private:
    // Takes a non-const driver because the late-bound reads need one; it uses no state of the
    // class and is therefore static.
    static MemberItem ItemOf(DispatchDriver& item);
    // Gives an empty driver for an unknown key; func, HasFunc and SetFuncUserId all build on it.
    DispatchDriver FuncByKey(const std::string& key);

    DispatchDriver class_;
};

// Plays two roles, the project and its file collection, over the same control.
class CodeScanProject : public ProjectTree, public ProjectFiles {
public:
    // The control (TreeView) the IDE hands the builder at connect.
    explicit CodeScanProject(IDispatch* treeView) : control_(treeView) {}

    std::string FileName() override;
    // Returns this object itself, so the reference is valid only as long as the project is.
    ProjectFiles& files() override { return *this; }
    bool Save() override;

    std::int32_t Count() override;
    std::shared_ptr<ProjectFile> Item(std::int32_t index) override;
    std::shared_ptr<ProjectFile> FindFile(const std::string& fileName) override;
    std::shared_ptr<ProjectFile> Add(const std::string& fileName, std::int16_t fileType) override;
    std::shared_ptr<ProjectFile> FindClass_File(const std::string& className, std::int16_t fileType) override;
    std::unique_ptr<ClassObject> FindClass(const std::string& className, std::int16_t fileType) override;
    std::unique_ptr<ClassObject> FindClass_ByUserData(const std::string& userData, std::int16_t fileType) override;
    void EnumAllClasses(std::int16_t fileType, const ClassVisitor& visit) override;
    void UpdateAllFiles() override;

    IDispatch* Control() const { return control_.Object(); }

private:
    // The control's collection, fetched anew on each call, in contrast to files(), which gives the
    // C++ interface.
    DispatchDriver Files();
    static std::shared_ptr<ProjectFile> FileOf(const Variant& answer);
    static std::unique_ptr<ClassObject> ClassOf(const Variant& answer);

    DispatchDriver control_;
};

} // namespace cbuilder::win
