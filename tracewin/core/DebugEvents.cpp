/*
 * Recognises a run's end by event code and marker together; the marker may stand anywhere in the
 * text.
 */
#include "DebugEvents.h"

namespace tracewin {

bool EndsRun(long code, std::string_view text)
{
    return code == kExitProcessEvent && text.find(kExitMarker) != std::string_view::npos;
}

} // namespace tracewin
