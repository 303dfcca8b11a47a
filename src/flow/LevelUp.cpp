// The level-up banner.
#include "flow/LevelUp.h"

#include "platform/GameObject.h"
#include "platform/Prefixed.h"
#include "platform/World.h"
#include "rules/LevelConstants.h"
#include "rules/RequireWired.h"

namespace twofold {

namespace {

constexpr double kBannerLife = 3.0;

// A line of odd length gets one leading space, as the banner's layout expects.
std::string EvenLength(std::string line) {
    // "LEVEL 7" has 7 characters and gains a space; "LEVEL 12" has 8 and stays as it is.
    if (line.size() % 2 == 1) line.insert(line.begin(), ' ');
    return line;
}

}  // namespace

void LevelUp::CheckWired() const {
    RequireWired("LevelUp", {{"textLevelText", textLevelText}});
}

void LevelUp::OnStart() {
    // The delay runs from the start of the banner, and the whole object goes, not just this
    // component.
    world().Destroy(&gameObject(), kBannerLife);
}

std::string LevelUp::LevelUpText(int levelNumber) {
    const std::string first = EvenLength(engine::Prefixed("LEVEL ", std::to_string(levelNumber)));
    // Each line is padded by itself, before the size tags are added, so the tags do not count
    // towards its length. Level 1 gives "+0".
    const std::string second = EvenLength(
        engine::Prefixed("+", std::to_string((levelNumber - 1) * LevelConstants::LEVEL_POINT)));
    return first + "\n<size=60>" + second + "<size=45>pts.";
}

void LevelUp::SetLevelUpText(int levelNumber) {
    textLevelText->text = LevelUpText(levelNumber);
}

}  // namespace twofold
