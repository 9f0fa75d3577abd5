// Loading the common controls once before the first of them is created.
#pragma once

namespace velkast::forms {

void EnsureCommonControls();

}
