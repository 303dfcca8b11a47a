// The aim line's mesh: texture coordinates, coverage, rectangles and closed bends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/LineMesh.h"

namespace {

using engine::BuildLineMesh;
using engine::Color;
using engine::kPieceVertices;
using engine::Vec2;
using engine::Vertex;

// A corner of the piece that starts at index first: side 0 is the left, 1 the right; end 0
// is where the piece starts, 1 where it ends.
const Vertex& Corner(const std::vector<Vertex>& mesh, size_t first, int side, int end) {
    static constexpr size_t kAt[2][2] = {{1, 8}, {2, 5}};  // l0, l1; r0, r1
    return mesh[first + kAt[side][end]];
}

void ExpectAt(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(LineMesh, TextureCoordinatesStayWithinOneTileForAnyOffset) {
    const std::vector<Vec2> bent{{0, -4}, {-4.2f, 3.1f}, {1.3f, 6.7f}};
    const std::vector<Vec2> straight{{0, 0}, {7.3f, 2.1f}};
    const float length = Vec2::Distance(straight[0], straight[1]);
    for (float offset : {0.0f, 0.25f, -0.5f, 1.0f, -7200.37f, 3.999f}) {
        const std::vector<Vertex> mesh = BuildLineMesh(bent, 0.3f, 1.2f, offset, Color::White());
        ASSERT_FALSE(mesh.empty());
        ASSERT_EQ(mesh.size() % 3, 0u);
        for (const Vertex& v : mesh) {
            EXPECT_GE(v.uv.x, 0.0f) << offset;
            EXPECT_LE(v.uv.x, 1.0f) << offset;
            EXPECT_GE(v.uv.y, 0.0f) << offset;
            EXPECT_LE(v.uv.y, 1.0f) << offset;
        }
        // The pieces of a straight line show exactly its length of texture.
        const std::vector<Vertex> pieces =
            BuildLineMesh(straight, 0.3f, 1.2f, offset, Color::White());
        ASSERT_EQ(pieces.size() % kPieceVertices, 0u);
        float shown = 0.0f;
        for (size_t i = 0; i < pieces.size(); i += kPieceVertices)
            shown += (Corner(pieces, i, 1, 1).uv.x - Corner(pieces, i, 0, 0).uv.x) * 1.2f;
        EXPECT_NEAR(shown, length, 1e-3f) << offset;
    }
}

TEST(LineMesh, OffsetShiftsWhereTilesBegin) {
    const std::vector<Vec2> straight{{0, 0}, {10, 0}};
    // Tiles of 1: u runs 0.25 .. 10.25, so 11 pieces, the first a 0.75 stub.
    const std::vector<Vertex> mesh = BuildLineMesh(straight, 0.5f, 1.0f, 0.25f, Color::White());
    ASSERT_EQ(mesh.size(), 11u * kPieceVertices);
    EXPECT_FLOAT_EQ(Corner(mesh, 0, 0, 0).uv.x, 0.25f);
    ExpectAt(Corner(mesh, 0, 0, 0).position, {0, 0.25f});  // the left side, half the width away
    ExpectAt(Corner(mesh, 0, 1, 0).position, {0, -0.25f});
    ExpectAt(Corner(mesh, 0, 0, 1).position, {0.75f, 0.25f});
    EXPECT_FLOAT_EQ(Corner(mesh, 0, 0, 1).uv.x, 1.0f);
    EXPECT_FLOAT_EQ(Corner(mesh, kPieceVertices, 0, 0).uv.x, 0.0f);
    // Each piece's triangles share its centre.
    for (size_t i = 0; i < kPieceVertices; i += 3)
        ExpectAt(mesh[i].position, {0.375f, 0});
    // Without a tile length the line is one stretched piece.
    EXPECT_EQ(BuildLineMesh(straight, 0.5f, 0.0f, 0.0f, Color::White()).size(), kPieceVertices);
}

TEST(LineMesh, PiecesAreRectanglesAndBendsAreClosedOutside) {
    // Up, then a right turn: the outer side of the bend is the line's left.
    const std::vector<Vec2> bent{{0, 0}, {0, 2}, {2, 2}};
    const std::vector<Vertex> mesh = BuildLineMesh(bent, 0.4f, 10.0f, 0.0f, Color::White());
    ASSERT_EQ(mesh.size(), kPieceVertices + 3u + kPieceVertices);
    for (size_t piece : {size_t{0}, kPieceVertices + 3u}) {
        const Vec2 l0 = Corner(mesh, piece, 0, 0).position;
        const Vec2 r0 = Corner(mesh, piece, 1, 0).position;
        const Vec2 l1 = Corner(mesh, piece, 0, 1).position;
        const Vec2 r1 = Corner(mesh, piece, 1, 1).position;
        ExpectAt(l1 - l0, r1 - r0);
        EXPECT_NEAR(Vec2::Dot(l1 - l0, l0 - r0), 0.0f, 1e-5f);
        EXPECT_NEAR(Vec2::Distance(l0, r0), 0.4f, 1e-5f);
    }
    const size_t wedge = kPieceVertices;
    ExpectAt(mesh[wedge].position, {0, 2});
    ExpectAt(mesh[wedge + 1].position, {-0.2f, 2});  // where the first segment's left side ends
    ExpectAt(mesh[wedge + 2].position, {0, 2.2f});   // where the second's begins
    EXPECT_FLOAT_EQ(mesh[wedge + 1].uv.y, 0.0f);
}

TEST(LineMesh, KeptBuffersGiveTheSameMeshWhateverTheyHeld) {
    const std::vector<Vec2> bent{{0, -4}, {0, -4}, {-4.2f, 3.1f}, {1.3f, 6.7f}};
    const std::vector<Vertex> fresh = BuildLineMesh(bent, 0.3f, 1.2f, 0.4f, Color::White());
    std::vector<Vec2> distinct(5, Vec2{9.0f, 9.0f});
    std::vector<Vertex> kept(7, fresh.front());
    BuildLineMesh(bent, 0.3f, 1.2f, 0.4f, Color::White(), distinct, kept);
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        ExpectAt(kept[i].position, fresh[i].position);
        ExpectAt(kept[i].uv, fresh[i].uv);
    }
    // A line of one point leaves nothing of the last one.
    BuildLineMesh(std::vector<Vec2>{{1, 1}, {1, 1}}, 0.3f, 1.2f, 0.0f, Color::White(), distinct,
                  kept);
    EXPECT_TRUE(kept.empty());
}

TEST(LineMesh, DegenerateInputMakesNothing) {
    EXPECT_TRUE(BuildLineMesh(std::vector<Vec2>{{1, 1}}, 0.3f, 1, 0, Color::White()).empty());
    EXPECT_TRUE(
        BuildLineMesh(std::vector<Vec2>{{1, 1}, {1, 1}}, 0.3f, 1, 0, Color::White()).empty());
    EXPECT_TRUE(
        BuildLineMesh(std::vector<Vec2>{{0, 0}, {1, 1}}, 0.0f, 1, 0, Color::White()).empty());
    // A repeated point in the middle is dropped rather than bending the line.
    EXPECT_EQ(
        BuildLineMesh(std::vector<Vec2>{{0, 0}, {0, 1}, {0, 1}, {0, 2}}, 0.2f, 5, 0, Color::White())
            .size(),
        2 * kPieceVertices);
}

}  // namespace
