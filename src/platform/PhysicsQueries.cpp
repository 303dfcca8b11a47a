// Physics queries: ray casts, cast-all along a segment and point probes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/PhysicsImpl.h"

namespace engine {

namespace {

// Answers ray casts and point probes from the Box2D world, filtered by layer mask and given as
// registered colliders. A cast is first reduced to a checked segment, then the world is synced,
// then the origin is probed for colliders already around it, and then the ray itself runs. The
// Box2D callbacks gather raw records into buffers kept in Impl, so each query overwrites what the
// one before left there. Equal results are settled by registration order.
struct Segment {
    b2Vec2 from;
    b2Vec2 to;
    Vec2 direction;  // unit
};

// The segment of a cast, or none when it has no length or a non-finite argument: Box2D aborts
// on a ray of no length.
std::optional<Segment> SegmentOf(Vec2 origin, Vec2 direction, float distance) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(direction.x) ||
        !std::isfinite(direction.y) || !std::isfinite(distance) || !(distance > 0.0f)) {
        return std::nullopt;
    }
    const Vec2 unit = direction.Normalized();
    const b2Vec2 from = ToB2(origin);
    const b2Vec2 to = ToB2(origin + unit * distance);
    // Finite arguments can still overflow in the sum, or round away: from x = 1e8 a distance of 1
    // gives the same float, so the segment has no length.
    if (!to.IsValid() || !((to - from).LengthSquared() > 0.0f)) return std::nullopt;
    return Segment{from, to, unit};
}

// At equal fractions the lower order wins, so two hits at 0.25 with orders 7 and 3 put 3 first,
// whatever order Box2D reports them in.
bool Before(const RayHit& a, const RayHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.rec->order < b.rec->order;
}

// Box2D reports hits in no particular order: the nearest (closest) or every collider's nearest
// entry (all) is kept here.
class RayQuery final : public b2RayCastCallback {
public:
    // all: every collider's nearest entry goes into hits (cleared first).
    RayQuery(uint32_t mask, bool all, std::vector<RayHit>& hits)
        : hits(hits), mask_(mask), all_(all) {
        hits.clear();
    }

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        PhysicsCollider* rec = RecordOf(fixture);
        // -1 makes Box2D ignore this fixture and go on with the ray unshortened.
        if (!MaskContains(mask_, rec->body->layer)) return -1.0f;
        const RayHit hit{rec, fraction, point, normal};
        if (!all_) {
            if (!nearest || Before(hit, *nearest)) nearest = hit;
            // Shortens the ray to this hit, so that Box2D can skip whatever lies farther.
            return fraction;
        }
        // The fixtures of one polyline share a record, so a collider can come up repeatedly:
        // reported at 0.6, 0.3 and 0.8, it keeps 0.3.
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RayHit& h) { return h.rec == rec; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (fraction < same->fraction) {
            *same = hit;
        }
        // Keeps the ray at full length, as farther colliders are wanted too.
        return 1.0f;
    }

    // The nearest hit (closest), or every collider's nearest entry (all).
    std::optional<RayHit> nearest;
    std::vector<RayHit>& hits;

private:
    uint32_t mask_;
    bool all_;
};

class PointQuery final : public b2QueryCallback {
public:
    // found is cleared first.
    PointQuery(b2Vec2 point, uint32_t mask, std::vector<PhysicsCollider*>& found)
        : found(found), point_(point), mask_(mask) {
        found.clear();
    }

    bool ReportFixture(b2Fixture* fixture) override {
        PhysicsCollider* rec = RecordOf(fixture);
        // Box2D offers fixtures whose bounding boxes overlap the query box, so the exact test
        // decides; the search keeps a collider with several fixtures from being listed twice.
        if (MaskContains(mask_, rec->body->layer) && fixture->TestPoint(point_) &&
            std::find(found.begin(), found.end(), rec) == found.end()) {
            found.push_back(rec);
        }
        return true;
    }

    std::vector<PhysicsCollider*>& found;

private:
    b2Vec2 point_;
    uint32_t mask_;
};

