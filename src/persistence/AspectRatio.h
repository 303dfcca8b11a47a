// The game scene laid out for the screen shape nearest the device's.
#pragma once

namespace twofold {

// The entry of ASPECT_RATIOS nearest width / height (the earlier one on a tie) gives the
// scene: 2 for 9:16, 3 for 1:2, 4 for 18:37, 5 for 9:19.
int GameSceneIndexForScreen(int width, int height);

}  // namespace twofold
