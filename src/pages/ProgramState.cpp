#include "pages/ProgramState.h"

namespace cairn {

void ProgramState::resetCounters()
{
    lngFolderCounter = lngNoteCounter = lngListCounter = 0;
    lngAlbCounter = lngHyperCounter = lngSNoteCounter = 0;
    lngThumbCounter = lngImageCounter = 0;
}

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

} // namespace cairn
