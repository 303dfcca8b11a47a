// Finding, reading and opening the font.
#include "platform/sdl/Fonts.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/Log.h"

namespace engine::sdl {
namespace {

constexpr const char* kBundledFont = "assets/DejaVuSans-Bold.ttf";
// The installed game's data directory from the directory of its binary ("../share/twofold"
// for the usual places), as the build's install rules put it.
constexpr const char* kInstalledData = TWOFOLD_DATA_FROM_BINARY;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The name of the font among an Android package's assets.
constexpr const char* kPackagedFont = "DejaVuSans-Bold.ttf";
// Sizes whose metrics are kept up to this many (a screen uses a few); beyond, the list starts
// again.
constexpr size_t kMaxMetrics = 32;

// The whole file through SDL, which also reads an Android package's assets; empty when the
// file cannot be read.
std::vector<unsigned char> ReadThroughSdl(const std::string& path) {
    std::vector<unsigned char> bytes;
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (in == nullptr) return bytes;
    const Sint64 size = SDL_RWsize(in);
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        if (SDL_RWread(in, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(in);
    return bytes;
}

}  // namespace

std::string Fonts::FindFontFile() {
    if (char* base = SDL_GetBasePath()) {
        const std::string binaryDir = base;
        SDL_free(base);
        // Beside the binary in the build tree, in the data directory of an installed one.
        for (const std::string& dataDir : {binaryDir, binaryDir + kInstalledData + "/"}) {
            const std::filesystem::path bundled = dataDir + kBundledFont;
            if (std::filesystem::exists(bundled)) return bundled.lexically_normal().string();
        }
    }
    if (std::filesystem::exists(kSystemFont)) return kSystemFont;
    return {};
}

Fonts::Fonts() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("font engine failed to start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    const std::string path = FindFontFile();
    Log::Debug("font: " + (path.empty() ? std::string(kPackagedFont) + " among the assets" : path));
    // On a phone the font is an asset of the package, which only SDL can open by its name.
    auto bytes = ReadThroughSdl(path.empty() ? kPackagedFont : path);
    if (bytes.empty()) {
        static bool told = false;
        if (!told) Log::Error("font not found: texts are not drawn");
        told = true;
        return;
    }
    bytes_.assign(bytes.begin(), bytes.end());
}

Fonts::~Fonts() {
    for (const Face& face : faces_)
        TTF_CloseFont(face.font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* Fonts::Get(int pixelSize, int outline) {
    if (!ok() || pixelSize < 1) return nullptr;
    ++uses_;
    for (Face& face : faces_) {
        if (face.pixelSize != pixelSize || face.outline != outline) continue;
        face.lastUsed = uses_;
        return face.font;
    }
    Face* face = nullptr;
    if (faces_.size() < kOpenFaces) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        TTF_Font* font = TTF_OpenFontRW(stream, 1, pixelSize);
        if (font == nullptr) {
            Log::Error(std::string("font failed to open: ") + TTF_GetError());
            return nullptr;
        }
        face = &faces_.emplace_back(Face{font, pixelSize, 0, 0});
    } else {
        // The face used longest ago takes the new size, and draws as one opened at it would.
        face = &*std::min_element(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) {
            return a.lastUsed < b.lastUsed;
        });
        if (face->pixelSize != pixelSize && TTF_SetFontSize(face->font, pixelSize) != 0) {
            Log::Error(std::string("font size not set: ") + TTF_GetError());
            return nullptr;
        }
        face->pixelSize = pixelSize;
    }
    if (face->outline != outline) TTF_SetFontOutline(face->font, outline);
    face->outline = outline;
    face->lastUsed = uses_;
    return face->font;
}

Fonts::Metrics Fonts::MetricsAt(int pixelSize) {
    // Every line of every text asks each frame: a short list, searched in order.
    for (const auto& [size, metrics] : metrics_) {
        if (size == pixelSize) return metrics;
    }
    TTF_Font* font = Get(pixelSize);
    if (font == nullptr) return {pixelSize, pixelSize};
    if (metrics_.size() >= kMaxMetrics) metrics_.clear();
    const Metrics metrics{TTF_FontAscent(font), TTF_FontLineSkip(font)};
    metrics_.emplace_back(pixelSize, metrics);
    return metrics;
}

}  // namespace engine::sdl
