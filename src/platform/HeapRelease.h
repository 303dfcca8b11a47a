// Keeping the process's resident memory near what it uses: the heap's free pages (left by a
// scene's pictures once they are freed) are handed back to the system.
#pragma once

namespace engine {

// Hands the heap's free pages back to the system (a fraction of a millisecond): worth it after
// a scene's build, which frees the last scene's objects and its own scratch at once, and now
// and then while the caches let go of pictures no longer drawn. The allocator keeps them
// otherwise, wherever a block still in use lies above them.
void ReleaseFreePages();

}  // namespace engine
