// The facts about one file path from the file system and the shell: whether
// it exists, its name and folder in the case stored on disk, short names,
// sizes, attributes, times, the shell's type and display names and its
// icon. Made per use; it holds the facts of its last Refresh.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string>

namespace velkast::documents {

class CFileInfo {
public:
    CFileInfo() = default;
    CFileInfo(const CFileInfo&) = delete;
    CFileInfo& operator=(const CFileInfo&) = delete;
    ~CFileInfo();

    const std::wstring& FullPathName() const { return fullPathName_; }
    // Resolves the name against the current folder and refreshes; a name
    // that cannot be resolved changes nothing.
    void SetFullPathName(const std::wstring& value);
    // Reads the facts of FullPathName again; a path that does not exist
    // only clears FileExists and keeps every other fact.
    void Refresh();

    const std::wstring& FilePath() const { return filePath_; }
    const std::wstring& FileName() const { return fileName_; }
    const std::wstring& FileExtension() const { return fileExtension_; }
    const std::wstring& ShortName() const { return shortName_; }
    const std::wstring& ShortPathName() const { return shortPathName_; }
    const std::wstring& ShortPath() const { return shortPath_; }
    const std::wstring& DisplayName() const { return displayName_; }
    const std::wstring& TypeName() const { return typeName_; }
    HICON hIcon() const { return icon_; }
    bool FileExists() const { return fileExists_; }
    bool PathExists() const { return pathExists_; }
    DWORD FileSize() const { return fileSize_; }
    DWORD FileSizeHigh() const { return fileSizeHigh_; }
    DWORD CompressedFileSize() const { return compressedFileSize_; }
    DWORD CompressedFileSizeHigh() const { return compressedFileSizeHigh_; }
    DWORD Attributes() const { return attributes_; }
    DATE CreationTime() const { return creationTime_; }
    DATE LastAccessTime() const { return lastAccessTime_; }
    DATE ModifyTime() const { return modifyTime_; }
    bool attrReadOnly() const { return attributes_ & FILE_ATTRIBUTE_READONLY; }
    bool attrHidden() const { return attributes_ & FILE_ATTRIBUTE_HIDDEN; }
    bool attrSystem() const { return attributes_ & FILE_ATTRIBUTE_SYSTEM; }
    bool attrArchive() const { return attributes_ & FILE_ATTRIBUTE_ARCHIVE; }
    bool attrTemporary() const { return attributes_ & FILE_ATTRIBUTE_TEMPORARY; }
    bool attrCompressed() const { return attributes_ & FILE_ATTRIBUTE_COMPRESSED; }

    // The date in the locale's long date format, a blank and its long time format.
    static std::wstring FormatFileDate(DATE dt);
    // The size as "1.50KB (1,536 bytes)" with the locale's separators.
    static std::wstring FormatFileSize(std::int32_t size);

private:
    void ReadShellFacts();

    std::wstring fullPathName_, filePath_, fileName_, fileExtension_, shortName_, shortPathName_, shortPath_,
        displayName_, typeName_;
    HICON icon_ = nullptr;
    bool fileExists_ = false;
    bool pathExists_ = false;
    DWORD fileSize_ = 0, fileSizeHigh_ = 0, compressedFileSize_ = 0, compressedFileSizeHigh_ = 0, attributes_ = 0;
    DATE creationTime_ = 0, lastAccessTime_ = 0, modifyTime_ = 0;
};

}
