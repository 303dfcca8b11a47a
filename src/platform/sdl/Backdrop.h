// Draws a frame's list so that what stays the same costs one opaque copy. Commands drawn
// unchanged for a while are composed into a backdrop texture of the target's size; each frame
// copies the backdrop without blending and draws the other (live) commands over it. Where a
// live command lies under a composed command that comes after it in the drawing order, that
// overlap is drawn again from the bottom, clipped to it, so the order holds. When a command in
// the backdrop goes away or changes, or more commands settle, only the places they cover are
// drawn again on the backdrop (mended); it is composed whole when the target's size or clear
// colour changes or when the places to mend cover most of it. On a target that keeps its
// pixels from frame to frame (a software renderer's surface), only the places where live
// commands are or were, and those mended, are copied from the backdrop.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/DrawList.h"

namespace engine::sdl {

class Backdrop {
public:
    // Frames a command must have been drawn unchanged, this one included, before it goes
    // into the backdrop: things that move or change keep being drawn live, and a thing that
    // changes now and then does not compose the backdrop again each time.
    static constexpr int kSettleFrames = 30;
    // While the backdrop holds nothing (a new screen), a few frames are enough: most of a
    // screen stands still from its first frames, and until it settles every frame is drawn
    // whole.
    static constexpr int kFirstSettleFrames = 3;

    // preserved: the renderer's target keeps what was drawn on it until it is drawn over.
    Backdrop(SDL_Renderer* renderer, bool preserved) : renderer_(renderer), preserved_(preserved) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Draws the list on the renderer's current target.
    void Draw(const DrawList& list);
    // The backdrop's pixels are lost (the renderer was reset); it is composed again.
    void Invalidate() {
        held_.clear();
        heldAt_.clear();
        targetKnown_ = false;
    }

    // What the last Draw did: how many commands came from the backdrop, whether it was
    // composed whole, the places of it drawn again, how many overlaps were drawn again, and
    // the places copied from the backdrop (the whole target when it was copied whole).
    size_t heldCount() const { return held_.size(); }
    bool composed() const { return composed_; }
    const std::vector<SDL_Rect>& mended() const { return mended_; }
    size_t repairCount() const { return repairs_.size(); }
    const std::vector<SDL_Rect>& restored() const { return restored_; }

private:
    struct Held {
        uint64_t key;
        SDL_Rect bounds;
    };

    void Age(const std::vector<DrawCommand>& commands);
    // Marks the commands drawn unchanged long enough to join the backdrop; returns how many.
    size_t Settled(const std::vector<DrawCommand>& commands);
    // Whether the backdrop can be kept for the list: it exists, with the list's size and clear
    // colour.
    bool Fits(const DrawList& list) const;
    // Marks the commands the backdrop holds, in order; the places of those it holds that are
    // gone, and of settled commands it does not hold yet, are to be mended.
    void Match(const std::vector<DrawCommand>& commands);
    void Compose(const DrawList& list);
    // Draws the places to mend again on the backdrop from the commands it now holds.
    void Mend(const DrawList& list);
    void KeepHeld(const std::vector<DrawCommand>& commands);
    // The overlaps of live commands with composed commands drawn after them, merged.
    void FindRepairs(const std::vector<DrawCommand>& commands);
    void Repair(const DrawList& list, const SDL_Rect& area);
    void FillClear(SDL_Color colour, const SDL_Rect& area);
    // Copies the backdrop where live commands are now or were in the last frame (but not where
    // a repair draws everything again), or whole.
    void Restore(const std::vector<DrawCommand>& commands);

    SDL_Renderer* renderer_;
    bool preserved_;
    // The target shows the last frame, drawn over the same backdrop.
    bool targetKnown_ = false;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    SDL_Color clear_{0, 0, 0, 255};
    std::vector<Held> held_;  // the commands the backdrop shows, in drawing order
    // Where each key stands in held_, in order (a key can be drawn more than once).
    std::unordered_map<uint64_t, std::vector<size_t>> heldAt_;
    std::unordered_map<uint64_t, int> ages_;  // frames each key has been drawn in a row
    std::unordered_map<uint64_t, int> nextAges_;
    std::vector<char> settled_;
    std::vector<char> inBackdrop_;
    std::vector<SDL_Rect> repairs_;
    std::vector<SDL_Rect> restored_;
    std::vector<SDL_Rect> lastLive_;
    std::vector<SDL_Rect> mended_;
    bool composed_ = false;
    bool failed_ = false;
};

}  // namespace engine::sdl
