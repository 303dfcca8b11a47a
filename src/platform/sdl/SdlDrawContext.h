// The drawing interface on an SDL renderer, with its texture and text caches.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/DrawContext.h"
#include "platform/sdl/Backdrop.h"
#include "platform/sdl/ChangedAreas.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SizedCopies.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TurnedPictures.h"

namespace engine::sdl {

// Draws on a window's renderer or on a software one over a surface. The drawing calls collect
// the frame; Flush carries it out. On a software renderer, retained or not, turned copies are
// drawn into pictures by us (see TurnedPictures).
class SdlDrawContext : public DrawContext {
public:
    // A retained context draws frame after frame on the same target (a window): what stays
    // the same from frame to frame is drawn from a backdrop (see Backdrop), and on a software
    // renderer textures are drawn from copies at the size drawn (see SizedCopies). A software
    // renderer's target keeps its pixels, and so does OpenGL's on a CPU rasteriser when it is
    // seen to (see KeepsPresentedFrame), so only what changed is drawn again there.
    // surface: the one a software renderer was made over, if it was.
    explicit SdlDrawContext(SDL_Renderer* renderer, bool retained = false,
                            SDL_Surface* surface = nullptr);
    ~SdlDrawContext() override;

    // Takes the renderer's output size in real pixels; call before drawing each frame.
    void BeginFrame();
    // Draws the frame collected since BeginFrame on the renderer's target.
    void Flush();
    // Frees texts no longer drawn and, now and then, the uploads of textures that are gone.
    void EndFrame();
    // The renderer lost its textures' pixels (a device reset): the backdrop is made again.
    void Invalidate();

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void Clear(Color color) override;
    void DrawTexture(const TexturePtr& texture, Vec2 centre, Vec2 size, float rotation, Color tint,
                     UvRect source = {}) override;
    void DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices) override;
    void DrawText(const TextBlock& block) override;

    // nullptr unless retained.
    const Backdrop* backdrop() const { return backdrop_.get(); }
    // The places of the target the last Flush drew on (all of it unless retained).
    const ChangedAreas& changed() const { return backdrop_ ? backdrop_->changed() : whole_; }

private:
    // A copy for the list; on a software renderer a turned copy is drawn from its picture.
    void AddCopy(SDL_Texture* texture, uint64_t contentKey, const SDL_Rect& source,
                 const SDL_FRect& target, double angle, SDL_RendererFlip flip, SDL_Color tint,
                 bool opaque = false, const SDL_FPoint* centre = nullptr,
                 const SDL_FRect* visible = nullptr, Texels texels = {});
    // A picture drawn by us, copied pixel for pixel with a tint.
    void AddPicture(const Picture& picture, SDL_Color tint);

    SDL_Renderer* renderer_;
    bool software_ = false;
    int width_ = 1;
    int height_ = 1;
    TextureCache textures_;
    Fonts fonts_;
    TextCache texts_;
    DrawList list_;
    std::unique_ptr<Backdrop> backdrop_;
    ChangedAreas whole_;  // what a frame drawn whole changed
    std::unique_ptr<SizedCopies> copies_;
    std::unique_ptr<TurnedPictures> turned_;  // software renderer only
    // A text run laid out in its block, and a line of the block: the layout's buffers are
    // kept from call to call, so drawing text allocates nothing once they have grown.
    struct PlacedRun {
        const TextCache::Image* image;
        float x;
        float y;
    };
    struct LineBox {
        size_t first;
        float width;
    };
    uint64_t frames_ = 0;
    std::vector<SDL_Vertex> scratch_;
    std::vector<PlacedRun> placedRuns_;
    std::vector<LineBox> lineBoxes_;
};

}  // namespace engine::sdl
