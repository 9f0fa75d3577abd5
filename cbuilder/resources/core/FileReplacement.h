// Replaces one or more files together: each new text is written to a
// temporary file beside its target, and the targets are replaced only once
// every temporary file was written. A failure before that leaves every
// target as it was and removes the temporary files.
#pragma once

#include "OperatingSystem.h"

#include <string>
#include <vector>

namespace cbuilder::resources {

class FileReplacement {
public:
    // Path/File access error, the number a failing write reports.
    static constexpr long FileAccessError = 75;

    explicit FileReplacement(OperatingSystem& os) : os_(os) {}

    void Add(const std::string& target, std::string text);
    // Writes and replaces; throws velkast::errors::RuntimeError naming the
    // file that could not be written or replaced.
    void Commit();

private:
    struct Pending {
        std::string target;
        std::string text;
    };
    static std::string TemporaryName(const std::string& target);
    void RemoveTemporaries(std::size_t written);

    OperatingSystem& os_;
    std::vector<Pending> pending_;
};

} // namespace cbuilder::resources
