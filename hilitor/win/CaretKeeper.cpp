// CaretKeeper: a freshly created caret is hidden, so hidden_ starts true and
// only a caret that was shown is hidden again.
#include "CaretKeeper.h"

namespace velkast::hilitor {

namespace {
constexpr int kCaretWidth = 2;
}

void CaretKeeper::Create(int lineHeight)
{
    if (exists_)
        return;
    exists_ = CreateCaret(window_, nullptr, kCaretWidth, lineHeight) != FALSE;
    hidden_ = true;
}

void CaretKeeper::Destroy()
{
    if (!exists_)
        return;
    DestroyCaret();
    exists_ = false;
    hidden_ = true;
}

void CaretKeeper::Hide()
{
    if (!exists_ || hidden_)
        return;
    HideCaret(window_);
    hidden_ = true;
}

void CaretKeeper::ShowAt(int x, int y)
{
    if (!exists_)
        return;
    SetCaretPos(x, y);
    if (hidden_) {
        ShowCaret(window_);
        hidden_ = false;
    }
}

}  // namespace velkast::hilitor
