// Composing the settled part of a frame once and drawing the rest over it.
#include "platform/sdl/Backdrop.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/Rects.h"

namespace engine::sdl {
namespace {

// Pixels of copying, or of drawing every layer again, that cost about as much as one more
// call to the renderer, or (copied by us) as one more rectangle.
constexpr int kRestoreSlack = 4096;
constexpr int kDirectRestoreSlack = 256;
constexpr int kRepairSlack = 1024;

// Where drawing a place again from the bottom can start: at the last of the commands (those
// marked in `among`, or all) that paints all of it with opaque colours, which hides everything
// under it; none when no command does, and the place is cleared first.
std::optional<size_t> Bottom(const std::vector<DrawCommand>& commands, const SDL_Rect& area,
                             const std::vector<char>* among) {
    // Searching from the end finds the topmost covering command first, which leaves the fewest to
    // draw. Testing i before lowering it keeps the unsigned index from wrapping and lets an empty
    // list fall through.
    for (size_t i = commands.size(); i-- > 0;) {
        if ((among == nullptr || (*among)[i]) && Contains(commands[i].solid, area)) return i;
    }
    return std::nullopt;
}

}  // namespace

// Blending is off so that the colour replaces the old pixels, whatever they were.
void Backdrop::FillClear(SDL_Color colour, const SDL_Rect& area) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(renderer_, &area);
}

Backdrop::~Backdrop() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void Backdrop::AgeAll(const std::vector<DrawCommand>& commands) {
    // Open addressing in a table at least twice the list's length: a frame's keys are looked
    // up in the last frame's table, and the tables are swapped, so nothing is erased and no
    // node is allocated.
    size_t capacity = 16;
    // The size stays a power of two so that masking with size - 1 wraps an index, and at most half
    // the slots fill, so a probe always meets an empty one and ends. For 20 commands it goes 16,
    // 32, 64.
    while (capacity < commands.size() * 2)
        capacity *= 2;
    ages_.assign(capacity, AgeSlot{});
    commandAges_.resize(commands.size());
    const auto find = [](const std::vector<AgeSlot>& table, uint64_t key) {
        size_t at = (key ^ (key >> 31)) & (table.size() - 1);
        while (table[at].frames != 0 && table[at].key != key)
            at = (at + 1) & (table.size() - 1);
        return at;
    };
    for (size_t i = 0; i < commands.size(); ++i) {
        const uint64_t key = commands[i].key;
        AgeSlot& slot = ages_[find(ages_, key)];
        // A key drawn twice in a frame finds its slot filled the second time and shares that age,
        // so it does not age twice as fast. A key absent from the last frame starts again at 1;
        // one at 29 goes to 30 and stays there.
        if (slot.frames == 0) {
            int last = 0;
            if (!lastAges_.empty()) last = lastAges_[find(lastAges_, key)].frames;
            slot = {key, last > 0 ? std::min(last + 1, kSettleFrames) : 1};
        }
        commandAges_[i] = slot.frames;
    }
    ages_.swap(lastAges_);
}

size_t Backdrop::Settled(const std::vector<DrawCommand>& commands) {
    settled_.assign(commands.size(), 0);
    // Draw calls this before it checks the size and clear colour, so held_ still tells what the
    // backdrop held after the last frame, and the longer wait applies even when that backdrop is
    // about to be dropped.
    const int frames = held_.empty() ? kFirstSettleFrames : kSettleFrames;
    size_t count = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commandAges_[i] < frames) continue;
        settled_[i] = 1;
        ++count;
    }
    return count;
}

bool Backdrop::Fits(const DrawList& list) const {
    if (held_.empty() || texture_ == nullptr || list.width() != width_ || list.height() != height_)
        return false;
    // Alpha is left out because the backdrop is cleared with 255 whatever the list's colour says.
    const SDL_Color c = list.clearColor();
    return c.r == clear_.r && c.g == clear_.g && c.b == clear_.b;
}

void Backdrop::Match(const std::vector<DrawCommand>& commands) {
    inBackdrop_.assign(commands.size(), 0);
    size_t next = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        // Mostly the list holds what the backdrop holds in the same order.
        if (next < held_.size() && held_[next].key == commands[i].key) {
            inBackdrop_[i] = 1;
            ++next;
            continue;
        }
        auto it = heldAt_.find(commands[i].key);
        if (it == heldAt_.end()) continue;
        // The positions of a key rise, so this finds its first place not yet passed. With A B C
        // held and A C B listed, C is met at 2 and B's old place is mended; B at 1 is then behind,
        // so it counts as new and joins again if it has settled.
        auto at = std::lower_bound(it->second.begin(), it->second.end(), next);
        if (at == it->second.end()) continue;
        // Those passed over are gone, or no longer in order.
        for (; next < *at; ++next)
            AddPlace(mended_, held_[next].bounds, kRepairSlack);
        inBackdrop_[i] = 1;
        next = *at + 1;
    }
    for (; next < held_.size(); ++next)
        AddPlace(mended_, held_[next].bounds, kRepairSlack);
    // Commands matched above stay in the backdrop even if not marked settled: those composed after
    // 3 frames are still younger than the 30 asked for once something is held.
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!settled_[i] || inBackdrop_[i]) continue;
        inBackdrop_[i] = 1;
        AddPlace(mended_, commands[i].bounds, kRepairSlack);
    }
}

