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

    bool HoldsText() const { return text_.hasBuffer(); }

private:
    OperatingSystem& os_;
    scanrep::FileText text_;
};

} // namespace cbuilder
