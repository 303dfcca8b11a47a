// The game's font at every pixel size asked for, opened from one copy of the font file. Each
// open face holds its own tables, shaping data and glyphs (most of a megabyte), so a few faces
// are kept and set to the size and outline asked for: texts are rendered once and kept (see
// TextCache), so a face changes size only when a new text is rendered.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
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

    // Faces kept open at once: a text's fill and its outline.
    static constexpr size_t kOpenFaces = 2;

    struct Metrics {
        int ascent = 0;
        int lineSkip = 0;
    };

    bool ok() const { return !bytes_.empty(); }
    // The font at a pixel size, with glyphs grown by outline pixels when outline > 0;
    // nullptr without a font. Valid until the next call.
    TTF_Font* Get(int pixelSize, int outline = 0);
    // The ascent and line height at a pixel size, worked out once per size (a size's own
    // when there is no font).
    Metrics MetricsAt(int pixelSize);
    size_t openFaces() const { return faces_.size(); }

    // The bundled copy beside the executable ("assets/DejaVuSans-Bold.ttf"), else the one
    // in an installed game's data directory, else the system's; empty when none exists.
    static std::string FindFontFile();

private:
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        int outline = 0;
        uint64_t lastUsed = 0;
    };

    bool ttfStarted_ = false;
    std::vector<char> bytes_;
    std::vector<Face> faces_;
    uint64_t uses_ = 0;
    std::vector<std::pair<int, Metrics>> metrics_;
};

}  // namespace engine::sdl
