// Prints the form reader's time for a form of 3,000 built-in controls beside
// the design surface's own save of the same form, which writes what the
// reader reads. Reading does all that saving does and more: it builds each
// control's property set and sets every value through it. Exits non-zero
// when reading takes more than four times as long as saving, or when the
// form read back is not the form saved.
#include "FormDocument.h"
#include "Properties.h"
#include "Surface.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kControls = 3000;
constexpr int kRounds = 7;
constexpr double kGoal = 4.0;  // reading at most four times the save's time

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every built-in kind in turn, laid out on a grid, named as the surface
// names new controls.
void AddControls(designpad::FormDocument& form)
{
    constexpr std::array kKinds = {"Control!Label", "Control!TextBox", "Control!Button", "Control!CheckBox",
                                   "Control!RadioButton", "Control!ComboBox", "Control!ListBox", "Control!Frame"};
    for (int i = 0; i < kControls; ++i) {
        const int left = (i % 60) * 40, top = (i / 60) * 24;
        const std::string name = "Control" + std::to_string(i + 1);
        form.Sites().CreateControl(kKinds[i % kKinds.size()], name, {left, top, left + 36, top + 20});
    }
}

}  // namespace

int main()
{
    designpad::Surface surface;
    designpad::FormDocument original(surface);
    AddControls(original);
    if (original.Sites().Count() != kControls) {
        std::fprintf(stderr, "only %d of %d controls were made\n", original.Sites().Count(), kControls);
        return 1;
    }

    std::vector<double> saving, reading;
    std::optional<designpad::FormImage> image;
    bool same = true;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        image = original.WriteForm();
        saving.push_back(SecondsSince(start));
        if (!image)
            break;
        designpad::FormDocument read(surface);
        start = Clock::now();
        const bool readWhole = read.ReadForm(image->text, designpad::ByteView(image->sideFile));
        reading.push_back(SecondsSince(start));
        const std::optional<designpad::FormImage> again = read.WriteForm();
        same = same && readWhole && read.Sites().Count() == kControls && again && again->text == image->text;
    }
    if (!image) {
        std::fprintf(stderr, "the form cannot be saved\n");
        return 1;
    }
    const double save = Median(saving), read = Median(reading);
    std::printf("form: %d controls, %.2f MB of text\n", kControls, image->text.size() / 1e6);
    std::printf("save (the design surface's own writer): %.1f ms\n", save * 1e3);
    std::printf("read: %.1f ms, %.2f times the save (goal: at most %.1f)\n", read * 1e3, read / save, kGoal);
    if (!same) {
        std::printf("the form read back differs from the form saved\n");
        return 1;
    }
    return read <= kGoal * save ? 0 : 1;
}
