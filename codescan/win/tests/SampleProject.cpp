// Copies of the sample project for the tests.
#include "SampleProject.h"

#include "Bstr.h"
#include "Programs.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>

namespace codescan::win::testing {

namespace {

// The test data folder comes as a Linux path; Wine shows it on drive Z:.
std::string SampleFolder()
{
    std::string folder = std::string("Z:") + std::getenv("VELKAST_TEST_DATA") + "/sample/";
    for (char& c : folder)
        if (c == '/')
            c = '\\';
    return folder;
}

} // namespace

std::string CopySample(const std::string& name)
{
    const std::string folder =
        velkast::com::AnsiFromWide(velkast::testing::MakeTemporaryFolder(velkast::com::WideFromAnsi(name))) + "\\";
    for (const char* file : {"sample.vkp", "geometry.h", "geometry.cpp", "notes.txt"})
        CopyFileA((SampleFolder() + file).c_str(), (folder + file).c_str(), FALSE);
    return folder;
}

std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text)
{
    const std::string path = folder + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

} // namespace codescan::win::testing