// Rebuilds both records from inBackdrop_, so it is called after the texture shows exactly those
// commands. The position is noted before the entry is added, when the size of held_ is still its
// index.
void Backdrop::KeepHeld(const std::vector<DrawCommand>& commands) {
    held_.clear();
    heldAt_.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!inBackdrop_[i]) continue;
        heldAt_[commands[i].key].push_back(held_.size());
        held_.push_back({commands[i].key, commands[i].bounds});
    }
}

// Composes the settled commands from scratch. held_ is emptied first and filled last, so a failure
// on the way leaves it empty and Draw falls back to drawing the whole list.
void Backdrop::Compose(const DrawList& list) {
    composed_ = true;
    mended_.clear();
    held_.clear();
    heldAt_.clear();
    if (texture_ == nullptr || width_ != list.width() || height_ != list.height()) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        width_ = list.width();
        height_ = list.height();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width_, height_);
        if (texture_ == nullptr) {
            Log::Error(std::string("no backdrop texture: ") + SDL_GetError());
            // Nothing in this class clears the flag again, so later frames do not retry and log
            // the error each time.
            failed_ = true;
            return;
        }
        // Without this, copying the backdrop would blend it over the last frame's pixels instead
        // of replacing them.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        Log::Error(std::string("backdrop not drawn: ") + SDL_GetError());
        failed_ = true;
        return;
    }
    clear_ = list.clearColor();
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer_);
    const std::vector<DrawCommand>& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (settled_[i]) list.Draw(renderer_, commands[i]);
    }
    // Reads from the current render target, so it must come before the caller's target is set
    // again.
    ReadBack(nullptr);
    SDL_SetRenderTarget(renderer_, target);
    // Match may have marked commands that are held but not yet settled. They were not drawn here,
    // so their marks are dropped and they are drawn live.
    inBackdrop_ = settled_;
    KeepHeld(commands);
}

void Backdrop::Mend(const DrawList& list) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        Log::Error(std::string("backdrop not mended: ") + SDL_GetError());
        failed_ = true;
        // With the places left unmended the texture no longer agrees with the list, so nothing may
        // count as held.
        held_.clear();
        heldAt_.clear();
        return;
    }
    const std::vector<DrawCommand>& commands = list.commands();
    for (const SDL_Rect& area : mended_) {
        // Commands are drawn whole, so the clip keeps them from blending a second time over pixels
        // outside the place that are already right.
        SDL_RenderSetClipRect(renderer_, &area);
        const std::optional<size_t> bottom = Bottom(commands, area, &inBackdrop_);
        if (!bottom) FillClear(clear_, area);
        for (size_t i = bottom.value_or(0); i < commands.size(); ++i) {
            if (inBackdrop_[i] && Overlap(commands[i].bounds, area))
                list.Draw(renderer_, commands[i]);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const SDL_Rect& area : mended_)
        ReadBack(&area);
    SDL_SetRenderTarget(renderer_, target);
    KeepHeld(commands);
}

// Only composed commands later in the list matter, since earlier ones belong underneath. If
// command 2 is live and 5 composed, drawing 2 over the backdrop covers 5 where they meet, and that
// overlap is repaired. Live commands left as they are need nothing: the target still shows them in
// the right order.
void Backdrop::FindRepairs(const std::vector<DrawCommand>& commands) {
    repairs_.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!redrawn_[i]) continue;
        for (size_t j = i + 1; j < commands.size(); ++j) {
            if (inBackdrop_[j] && Overlap(commands[i].bounds, commands[j].bounds))
                AddPlace(repairs_, Intersection(commands[i].bounds, commands[j].bounds),
                         kRepairSlack);
        }
    }
}

void Backdrop::DrawOnTarget(const DrawList& list, const DrawCommand& command,
                            const SDL_Rect* clip) {
    // The renderer may still hold queued drawing; flushing it first keeps that from landing on top
    // of pixels written straight to the surface. When the list cannot draw the command itself, the
    // renderer does.
    if (direct_ != nullptr) {
        SDL_RenderFlush(renderer_);
        if (list.DrawOnto(direct_, command, clip)) return;
    }
    list.Draw(renderer_, command);
}

