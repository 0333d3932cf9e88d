#include "platform/physics/LayerGrid2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The four edges found at once are the cells CellOf finds one by one: on cell edges, just below them, past the
// clamped range, at infinities and NaN.
TEST(LayerGrid2D, RangeOfFindsTheCellOfEachEdge) {
    const float values[] = {0,    -0.0f, 0.25f, 1,     -1,    -0.25f, -1e-7f, 2.999999f, 3,
                            1e6f, -1e6f, 3e8f,  -3e8f, 2e38f, -2e38f, kInf,   -kInf,     kNaN};
    for (const float cell : {0.25f, 1.0f, 4.0f}) {
        LayerGrid2D g;
        g.SetCellSize(cell);
        for (const float a : values)
            for (const float b : values) {
                const LayerGrid2D::Range r = g.RangeOf({{a, b}, {b, a}});
                EXPECT_EQ(r.x0, g.CellOf(a)) << a << " at cell size " << cell;
                EXPECT_EQ(r.y0, g.CellOf(b)) << b << " at cell size " << cell;
                EXPECT_EQ(r.x1, g.CellOf(b)) << b << " at cell size " << cell;
                EXPECT_EQ(r.y1, g.CellOf(a)) << a << " at cell size " << cell;
            }
    }
    LayerGrid2D g;
    EXPECT_EQ(g.CellOf(-0.25f), -1);
    EXPECT_EQ(g.CellOf(kNaN), g.CellOf(-kInf)) << "NaN goes to the low edge";
}

// Every cell a listed box touches lists it once, and lists nothing else; boxes that are not finite or cover too
// many cells are kept apart. Once with the boxes close together (cells indexed directly), once with one far away
// (cells hashed).
TEST(LayerGrid2D, CellsListExactlyTheBoxesThatTouchThem) {
    for (const bool far : {false, true}) {
        std::vector<Box2D> boxes = {{{0.2f, 0.2f}, {0.4f, 0.4f}},                 // one cell
                                    {{0.5f, 0.5f}, {2.5f, 1.5f}},                 // six
                                    {{-3.5f, -0.5f}, {-3.2f, -0.2f}},             // one, below zero
                                    {{1, 1}, {2, 2}},                             // edges on cell edges: four
                                    {{kNaN, 0}, {1, 1}},                          // apart: NaN
                                    {{0, 0}, {100, 100}},                         // apart: too many cells
                                    {{-kInf, 0}, {0, 1}},                         // apart: infinite
                                    {{far ? 1e5f : 3, 3}, {far ? 1e5f : 3, 3}}};  // a point
        const std::vector<int> proxies = {0, 1, 2, 3, 4, 5, 6, 7};
        LayerGrid2D g;
        g.Build(proxies, boxes.data());
        EXPECT_EQ(std::vector<int>(g.oversize().begin(), g.oversize().end()), (std::vector<int>{4, 5, 6}));
        ASSERT_EQ(g.listed().size(), 5u);
        EXPECT_EQ(g.extent().min.x, -3.5f);
        EXPECT_EQ(g.extent().max.x, far ? 1e5f : 3.0f);
        for (const int p : g.listed()) {
            const LayerGrid2D::Range r = g.RangeOf(boxes[static_cast<std::size_t>(p)]);
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x) {
                    std::vector<int> found;
                    g.ForEachInCell(x, y, [&](const LayerGrid2D::Entry& e) {
                        found.push_back(e.proxy);
                        EXPECT_EQ(e.multi, g.RangeOf(boxes[static_cast<std::size_t>(e.proxy)]).cells() > 1);
                    });
                    std::vector<int> expected;
                    for (const int q : g.listed()) {
                        const LayerGrid2D::Range s = g.RangeOf(boxes[static_cast<std::size_t>(q)]);
                        if (s.x0 <= x && x <= s.x1 && s.y0 <= y && y <= s.y1) expected.push_back(q);
                    }
                    std::sort(found.begin(), found.end());
                    EXPECT_EQ(found, expected) << "cell " << x << "," << y << (far ? " hashed" : " direct");
                }
        }
        const LayerGrid2D::Range clipped = g.Clip({-100, -100, 100, 100});
        EXPECT_EQ(clipped.x0, -4);
        EXPECT_EQ(clipped.y1, 3);
        EXPECT_TRUE(g.Clip({50, 50, 60, 60}).empty());
    }
    LayerGrid2D empty;
    empty.Build({}, nullptr);
    EXPECT_TRUE(empty.Clip({-5, -5, 5, 5}).empty()) << "an empty grid has no cells";
}

}  // namespace
}  // namespace engine
