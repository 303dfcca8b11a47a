// The game's font at every pixel size asked for, opened from one copy of the font file.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdl {

class Fonts {
public:
    // Starts SDL_ttf and reads the font file; without one, no text is drawn (logged once).
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool ok() const { return !bytes_.empty(); }
    // The font at a pixel size, with glyphs grown by outline pixels when outline > 0;
    // nullptr without a font. Valid until the next call.
    TTF_Font* Get(int pixelSize, int outline = 0);

    // The bundled copy beside the executable ("assets/DejaVuSans-Bold.ttf"), else the one
    // in an installed game's data directory, else the system's; empty when none exists.
    static std::string FindFontFile();

private:
    bool ttfStarted_ = false;
    std::vector<char> bytes_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace engine::sdl
