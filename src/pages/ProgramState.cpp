/*
 * Gives every caller the one lazily created, program-wide ProgramState.
 */
#include "pages/ProgramState.h"

namespace cairn {

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

} // namespace cairn
