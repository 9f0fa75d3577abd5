#include "ComExportFixture.h"
#include <iostream>
#include <fstream>
namespace cbuilder::comexport::testing {
namespace {
TEST_F(ComExportTest, Scratch)
{
    OpenLedger();
    reader_.libraries[Path("ledger.tlb")] = {
        {"{8DE746C9-2D31-49F8-87BD-D32AB8E8B4A2}", {{"Deposit", 0x60020007}, {"Owner", 5}}},
        {"{17376FB9-D4C4-4019-8AC9-5C5A72A06017}", {{"Changed", 0x60020011}}}};
    WriteFile(Path("ledger.tlb"), "old");
    os_->SetFileTimes(Path("ledger.tlb"), 5000);
    RunPass();
    for (auto& l : engine_->output) std::cout << l << "\n";
    std::system(("mkdir -p /tmp/ledger-out && cp " + linuxFolder_ + "* /tmp/ledger-out/").c_str());
    std::ofstream("/tmp/ledger-out/calls.txt") << [&]{ std::string s; for (auto& l : *log_) s += l + "\n"; return s; }();
}
}
}
