// Index builds racing look-ups and each other, for ThreadSanitizer: the
// look-ups must never touch a node that a later build freed, and once every
// build is over the index holds each key of the file exactly once.
#include "scanrep/core/IndexLookup.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int keyCount = 400;

// The zero padding makes text order equal numeric order and keeps each key at seven characters:
// Key(7) is "key0007", which fits the 16-byte buffer with its terminator.
std::string Key(int i)
{
    char key[16];
    std::snprintf(key, sizeof key, "key%04d", i);
    return key;
}

// The keys go in from key0399 down to key0000, so the file is not already in key order. Binary
// mode keeps each line end a single "\n", as the comparison in Failures expects. The stream closes
// on return, so the text is on disk before any thread starts.
std::string WriteIndexFile()
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "scanrep-index-race.txt";
    std::ofstream file(path, std::ios::binary);
    for (int i = keyCount - 1; i >= 0; --i)
        file << Key(i) << "\tentry " << i << "\n";
    return path.string();
}

class CountingSink : public scanrep::MatchingLineSink {
public:
    void BeginFilling() override {}
    void AddLine(const std::string&) override { ++lines; }
    void EndFilling() override {}
    int lines = 0;
};

// Runs only after all threads have ended. It checks eleven sample keys, 0, 37 and so on to 370,
// for their exact line.
int Failures(const scanrep::KeyIndex& index, const std::string& path)
{
    int failures = 0;
    for (int i = 0; i < keyCount; i += 37) {
        const std::string expected = Key(i) + "\tentry " + std::to_string(i) + "\n";
        if (scanrep::FindExactLine(index, path, Key(i)) != expected) {
            std::printf("missing %s\n", Key(i).c_str());
            ++failures;
        }
    }
    // All keys start with "key", so the count shows what the samples miss: a lost or doubled entry
    // makes it differ from 400.
    CountingSink sink;
    scanrep::FillMatchingLines(index, path, "key", 0, [] { return 0u; }, sink);
    if (sink.lines != keyCount) {
        std::printf("the index holds %d entries, not %d\n", sink.lines, keyCount);
        ++failures;
    }
    return failures;
}

} // namespace

int main()
{
    const std::string path = WriteIndexFile();
    scanrep::KeyIndex index;
    std::atomic<bool> building{true};

    std::vector<std::thread> builders;
    for (int b = 0; b < 2; ++b)
        builders.emplace_back([&] {
            // Two threads with 20 rounds each give 40 builds of the same index. The callback
            // yields, so that other threads get to run in the middle of a build.
            for (int round = 0; round < 20; ++round)
                scanrep::BuildIndex(index, path, [] { std::this_thread::yield(); });
        });
    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r)
        readers.emplace_back([&, r] {
            // Results are ignored here, as a look-up may meet a half-built index. The prefix
            // "key0" matches all 400 keys; reader 0 asks for keys 0 and 50, reader 1 for 100 and
            // 150.
            while (building) {
                CountingSink sink;
                scanrep::FillMatchingLines(index, path, "key0", 0, [] { return 0u; }, sink);
                scanrep::FindFirstLine(index, path, Key(r * 100));
                scanrep::FindExactLine(index, path, Key(r * 100 + 50));
            }
        });
    for (std::thread& builder : builders)
        builder.join();
    // Cleared after the builders are joined, so that look-ups go on through the last build, and
    // before the readers are joined, as they would otherwise loop for ever.
    building = false;
    for (std::thread& reader : readers)
        reader.join();

    const int failures = Failures(index, path);
    // The whole run counts as one test, however many checks failed.
    std::printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
    return failures == 0 ? 0 : 1;
}
