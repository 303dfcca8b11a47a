// Draws a frame's list so that what stays the same costs one opaque copy. Commands drawn
// unchanged for a while are composed into a backdrop texture of the target's size; each frame
// copies the backdrop without blending and draws the other (live) commands over it. Where a
// live command lies under a composed command that comes after it in the drawing order, that
// overlap is drawn again from the bottom, clipped to it, so the order holds. When a command in
// the backdrop goes away or changes, or more commands settle, only the places they cover are
// drawn again on the backdrop (mended); it is composed whole when the target's size or clear
// colour changes or when the places to mend cover most of it. On a target that keeps its
// pixels from frame to frame (a software renderer's surface), a live command drawn as in the
// last frame, in the same order among the live ones, is left as it is; only the places where
// live commands changed, came or went, and those mended, are copied from the backdrop, and the
// live commands there drawn again. Where the surface a software renderer draws on can be
// reached, the backdrop's pixels are kept in memory as well and copied there row by row (SDL's
// own copy converts pixel by pixel between the formats, or streams past the cache, so that the
// moving things blended over next read from memory), and copies of pixels kept in memory are
// laid on it by us (see DrawList::DrawOnto).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/ChangedAreas.h"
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
    // targetSurface, when given, returns the surface a software renderer draws on (nullptr
    // when there is none at the moment).
    Backdrop(SDL_Renderer* renderer, bool preserved,
             std::function<SDL_Surface*()> targetSurface = {})
        : renderer_(renderer), preserved_(preserved), targetSurface_(std::move(targetSurface)) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Draws the list on the renderer's current target.
    void Draw(const DrawList& list);
    // The backdrop's pixels are lost (the renderer was reset); it is composed again.
    void Invalidate() {
        kept_.clear();
        held_.clear();
        heldAt_.clear();
        targetKnown_ = false;
    }

    // What the last Draw did: how many commands came from the backdrop, how many live ones
    // were left as the last frame drew them, whether it was composed whole, the places of it
    // drawn again, how many overlaps were drawn again, and the places copied from the
    // backdrop (the whole target when it was copied whole).
    size_t heldCount() const { return held_.size(); }
    size_t untouchedCount() const { return untouched_; }
    const std::vector<SDL_Rect>& mended() const { return mended_; }
    size_t repairCount() const { return repairs_.size(); }
    const std::vector<SDL_Rect>& restored() const { return restored_; }
    // The places of the target the last Draw drew on: everything that differs from the frame
    // before is inside them.
    const ChangedAreas& changed() const { return changed_; }

private:
    struct Held {
        uint64_t key;
        SDL_Rect bounds;
    };

    struct Live {
        uint64_t key;
        SDL_Rect bounds;
    };

    void AgeAll(const std::vector<DrawCommand>& commands);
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
    // Marks the live commands to draw again and finds the places to copy from the backdrop:
    // where live commands changed, came or went, those mended, and the live commands those
    // places reach (drawn whole), or the whole target when it does not show the last frame.
    void FindChanges(const std::vector<DrawCommand>& commands);
    // Copies the places found from the backdrop (but not where a repair draws everything again).
    void Restore();
    // Reads an area of the backdrop (the renderer drawing on it), or all of it, into the copy
    // kept in memory.
    void ReadBack(const SDL_Rect* area);
    // The surface the kept copy can be written to, or nullptr (SDL then copies the texture).
    SDL_Surface* DirectTarget() const;
    void CopyKept(SDL_Surface* surface, const SDL_Rect& area) const;
    // Draws a command on the target, by ourselves where the surface is reached and the list
    // can (see DrawList::DrawOnto), clipped to clip when given (which the renderer also has).
    void DrawOnTarget(const DrawList& list, const DrawCommand& command, const SDL_Rect* clip);

    SDL_Renderer* renderer_;
    bool preserved_;
    std::function<SDL_Surface*()> targetSurface_;
    // The backdrop's pixels in the format of the target surface; empty when not kept.
    std::vector<Uint32> kept_;
    Uint32 keptFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    SDL_Surface* direct_ = nullptr;  // this frame's reached target surface, if any
    // The target shows the last frame, drawn over the same backdrop.
    bool targetKnown_ = false;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    SDL_Color clear_{0, 0, 0, 255};
    std::vector<Held> held_;  // the commands the backdrop shows, in drawing order
    // Where each key stands in held_, in order (a key can be drawn more than once).
    std::unordered_map<uint64_t, std::vector<size_t>> heldAt_;
    // Frames a key has been drawn in a row, up to kSettleFrames, for this frame's keys and the
    // last frame's (frames 0: an empty slot).
    struct AgeSlot {
        uint64_t key = 0;
        int frames = 0;
    };
    std::vector<AgeSlot> ages_;
    std::vector<AgeSlot> lastAges_;
    std::vector<int> commandAges_;  // for each command of the list
    std::vector<char> settled_;
    std::vector<char> inBackdrop_;
    std::vector<SDL_Rect> repairs_;
    std::vector<SDL_Rect> restored_;
    std::vector<Live> lastLive_;  // the live commands of the last frame, in drawing order
    // This frame's live commands, and which of the last frame's were met again: kept with
    // their memory from frame to frame.
    std::vector<Live> live_;
    std::vector<char> met_;
    std::vector<char> redrawn_;  // live commands drawn again this frame
    size_t untouched_ = 0;
    std::vector<SDL_Rect> mended_;
    ChangedAreas changed_;
    bool composed_ = false;
    bool failed_ = false;
};

}  // namespace engine::sdl
