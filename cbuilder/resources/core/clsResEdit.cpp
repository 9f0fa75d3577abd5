// The resource script model: creation and emptying.
#include "clsResEdit.h"

namespace cbuilder::resources {

// Sets up an empty script model around the given services and empties it again on demand.
clsResEdit::clsResEdit(ResourceServices services) : m_includes(services), services_(services) {}

clsResEdit::~clsResEdit()
{
    ClearAll();
}

// Leaves FileName, Dirty, LastTimeLoaded and loadError_ alone; LoadResFile relies on this when it
// empties the model after recording an error.
void clsResEdit::ClearAll()
{
    m_icons.Clear();
    m_bitmaps.Clear();
    m_cursors.Clear();
    m_menus.Clear();
    m_accel.Clear();
    lines_.clear();
    startsInComment_.clear();
    byteOrderMark_.clear();
    currentLanguage_.clear();
    stringLanguage_.reset();
    m_strings.SetCount(0);
    m_strings.Dirty = false;
    m_includes.Clear();
}

} // namespace cbuilder::resources
