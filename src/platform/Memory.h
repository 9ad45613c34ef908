#pragma once
// Giving the system back memory the program has freed.

namespace cairn {

// Returns the free pages of the program's heap to the system, which the C
// library would otherwise keep for later allocations: after a large
// structure is dropped, its memory no longer counts as the program's.
void ReturnFreedMemory();

} // namespace cairn
