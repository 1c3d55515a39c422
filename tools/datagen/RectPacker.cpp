/*
 * Finds a texture size and a place for each rectangle by trial. pack() rejects bad sizes, fixes
 * the order of placement, lists the power-of-two sizes from small to large and hands each one that
 * has enough area to tryPack(), stopping at the first success. tryPack() keeps the upper outline
 * of what is already placed as a list of segments and drops the rectangles onto it one at a time.
 * Nothing is random and the sorts are stable, so equal input gives equal output.
 */
#include "RectPacker.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace datagen {

bool RectPacker::tryPack(const std::vector<Size>& sizes, const std::vector<int>& order, int gutter, int width,
                         int height, std::vector<Position>& positions) {
    // Skyline, bottom-left: each rectangle, grown by the gutter, goes where its top stays lowest (then
    // leftmost). The grown rectangles fill a container one gutter smaller, so a gutter also separates
    // them from the texture's edges.
    struct Segment {
        int x, y, w;
    };
    // Example: width 16 and gutter 2 leave 14, so a rectangle 12 wide, grown to 14, just fits; it
    // is then shifted to x = 2 and ends at 14, which leaves the right gutter free.
    const int innerW = width - gutter;
    const int innerH = height - gutter;
    std::vector<Segment> skyline{{0, 0, innerW}};
    for (int index : order) {
        const Size s = sizes[static_cast<std::size_t>(index)];
        const int w = s.width + gutter;
        const int h = s.height + gutter;
        // bestY starts below every allowed place, and bestI equal to the segment count means that
        // no place was found.
        int bestY = innerH + 1, bestX = 0;
        std::size_t bestI = skyline.size();
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            const int x = skyline[i].x;
            // Segments run from left to right without gaps, so once one starts too far right, all
            // later ones do too.
            if (x + w > innerW) {
                break;
            }
            int y = 0;
            // The rectangle may span several segments and has to rest on the deepest y among them;
            // space left under it is not used again.
            for (std::size_t j = i; j < skyline.size() && skyline[j].x < x + w; ++j) {
                y = std::max(y, skyline[j].y);
            }
            if (y + h <= innerH && (y < bestY || (y == bestY && x < bestX))) {
                bestY = y;
                bestX = x;
                bestI = i;
            }
        }
        if (bestI == skyline.size()) {
            return false;
        }
        positions[static_cast<std::size_t>(index)] = Position{bestX + gutter, bestY + gutter};
        // the new top replaces whatever it covers
        std::vector<Segment> next;
        // Example: a grown 6 x 5 rectangle placed at (0, 0) on the single segment {0, 0, 14}
        // leaves {0, 5, 6} and {6, 0, 8}.
        for (const Segment& seg : skyline) {
            const int end = seg.x + seg.w;
            if (end <= bestX || seg.x >= bestX + w) {
                next.push_back(seg);
                continue;
            }
            if (seg.x < bestX) {
                next.push_back({seg.x, seg.y, bestX - seg.x});
            }
            // Adds the new top only at the first covered segment: from then on the last entry ends
            // beyond bestX.
            if (next.empty() || next.back().x + next.back().w <= bestX) {
                next.push_back({bestX, bestY + h, w});
            }
            if (end > bestX + w) {
                next.push_back({bestX + w, seg.y, end - bestX - w});
            }
        }
        // Neighbours of equal height are joined, so that they count as one ledge.
        std::vector<Segment> merged;
        for (const Segment& seg : next) {
            if (!merged.empty() && merged.back().y == seg.y) {
                merged.back().w += seg.w;
            } else {
                merged.push_back(seg);
            }
        }
        skyline = merged;
    }
    return true;
}

RectPacker::Result RectPacker::pack(const std::vector<Size>& sizes, int gutter, int maxSide) {
    Result result;
    std::int64_t area = 0;
    for (const Size& s : sizes) {
        // One empty or negative size fails the whole call, with ok still false. An empty list
        // succeeds, with height 0.
        if (s.width <= 0 || s.height <= 0) {
            return result;
        }
        area += static_cast<std::int64_t>(s.width + gutter) * (s.height + gutter);
    }
    // Tallest first, then widest; ties keep the manifest order.
    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Size& sa = sizes[static_cast<std::size_t>(a)];
        const Size& sb = sizes[static_cast<std::size_t>(b)];
        if (sa.height != sb.height) {
            return sa.height > sb.height;
        }
        return sa.width > sb.width;
    });

    struct Candidate {
        int width, height;
    };
    std::vector<Candidate> candidates;
    for (int w = 16; w <= maxSide; w *= 2) {
        for (int h = 16; h <= maxSide; h *= 2) {
            candidates.push_back({w, h});
        }
    }
    // Smallest area first; of equal areas the squarer, then the wider.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const std::int64_t areaA = static_cast<std::int64_t>(a.width) * a.height;
        const std::int64_t areaB = static_cast<std::int64_t>(b.width) * b.height;
        if (areaA != areaB) {
            return areaA < areaB;
        }
        const int skewA = std::abs(a.width - a.height), skewB = std::abs(b.width - b.height);
        if (skewA != skewB) {
            return skewA < skewB;
        }
        return a.width > b.width;
    });

    std::vector<Position> positions(sizes.size());
    for (const Candidate& c : candidates) {
        // A cheap test that never skips a size that would work, since the grown rectangles cannot
        // overlap.
        if (static_cast<std::int64_t>(c.width) * c.height < area) {
            continue;
        }
        // A failed attempt may leave some positions behind, but a successful one overwrites every
        // entry.
        if (tryPack(sizes, order, gutter, c.width, c.height, positions)) {
            int used = 0;
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                used = std::max(used, positions[i].y + sizes[i].height + gutter);
            }
            result.ok = true;
            result.width = c.width;
            // Rounds up to the step: 37 used rows give (37 + 3) / 4 * 4 = 40. The minimum keeps
            // the result within the height that was tried.
            result.height = std::min(c.height, (used + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP);
            result.positions = positions;
            return result;
        }
    }
    return result;
}

} // namespace datagen
