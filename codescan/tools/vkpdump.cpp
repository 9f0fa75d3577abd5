// vkpdump: prints the model held in project files, one after the other.
#include "ModelDump.h"
#include "TreeViewCore.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: vkpdump project.vkp...\n";
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        codescan::TreeViewCore project;
        if (!project.Load(argv[i])) {
            std::cerr << "vkpdump: cannot read " << argv[i] << '\n';
            ++failures;
        }
        codescan::DumpProject(std::cout, project);
    }
    return failures == 0 ? 0 : 1;
}
