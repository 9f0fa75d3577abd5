/*
 * Turns a path into an open Database and reports refusals as DaoError. A template store is read
 * whole into memory and parsed, while a programmer's file is only sampled to tell its kind and
 * then left to an ODBC driver. For the latter the order matters: the file must exist before its
 * name is translated for the driver, and the translated name is checked before it goes into a
 * connection string.
 */
#include "DBEngine.h"

#include "OdbcDatabase.h"
#include "StoreDatabase.h"

#include "Settings.h"
#include "WineUnix.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace tabulo::dao {

namespace {

constexpr wchar_t kSettingsApp[] = L"Tabulo";
constexpr wchar_t kDriversSection[] = L"Drivers";

// Reads the whole file for npos, else at most the given number of bytes. A file that cannot be
// opened gives an empty string, not an error.
std::string FileBytes(const std::wstring& path, size_t most)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    std::string bytes;
    if (most == std::string::npos) {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } else {
        bytes.resize(most);
        file.read(bytes.data(), std::streamsize(most));
        // Cuts the buffer to what was read: a file of 10 bytes asked for 32 gives 10, without
        // trailing zeros.
        bytes.resize(size_t(file.gcount()));
    }
    return bytes;
}

bool IsFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The name under which the driver opens the file: under Wine the drivers
// are Linux libraries and take the Linux path.
std::wstring DriverFileName(const std::wstring& path)
{
    if (!velkast::toolbridge::RunningUnderWine())
        return path;
    const std::optional<std::string> unixPath = velkast::toolbridge::UnixPath(path);
    if (!unixPath)
        throw DaoError(kFileNotFound, L"Could not find file '" + path + L"'.");
    // The first call only measures. As the source length is passed explicitly, the count includes
    // no terminator and fits the string exactly.
    const int length = MultiByteToWideChar(CP_UTF8, 0, unixPath->c_str(), int(unixPath->size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, unixPath->c_str(), int(unixPath->size()), wide.data(), length);
    return wide;
}

} // namespace

std::wstring DriverFor(DatabaseKind kind)
{
    const bool wine = velkast::toolbridge::RunningUnderWine();
    // Any kind but Jet takes the SQLite setting, so a further kind needs a branch of its own here.
    if (kind == DatabaseKind::Jet)
        return velkast::forms::GetSetting(kSettingsApp, kDriversSection, L"Jet driver",
                                          wine ? L"MDBTools" : L"Microsoft Access Driver (*.mdb)");
    return velkast::forms::GetSetting(kSettingsApp, kDriversSection, L"SQLite driver", L"SQLite3");
}

std::unique_ptr<Database> DBEngine::OpenTemplateStore(const std::wstring& path)
{
    if (!IsFile(path))
        throw DaoError(kFileNotFound, L"Could not find file '" + path + L"'.");
    try {
        return std::make_unique<StoreDatabase>(ReadTemplateStore(FileBytes(path, std::string::npos)));
    } catch (const StoreDamage& damage) {
        // Callers of the engine then need to handle only DaoError, with the parser's message kept
        // as its description.
        throw DaoError(kNotADatabase, WideName(damage.what()));
    }
}

std::unique_ptr<Database> DBEngine::OpenDatabase(const std::wstring& path)
{
    if (!IsFile(path))
        throw DaoError(kFileNotFound, L"Could not find file '" + path + L"'.");
    const std::wstring driverFile = DriverFileName(path);
    // Tests the translated name, since that is the text ConnectionString inserts, where ";" ends
    // an attribute and braces quote a value.
    if (driverFile.find_first_of(L";{}") != std::wstring::npos)
        throw DaoError(kFileNotFound, L"The database driver cannot open a file whose name holds \";\", \"{\" or \"}\".");
    const DatabaseKind kind = DatabaseKindOf(FileBytes(path, 32));
    // The SQLite driver reads the file only when a statement needs it, and
    // its catalogue call passes over a file that is no database.
    const std::wstring check = kind == DatabaseKind::SQLite ? L"SELECT COUNT(*) FROM sqlite_master" : L"";
    return std::make_unique<OdbcDatabase>(DriverFor(kind), driverFile, kind == DatabaseKind::Jet, check);
}

} // namespace tabulo::dao