void Backdrop::Repair(const DrawList& list, const SDL_Rect& area) {
    const std::vector<DrawCommand>& commands = list.commands();
    SDL_RenderSetClipRect(renderer_, &area);
    // Live and composed commands both count here, because the whole stack is drawn again, unlike
    // in Mend.
    const std::optional<size_t> bottom = Bottom(commands, area, nullptr);
    if (!bottom) FillClear(list.clearColor(), area);
    for (size_t i = bottom.value_or(0); i < commands.size(); ++i) {
        if (Overlap(commands[i].bounds, area)) DrawOnTarget(list, commands[i], &area);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Without an area the copy is rebuilt from nothing; with one, just that part is refreshed. An
// empty kept_ means there is no copy, and partial reads then do nothing.
void Backdrop::ReadBack(const SDL_Rect* area) {
    if (!targetSurface_) return;
    if (area == nullptr) {
        kept_.clear();
        const SDL_Surface* surface = targetSurface_();
        // The copy holds one Uint32 per pixel, so other pixel sizes are not kept.
        if (surface == nullptr || surface->format->BytesPerPixel != 4) return;
        keptFormat_ = surface->format->format;
        kept_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    }
    if (kept_.empty()) return;
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_Rect part = whole;
    if (area != nullptr && !SDL_IntersectRect(area, &whole, &part)) return;
    // Rows lie end to end without padding: at a width of 100, a part at x 5, y 2 starts at element
    // 205.
    Uint32* at = kept_.data() + static_cast<size_t>(part.y) * static_cast<size_t>(width_) +
                 static_cast<size_t>(part.x);
    if (SDL_RenderReadPixels(renderer_, &part, keptFormat_, at, width_ * 4) != 0) {
        Log::Error(std::string("backdrop not read back: ") + SDL_GetError());
        // A copy that is partly out of date is worse than none; once it is empty, DirectTarget
        // gives nullptr and the texture is copied instead.
        kept_.clear();
    }
}

SDL_Surface* Backdrop::DirectTarget() const {
    // While a render target is set, drawing goes to that texture and not to the surface. The size
    // and format must also agree, as rows are copied byte for byte, and a surface that needs
    // locking is refused because its pixels are written without a lock.
    if (kept_.empty() || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    SDL_Surface* surface = targetSurface_();
    if (surface == nullptr || surface->w != width_ || surface->h != height_ ||
        surface->format->format != keptFormat_ || SDL_MUSTLOCK(surface))
        return nullptr;
    return surface;
}

void Backdrop::CopyKept(SDL_Surface* surface, const SDL_Rect& area) const {
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_Rect part{};
    if (!SDL_IntersectRect(&area, &whole, &part)) return;
    const Uint32* from = kept_.data() + static_cast<size_t>(part.y) * static_cast<size_t>(width_) +
                         static_cast<size_t>(part.x);
    auto* to = static_cast<Uint8*>(surface->pixels) +
               static_cast<ptrdiff_t>(part.y) * surface->pitch + static_cast<ptrdiff_t>(part.x) * 4;
    // The two sides step differently: the copy by width_ pixels, the surface by its pitch in
    // bytes, which can include padding.
    for (int y = 0; y < part.h; ++y, from += width_, to += surface->pitch)
        std::memcpy(to, from, static_cast<size_t>(part.w) * 4);
}

void Backdrop::FindChanges(const std::vector<DrawCommand>& commands) {
    const int slack = direct_ != nullptr ? kDirectRestoreSlack : kRestoreSlack;
    restored_.clear();
    redrawn_.assign(commands.size(), 0);
    untouched_ = 0;
    std::vector<Live>& live = live_;
    live.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!inBackdrop_[i]) live.push_back({commands[i].key, commands[i].bounds});
    }
    // When the old pixels cannot be relied on, or the backdrop is new throughout, everything is
    // copied and each live command drawn again.
    if (!preserved_ || !targetKnown_ || composed_) {
        restored_.push_back({0, 0, width_, height_});
        for (size_t i = 0; i < commands.size(); ++i)
            redrawn_[i] = !inBackdrop_[i];
    } else {
        // The live commands of the last frame met again in order; the others are gone.
        std::vector<char>& met = met_;
        met.assign(lastLive_.size(), 0);
        size_t next = 0;
        for (size_t i = 0; i < commands.size(); ++i) {
            if (inBackdrop_[i]) continue;
            // The search goes forward only, to keep the drawing order. With A B C last time and A
            // C B now, A and C are met, while B is drawn again and its old place restored. A
            // failed search leaves next where it was, so the commands after it can still be met.
            size_t at = next;
            while (at < lastLive_.size() && lastLive_[at].key != commands[i].key)
                ++at;
            if (at == lastLive_.size()) {
                redrawn_[i] = 1;
                AddPlace(restored_, commands[i].bounds, slack);
            } else {
                met[at] = 1;
                next = at + 1;
            }
        }
        for (size_t k = 0; k < lastLive_.size(); ++k) {
            if (!met[k]) AddPlace(restored_, lastLive_[k].bounds, slack);
        }
        for (const SDL_Rect& r : mended_)
            AddPlace(restored_, r, slack);
        // A live command a place reaches is drawn again whole, and its place copied whole.
        for (bool grown = true; grown;) {
            grown = false;
            // Drawing a command again adds its whole place, which can reach another that the first
            // place did not touch, so passes repeat until one adds nothing. Each pass that goes on
            // has marked at least one more command, so this ends.
            for (size_t i = 0; i < commands.size(); ++i) {
                if (inBackdrop_[i] || redrawn_[i]) continue;
                const SDL_Rect& b = commands[i].bounds;
                if (std::none_of(restored_.begin(), restored_.end(),
                                 [&b](const SDL_Rect& r) { return Overlap(r, b); })) {
                    ++untouched_;
                    continue;
                }
                redrawn_[i] = 1;
                AddPlace(restored_, b, slack);
                grown = true;
            }
            // The count has to come from the last pass alone; earlier passes counted commands that
            // may have been reached since, and would count the rest twice.
            if (grown) untouched_ = 0;
        }
    }
    // This frame's live commands become the ones to compare with next time, and the old list's
    // memory is reused.
    lastLive_.swap(live);
    targetKnown_ = true;
}

void Backdrop::Restore() {
    SDL_Surface* direct = direct_;
    // What was queued is drawn before the surface is written.
    if (direct != nullptr) SDL_RenderFlush(renderer_);
    // A place repaired is drawn whole from the bottom anyway.
    std::erase_if(restored_, [this](const SDL_Rect& r) { return Within(repairs_, r); });
    // The texture has the target's size, so one rectangle serves as source and destination. This
    // must run before the live commands are drawn, or it would cover them.
    for (const SDL_Rect& r : restored_) {
        if (direct != nullptr) {
            CopyKept(direct, r);
        } else {
            SDL_RenderCopy(renderer_, texture_, &r, &r);
        }
    }
}

void Backdrop::Draw(const DrawList& list) {
    const std::vector<DrawCommand>& commands = list.commands();
    AgeAll(commands);
    changed_.Reset(list.width(), list.height());
    composed_ = false;
    mended_.clear();
    const size_t settled = Settled(commands);
    if (Fits(list)) {
        Match(commands);
        // Places are summed without regard to overlap. On a target of 100 by 100, a sum of 5000 is
        // still mended and 5001 composes the whole.
        int area = 0;
        for (const SDL_Rect& r : mended_)
            area += Area(r);
        // Mending most of the backdrop costs as much as composing it whole.
        if (area > width_ * height_ / 2) {
            Compose(list);
        } else if (!mended_.empty()) {
            Mend(list);
        }
    } else {
        held_.clear();
        heldAt_.clear();
        if (settled > 0 && !failed_) Compose(list);
    }
    // Reached when nothing has settled, or composing or mending failed. Forgetting the target
    // makes the next frame that uses a backdrop copy it whole.
    if (held_.empty()) {
        repairs_.clear();
        restored_.clear();
        targetKnown_ = false;
        list.DrawAll(renderer_);
        changed_.AddWhole();
        return;
    }
    // Must be known before FindChanges, whose slack depends on it, and is dropped at the end of
    // the frame because the surface may be another one next time.
    direct_ = DirectTarget();
    FindChanges(commands);
    FindRepairs(commands);
    Restore();
    // List order keeps live commands right among themselves. Those lying within a repair are
    // skipped, since Repair draws them with everything else there.
    for (size_t i = 0; i < commands.size(); ++i) {
        if (redrawn_[i] && !Within(repairs_, commands[i].bounds))
            DrawOnTarget(list, commands[i], nullptr);
    }
    for (const SDL_Rect& area : repairs_)
        Repair(list, area);
    direct_ = nullptr;
    // Every command drawn again lies in a place copied from the backdrop or repaired.
    for (const SDL_Rect& r : restored_)
        changed_.Add(r);
    // Added separately because Restore took the places inside a repair out of restored_.
    for (const SDL_Rect& r : repairs_)
        changed_.Add(r);
}

}  // namespace engine::sdl
