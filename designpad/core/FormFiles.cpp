// Form files on disk through the standard library, so that the same code
// runs on Windows and in the native tests.
#include "FormFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace designpad {

namespace fs = std::filesystem;

std::string DtxPathFor(std::string_view formPath)
{
    // Without a separator find_last_of gives npos, and npos + 1 wraps round to 0, so the name
    // starts at the front.
    const std::size_t nameStart = formPath.find_last_of("/\\") + 1;
    const std::size_t dot = formPath.rfind('.');
    // A dot before the name belongs to a folder: in "a.b/form" the dot is at 1 and the name starts
    // at 4, so the result is "a.b/form.dtx".
    if (dot == std::string_view::npos || dot < nameStart)
        return std::string(formPath) + ".dtx";
    return std::string(formPath.substr(0, dot)) + ".dtx";
}

std::string BackupPathFor(std::string_view path)
{
    return std::string(path) + ".bak";
}

void MakeBackupCopy(const std::string& path)
{
    std::error_code error;
    const std::string backup = BackupPathFor(path);
    // The old backup goes even when there is no file at path to copy; the error code keeps both
    // calls from throwing.
    fs::remove(fs::path(backup), error);
    fs::copy_file(fs::path(path), fs::path(backup), fs::copy_options::overwrite_existing, error);
}

std::optional<Bytes> ReadWholeFile(const std::string& path)
{
    std::ifstream in(fs::path(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file gives empty Bytes, which is not the same as nothing.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::optional<std::string> WriteTemporaryFile(const std::string& path, ByteView bytes)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(fs::path(temporary), std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Closing by hand flushes the last bytes while the stream can still be tested; a full
            // disk may show up only here.
            out.close();
            if (out)
                return temporary;
        }
    }
    // The inner block has ended, so the stream no longer holds the file open, which could prevent
    // its deletion on Windows.
    RemoveFile(temporary);
    return std::nullopt;
}

bool ReplaceWithTemporary(const std::string& temporary, const std::string& path)
{
    std::error_code error;
    // An existing file at path is replaced. The temporary was written beside it, so the rename
    // stays on one volume.
    fs::rename(fs::path(temporary), fs::path(path), error);
    return !error;
}

void RemoveFile(const std::string& path)
{
    std::error_code error;
    fs::remove(fs::path(path), error);
}

} // namespace designpad
