/*
 * Writes lines as UTF-8 to standard output or to a file that it opens and closes itself. If the
 * file cannot be opened, IsOpen is false and Line does nothing.
 */
#include "HostLog.h"

#include <windows.h>

namespace velkast::activex::axhost {

HostLog::HostLog(const std::wstring& path)
{
    if (path.empty()) {
        file_ = stdout;
        return;
    }
    file_ = _wfopen(path.c_str(), L"wb");
    owned_ = file_ != nullptr;
}

HostLog::~HostLog()
{
    if (owned_)
        std::fclose(file_);
}

void HostLog::Line(const std::wstring& text)
{
    if (!file_)
        return;
    // The first call only measures; an empty text gives 0 bytes and so a bare newline.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    bytes.push_back('\n');
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    // Flushed per line, so earlier lines survive a crash of the control.
    std::fflush(file_);
}

} // namespace velkast::activex::axhost
