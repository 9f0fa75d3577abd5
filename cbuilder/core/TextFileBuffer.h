// A shared file object without the Scanrep server: Scanrep's portable text
// buffer with the operating system's file access (the native build, and
// programs that do not register Scanrep).
#pragma once

#include "SharedFile.h"

#include "scanrep/core/FileText.h"

namespace cbuilder {

class OperatingSystem;

class TextFileBuffer : public SharedFile {
public:
    explicit TextFileBuffer(OperatingSystem& os) : os_(os) {}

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

    bool HoldsText() const { return text_.hasBuffer(); }

private:
    OperatingSystem& os_;
    scanrep::FileText text_;
};

} // namespace cbuilder
