// The hourglass pointer while an operation runs, pending messages processed
// once it shows; the normal pointer on every way out.
#pragma once

#include "Application.h"
#include "Screen.h"

namespace velkast::forms {

class Hourglass {
public:
    Hourglass()
    {
        Screen::SetMousePointer(vbHourglass);
        DoEvents();
    }
    ~Hourglass() { Screen::SetMousePointer(vbDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}
