// HostLog: where axhost writes what happens: one line per call result and
// per event, in UTF-8, to a file or to standard output.
#pragma once

#include <cstdio>
#include <string>

namespace velkast::activex::axhost {

class HostLog {
public:
    // An empty path logs to standard output.
    explicit HostLog(const std::wstring& path);
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;
    ~HostLog();

    bool IsOpen() const { return file_ != nullptr; }
    void Line(const std::wstring& text);

private:
    std::FILE* file_ = nullptr;
    bool owned_ = false;
};

} // namespace velkast::activex::axhost
