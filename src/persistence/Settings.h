// The preference keys of the game's settings and small flags.
#pragma once

namespace twofold {

struct Settings {
    Settings() = delete;

    // 1 once the first-run setup has run; reset sets it back to 0.
    static constexpr const char* IS_FIRST_DATA_LOAD = "isFirstDataLoad";
    static constexpr const char* IS_SOUND_ON = "isSoundOn";
    // The game scene chosen for the screen's shape at every start.
    static constexpr const char* GAME_SCENE_INDEX = "menuHomeSceneIndex";
    static constexpr const char* IS_HELP_SCREEN_SHOWED = "isHelpScreenShowed";
    // A RateUsStatus value.
    static constexpr const char* RATE_US_STATUS = "rateUsStatus";
    static constexpr const char* RATE_US_SHOW_TARGET_POINT = "rateUsShowTargetPoint";
    static constexpr const char* RATE_US_SHOW_POINTS_INDEX = "rateUsShowPointsIndex";
    // Text: the local date and time of the first run, in the platform's text form.
    static constexpr const char* GAME_OPEN_DATE = "gameOpenDate";
    static constexpr const char* FIRST_DAILY_GIFT = "firstDailyGift";
    static constexpr const char* VERSION = "version";
    // 1 when the player last chose fullscreen (F11 or Alt+Enter), 0 for a window.
    static constexpr const char* IS_FULLSCREEN = "isFullscreen";
};

}  // namespace twofold