// distance must be the length the segment was made with: fraction 0.25 of an 8-unit cast is 2
// units.
RaycastHit ToHit(const RayHit& hit, float distance) {
    return {FromB2(hit.point), FromB2(hit.normal), hit.fraction * distance, hit.fraction,
            Ref<Collider2D>(hit.rec->collider)};
}

// No surface was crossed, so the normal is the cast's direction reversed: a cast along (1, 0)
// gives (-1, 0).
RaycastHit AtOrigin(const PhysicsCollider& rec, const Segment& segment) {
    return {FromB2(segment.from), -segment.direction, 0.0f, 0.0f, Ref<Collider2D>(rec.collider)};
}

}  // namespace

void Physics::Impl::Containing(Vec2 point, uint32_t mask, std::vector<PhysicsCollider*>& found) {
    PointQuery query(ToB2(point), mask, found);
    // The world is searched by box, not by point; the margin only widens the candidates, since
    // TestPoint still uses the exact point.
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    b2AABB box;
    box.lowerBound = ToB2(point) - margin;
    box.upperBound = ToB2(point) + margin;
    world.QueryAABB(&query, box);
    std::sort(
        query.found.begin(), query.found.end(),
        [](const PhysicsCollider* a, const PhysicsCollider* b) { return a->order < b->order; });
}

Physics::QueryBatch::QueryBatch(Physics& physics) : physics_(physics) {
    // Only the outermost batch syncs; queries made while one is open reuse that state, so objects
    // moved meanwhile are still found where they were.
    if (physics_.impl_->openBatches == 0) physics_.impl_->Sync();
    ++physics_.impl_->openBatches;
}

Physics::QueryBatch::~QueryBatch() {
    --physics_.impl_->openBatches;
}

void Physics::SyncForQuery() {
    if (impl_->openBatches == 0) impl_->Sync();
}

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                           uint32_t layerMask) {
    const std::optional<Segment> segment = SegmentOf(origin, direction, distance);
    if (!segment) return std::nullopt;
    SyncForQuery();
    // Box2D does not see a shape from inside; the shape around the origin is met at once.
    std::vector<PhysicsCollider*>& inside = impl_->inside;
    impl_->Containing(origin, layerMask, inside);
    // The list is sorted, so this is the earliest registered of the colliders around the origin.
    if (!inside.empty()) return AtOrigin(*inside.front(), *segment);
    RayQuery query(layerMask, false, impl_->rayHits);
    impl_->world.RayCast(&query, segment->from, segment->to);
    if (!query.nearest) return std::nullopt;
    return ToHit(*query.nearest, distance);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                            uint32_t layerMask) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, distance, out, layerMask);
    return out;
}

void Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit>& out,
                         uint32_t layerMask) {
    // Cleared before the arguments are checked, so a rejected cast leaves no old hits behind.
    out.clear();
    const std::optional<Segment> segment = SegmentOf(origin, direction, distance);
    if (!segment) return;
    SyncForQuery();
    std::vector<PhysicsCollider*>& inside = impl_->inside;
    impl_->Containing(origin, layerMask, inside);
    for (const PhysicsCollider* rec : inside)
        out.push_back(AtOrigin(*rec, *segment));
    RayQuery query(layerMask, true, impl_->rayHits);
    impl_->world.RayCast(&query, segment->from, segment->to);
    // Colliders around the origin are already in out at distance 0 and must not appear a second
    // time.
    std::erase_if(query.hits, [&](const RayHit& h) {
        return std::find(inside.begin(), inside.end(), h.rec) != inside.end();
    });
    std::sort(query.hits.begin(), query.hits.end(), Before);
    for (const RayHit& hit : query.hits)
        out.push_back(ToHit(hit, distance));
}

// Where colliders overlap, the earliest registered is returned; null means none matched or the
// point was not finite.
Collider2D* Physics::OverlapPoint(Vec2 point, uint32_t layerMask) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    SyncForQuery();
    std::vector<PhysicsCollider*>& found = impl_->inside;
    impl_->Containing(point, layerMask, found);
    return found.empty() ? nullptr : found.front()->collider;
}

}  // namespace engine
