// The tips of the tip window: read from the tip file's text, one tip a
// non-empty line, and the choice of the tip shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velkast::shell {

// Every non-empty line of the tip file's text, in file order. Lines end in
// CR-LF, CR or LF; a line of blanks is a tip like any other.
std::vector<std::string> ReadTips(const std::string& fileText);

// A tip number drawn at random, 1 to count, different from current: each
// draw is the whole part of count x random() + 1, a number above count
// becoming 1. With fewer than two tips no other number can be drawn, so
// current stays when it is a tip; 0 when there are none. random answers
// numbers in [0, 1).
long DrawTip(long count, long current, const std::function<double()>& random);

// The tip after current, the first again after the last; 0 when there are none.
long NextTip(long count, long current);

// The text the tip label shows when the tip file cannot be read.
std::string MissingTipFileText();

}
