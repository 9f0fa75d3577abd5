// RecordingSuspension: the saved flag is process-wide, as all controls run on
// one thread and a suspension never spans a return to the message loop.
#include "RecordingSuspension.h"

#include "LineStore.h"

namespace velkast::hilitor {

namespace {

bool savedRecording = true;
int suspensionDepth = 0;

}  // namespace

RecordingSuspension::RecordingSuspension(LineStore& store) : store_(store)
{
    if (suspensionDepth++ == 0)
        savedRecording = store_.Recording();
    store_.SetRecording(false);
}

RecordingSuspension::~RecordingSuspension()
{
    if (--suspensionDepth == 0)
        store_.SetRecording(savedRecording);
}

}  // namespace velkast::hilitor
