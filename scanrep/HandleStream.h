// HandleStream: the byte sink and source of BinaryFile's records over an open
// Win32 file handle, reading and writing at the file's current position.
#pragma once

#include "scanrep/core/BinaryRecords.h"

#include <windows.h>

namespace scanrep {

class HandleStream final : public ByteSink, public ByteSource {
public:
    explicit HandleStream(HANDLE file) : file_(file) {}

    void Write(std::string_view bytes) override;
    std::size_t Read(std::span<char> buffer) override;

private:
    HANDLE file_;
};

} // namespace scanrep
