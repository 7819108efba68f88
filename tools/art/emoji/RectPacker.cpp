/*
 * Finds places for rectangles in a bin of fixed size, with a gap between neighbours. Rows of
 * falling height are tried first; if they do not fit, a second packing starts afresh with the
 * largest areas first and tracks the free space more closely. Both work on sizes grown by the gap
 * and return spots in the order of the input, not of the sorting. The result is nothing at all
 * when even one rectangle finds no place in either way, while an empty input gives an empty list.
 */
#include "tools/art/emoji/RectPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace emojiart {
namespace {

struct Rect {
    int x, y, width, height;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    // Strict comparisons: rectangles that only share an edge do not overlap, so pieces may lie
    // flush.
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    // Shared edges count as inside, so equal rectangles contain each other; place() has to break
    // that tie.
    bool contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
};

// Maximal-rectangles packing: the free space is kept as maximal free
// rectangles, and each size goes where it leaves the shortest side over.
class MaxRects final {
public:
    explicit MaxRects(Rect bin) : free_{bin} {}

    // The spot is the top left corner of the chosen free rectangle. The smaller leftover side
    // decides and the larger one breaks ties; on a full tie the earlier rectangle stays. When
    // nothing fits, the free list is left as it was.
    std::optional<Rect> insert(int width, int height) {
        std::optional<Rect> best;
        int bestShort = std::numeric_limits<int>::max();
        int bestLong = std::numeric_limits<int>::max();
        for (const Rect& space : free_) {
            if (space.width < width || space.height < height) continue;
            const int leftX = space.width - width;
            const int leftY = space.height - height;
            const int shortSide = std::min(leftX, leftY);
            const int longSide = std::max(leftX, leftY);
            if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                best = Rect{space.x, space.y, width, height};
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        if (best) place(*best);
        return best;
    }

private:
    // Cuts the used area out of every free rectangle it touches, leaving up to four strips that
    // each keep the full height or width. They may overlap: using 30x20 at the corner of a 100x100
    // space leaves 70x100 on the right and 100x80 below, which share a 70x80 part. That is why a
    // later placement has to be cut from all of them.
    void place(const Rect& used) {
        std::vector<Rect> next;
        for (const Rect& space : free_) {
            if (!space.overlaps(used)) {
                next.push_back(space);
                continue;
            }
            if (used.x > space.x) next.push_back({space.x, space.y, used.x - space.x, space.height});
            if (used.right() < space.right()) next.push_back({used.right(), space.y, space.right() - used.right(), space.height});
            if (used.y > space.y) next.push_back({space.x, space.y, space.width, used.y - space.y});
            if (used.bottom() < space.bottom())
                next.push_back({space.x, used.bottom(), space.width, space.bottom() - used.bottom()});
        }
        free_.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool isInsideAnother = false;
            for (std::size_t j = 0; j < next.size() && !isInsideAnother; ++j)
                isInsideAnother = i != j && next[j].contains(next[i]) && (!next[i].contains(next[j]) || j < i);
            if (!isInsideAnother) free_.push_back(next[i]);
        }
    }

    std::vector<Rect> free_;
};

// Rows, tallest first: each size goes into the first row with room for it,
// else opens a row of its own height below the others.
std::optional<std::vector<Rect>> packShelves(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order,
                                             PackSize bin) {
    struct Shelf {
        int y, height, usedWidth;
    };
    std::vector<Shelf> shelves;
    std::vector<Rect> spots(sizes.size());
    for (std::size_t index : order) {
        const PackSize size = sizes[index];
        // Because sizes arrive tallest first, an earlier row is high enough for them, and the
        // width left usually decides.
        auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& s) {
            return size.height <= s.height && s.usedWidth + size.width <= bin.width;
        });
        if (shelf == shelves.end()) {
            const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
            if (y + size.height > bin.height || size.width > bin.width) return std::nullopt;
            shelves.push_back(Shelf{y, size.height, 0});
            // push_back may move the rows in memory, so the iterator is taken again.
            shelf = shelves.end() - 1;
        }
        // Stored under the size's own index, which undoes the sorting.
        spots[index] = Rect{shelf->usedWidth, shelf->y, size.width, size.height};
        shelf->usedWidth += size.width;
    }
    return spots;
}

std::optional<std::vector<Rect>> packMaxRects(const std::vector<PackSize>& sizes,
                                              const std::vector<std::size_t>& order, PackSize bin) {
    MaxRects packer{Rect{0, 0, bin.width, bin.height}};
    std::vector<Rect> spots(sizes.size());
    for (std::size_t index : order) {
        const std::optional<Rect> spot = packer.insert(sizes[index].width, sizes[index].height);
        if (!spot) return std::nullopt;
        spots[index] = *spot;
    }
    return spots;
}

}  // namespace

std::optional<std::vector<PackPlace>> packRects(const std::vector<PackSize>& sizes, PackSize bin, int gap) {
    // Growing every size and the bin by the gap leaves the gap between neighbours only.
    std::vector<PackSize> grown;
    for (const PackSize& size : sizes) grown.push_back(PackSize{size.width + gap, size.height + gap});
    // With a gap of 2, two widths of 49 fit a bin of 100: grown they take 51 + 51 = 102, the grown
    // bin's width, and the second starts at 51 and ends at 100.
    const PackSize grownBin{bin.width + gap, bin.height + gap};

    std::vector<std::size_t> byHeight(sizes.size());
    std::iota(byHeight.begin(), byHeight.end(), std::size_t{0});
    // Ties keep the frame order so the result is repeatable.
    std::stable_sort(byHeight.begin(), byHeight.end(), [&sizes](std::size_t a, std::size_t b) {
        return sizes[a].height != sizes[b].height ? sizes[a].height > sizes[b].height : sizes[a].width > sizes[b].width;
    });
    // Starting from the height order means that equal areas stay sorted by height.
    std::vector<std::size_t> byArea = byHeight;
    std::stable_sort(byArea.begin(), byArea.end(), [&sizes](std::size_t a, std::size_t b) {
        return sizes[a].width * sizes[a].height > sizes[b].width * sizes[b].height;
    });

    std::optional<std::vector<Rect>> spots = packShelves(grown, byHeight, grownBin);
    if (!spots) spots = packMaxRects(grown, byArea, grownBin);
    if (!spots) return std::nullopt;
    std::vector<PackPlace> places;
    // The gap was added on the right and bottom only, so the corners need no correction.
    for (const Rect& spot : *spots) places.push_back(PackPlace{spot.x, spot.y});
    return places;
}

}  // namespace emojiart
