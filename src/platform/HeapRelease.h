// Keeping the process's resident memory near what it uses: large blocks (pictures, decoded
// sound) are mapped on their own and given back whole when freed, and the free pages left
// behind by a scene's build are handed back to the system.
#pragma once

namespace engine {

// Fixes the allocator's threshold for mapping blocks on their own. Left to itself, glibc
// raises it to the size of each large block freed, after which pictures fill the heap and the
// holes they leave when freed stay resident.
void MapLargeBlocksApart();
// Hands the heap's free pages back to the system (a fraction of a millisecond): worth it after
// a scene's build, which frees the last scene's objects and its own scratch at once, and now
// and then while the caches let go of pictures no longer drawn.
void ReleaseFreePages();

}  // namespace engine
