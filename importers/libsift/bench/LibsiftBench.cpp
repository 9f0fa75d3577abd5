// Imports a large generated library with one sheet through Libsift, by
// name as its clients call it, and prints the time the import took. The
// document the sheet read is kept for the script beside this program,
// which runs xsltproc on it with the same sheet.
//   libsift_bench <work folder> <sheet> <interfaces>
#include "ImporterClient.h"
#include "LargeLibrary.h"

#include <shellapi.h>

#include <cstdio>

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 4) {
        std::fprintf(stderr, "usage: libsift_bench <work folder> <sheet> <interfaces>\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    const std::wstring sheet = argv[2];
    const std::wstring library = folder + L"\\Large.tlb";
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int interfaces = _wtoi(argv[3]);
    if (!libsift_bench::WriteLargeLibrary(library, interfaces, 40, interfaces / 4)) {
        std::fprintf(stderr, "libsift_bench: cannot write the large library\n");
        return 1;
    }
    {
        velkast::com::DispatchDriver importer;
        if (velkast::com::DispatchDriver::Create(L"Libsift.Importer", importer) != S_OK) {
            std::fprintf(stderr, "libsift_bench: Libsift.Importer is not registered\n");
            return 1;
        }
        importer.Call(L"SetOutputFiles", {libsift_test::PathArray({folder + L"\\libsift.h"})});
        libsift_test::XMLCreatedSink sink(importer.Object(), [&](const std::wstring& xmlFile) {
            CopyFileW(xmlFile.c_str(), (folder + L"\\large.xml").c_str(), FALSE);
        });
        const auto timedImport = [&]() {
            LARGE_INTEGER frequency, start, end;
            QueryPerformanceFrequency(&frequency);
            QueryPerformanceCounter(&start);
            velkast::com::Variant result;
            importer.Call(L"ImportCompleteServer", {library.c_str(), L"AX"}, &result);
            QueryPerformanceCounter(&end);
            return result.Get().boolVal == 1 ? 1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart : -1.0;
        };
        // The first import of the process also loads the XML component and
        // its libraries: it is not counted.
        importer.Call(L"SetTransformFiles", {libsift_test::PathArray({})});
        timedImport();
        const double withoutSheet = timedImport();
        importer.Call(L"SetTransformFiles", {libsift_test::PathArray({sheet})});
        const double withSheet = timedImport();
        if (withSheet < 0 || withoutSheet < 0) {
            std::fprintf(stderr, "libsift_bench: the import failed\n");
            return 1;
        }
        std::printf("libsift_ms %.1f\n", withSheet);
        std::printf("libsift_without_sheet_ms %.1f\n", withoutSheet);
    }
    CoUninitialize();
    return 0;
}
