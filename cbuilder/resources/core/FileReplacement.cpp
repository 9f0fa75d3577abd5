// Files replaced together through temporary files.
#include "FileReplacement.h"

#include "RuntimeError.h"

namespace cbuilder::resources {

// Replaces several files in two passes: Add queues targets with their text, and Commit first
// writes every text to a temporary file beside its target, then moves each over its target. A
// failed write therefore leaves all targets untouched.
void FileReplacement::Add(const std::string& target, std::string text)
{
    pending_.push_back(Pending{target, std::move(text)});
}

std::string FileReplacement::TemporaryName(const std::string& target)
{
    return target + ".saving";
}

void FileReplacement::RemoveTemporaries(std::size_t written)
{
    for (std::size_t i = 0; i < written; ++i)
        os_.RemoveFile(TemporaryName(pending_[i].target));
}

void FileReplacement::Commit()
{
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!os_.WriteFile(TemporaryName(pending_[i].target), pending_[i].text)) {
            // i + 1 includes the file whose write just failed, since part of it may be on disk.
            RemoveTemporaries(i + 1);
            throw velkast::errors::RuntimeError(FileAccessError,
                                                "Can not write the file '" + pending_[i].target + "'");
        }
    }
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!os_.MoveFileReplacing(TemporaryName(pending_[i].target), pending_[i].target)) {
            // Targets before i already hold their new text and keep it; the temporaries not yet
            // moved, from i on, are removed.
            for (std::size_t rest = i; rest < pending_.size(); ++rest)
                os_.RemoveFile(TemporaryName(pending_[rest].target));
            throw velkast::errors::RuntimeError(FileAccessError,
                                                "Can not replace the file '" + pending_[i].target + "'");
        }
    }
    pending_.clear();
}

} // namespace cbuilder::resources
