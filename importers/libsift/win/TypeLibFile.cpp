/*
 * Loads a type library from disk and either walks it into an output file or reads just its name.
 * The walk gathers the whole document in memory and writes it in one go at the end. Failures come
 * back as error text beside a false result.
 */
#include "TypeLibFile.h"

#include "ComTypeLibrary.h"

#include <cstdio>

namespace velkast::libsift {

namespace {

std::wstring WideFromAnsi(const std::string& text)
{
    // The first call only measures and the second converts. The length is passed explicitly, so
    // size does not count a terminator.
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// REGKIND_NONE: reading a library leaves the registry as it was. The loader
// maps a server file as data to find its TYPELIB resource.
com::ComPtr<ITypeLib> LoadLibraryFile(const std::string& libraryFile)
{
    com::ComPtr<ITypeLib> library;
    if (libraryFile.empty() ||
        FAILED(LoadTypeLibEx(WideFromAnsi(libraryFile).c_str(), REGKIND_NONE, library.Receive())))
        library.Reset();
    // Empty when the load failed, which both callers test before going on.
    return library;
}

// unique_ptr runs its deleter only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

TypeLibWalkResult WalkTypeLibFile(const std::string& libraryFile, const std::string& outputFile,
                                  const WalkOptions& options, const CLSID* coclass)
{
    TypeLibWalkResult result;
    // Opened before the library is loaded, so an existing file is already emptied when the load
    // fails.
    std::unique_ptr<std::FILE, FileCloser> output(std::fopen(outputFile.c_str(), "wb"));
    if (!output) {
        result.errorText = "Can't open output file";
        return result;
    }
    com::ComPtr<ITypeLib> library = LoadLibraryFile(libraryFile);
    if (!library) {
        result.errorText = "Can't load typelib";
        return result;
    }
    ComTypeLibrary source(library);
    // The walker is given source and document and fills the latter, so both are declared before it
    // and outlive it.
    std::string document;
    TypeLibWalker walker(source, options, document);
    result.walked = coclass ? walker.WalkCoclass(GuidOf(*coclass)) : walker.WalkLibrary();
    result.errorText = walker.ErrorText();
    result.libraryName = walker.LibraryName();
    // fclose flushes buffered bytes and can fail even after a full fwrite, so its result counts as
    // well. release() keeps the unique_ptr from closing the file again; after a short write it
    // still owns the file and closes it.
    if (std::fwrite(document.data(), 1, document.size(), output.get()) != document.size() ||
        std::fclose(output.release()) != 0) {
        result.walked = false;
        result.errorText = "Can't open output file";
    }
    return result;
}

bool ReadTypeLibName(const std::string& libraryFile, std::string& name, std::string& errorText)
{
    // Cleared first, so a failure never leaves an earlier name behind.
    name.clear();
    com::ComPtr<ITypeLib> library = LoadLibraryFile(libraryFile);
    if (!library) {
        errorText = "Can't load typelib";
        return false;
    }
    const auto documentation = ComTypeLibrary(library).LibraryDocumentation();
    if (!documentation) {
        errorText = "Can't get documentation from the typelib";
        return false;
    }
    name = documentation->name;
    return true;
}

} // namespace velkast::libsift
