// The shared file object of the Windows build: a real Scanrep File, driven
// through its dual interface, whose members with ANSI-string parameters
// cannot be reached by name.
#pragma once

#include "SharedFile.h"

#include <memory>

#include "ComPtr.h"
#include "scanrep.h"

namespace cbuilder::win {

class ScanrepFile : public SharedFile {
public:
    // A new File object of the registered Scanrep server; throws when there is none.
    static std::unique_ptr<ScanrepFile> Create();
    explicit ScanrepFile(velkast::com::ComPtr<IFile> file) : file_(std::move(file)) {}

    void Load(const std::string& fileName) override;
    void Save(const std::string& fileName) override;
    void ReleaseResources() override;
    std::optional<std::string> GetLineContaining(std::string_view find) override;
    bool Replace(std::string_view find, std::string_view replacement, bool& changed) override;
    bool ReplaceArea(std::string_view areaStart, std::string_view areaEnd, std::string_view replacement) override;
    bool ReplaceTABs() override;
    void Touch(const std::string& fileName) override;
    std::int32_t Find(std::string_view findString) override;
    std::int32_t FromLineToOffset(std::int32_t lineNum) override;
    std::int32_t FileSize() override;
    std::int16_t GetAt(std::int32_t index) override;
    std::string Mid(std::int32_t startOffset, std::int32_t endOffset) override;
    std::string Trim(std::string_view inString) override;
    std::string FirstToken(std::string_view inString, std::string_view delims) override;
    std::string NextToken(std::string_view delims) override;
    std::string CreateNewIID() override;

private:
    velkast::com::ComPtr<IFile> file_;
};

} // namespace cbuilder::win
