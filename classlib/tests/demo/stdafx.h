// The demo's precompiled header, as the builder writes it.
#include <velkast.h>
#include "resource.h"
