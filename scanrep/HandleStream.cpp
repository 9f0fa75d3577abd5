/*
 * Carries out record reads and writes as ReadFile and WriteFile loops on a borrowed handle, which
 * it does not close.
 */
#include "HandleStream.h"

#include <algorithm>

namespace scanrep {

namespace {
// Large transfers go in pieces that a DWORD count holds.
constexpr std::size_t maximumTransfer = 1u << 30;
} // namespace

void HandleStream::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min(bytes.size(), maximumTransfer));
        DWORD written = 0;
        if (!WriteFile(file_, bytes.data(), piece, &written, nullptr) || written == 0)
            return;
        // After a short write the rest follows: if 4 of 10 bytes went out, the next pass offers 6.
        bytes.remove_prefix(written);
    }
}

std::size_t HandleStream::Read(std::span<char> buffer)
{
    std::size_t total = 0;
    while (total < buffer.size()) {
        const DWORD piece = static_cast<DWORD>(std::min(buffer.size() - total, maximumTransfer));
        DWORD read = 0;
        // ReadFile reports the end of a file as success with zero bytes.
        if (!ReadFile(file_, buffer.data() + total, piece, &read, nullptr) || read == 0)
            break;
        total += read;
    }
    return total;
}

} // namespace scanrep
