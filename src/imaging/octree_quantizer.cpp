#include "imaging/octree_quantizer.h"

#include "imaging/packed_dib.h"
#include "imaging/palette.h"

#include <memory>

namespace {

/// A cube of the colour space. A leaf sums up the pixels in it; any other node is split into eight.
struct OctreeNode {
    bool isLeaf = false;
    uint64_t pixelCount = 0;
    /// 32 bits would overflow at 17 million white pixels, less than a page at 600 dpi.
    uint64_t redSum = 0, greenSum = 0, blueSum = 0;
    std::unique_ptr<OctreeNode> children[8];
    OctreeNode* nextReducible = nullptr;
};

struct Octree {
    unsigned levels;
    unsigned leafCount = 0;
    std::unique_ptr<OctreeNode> root = nullptr;
    /// For each depth, the nodes that are not leaves, the newest first.
    OctreeNode* reducible[kMaxOctreeLevels] = {};
};

std::unique_ptr<OctreeNode> octreeNewNode(Octree& tree, unsigned depth) {
    auto node = std::make_unique<OctreeNode>();
    node->isLeaf = depth == tree.levels;
    if (node->isLeaf)
        ++tree.leafCount;
    else
        node->nextReducible = std::exchange(tree.reducible[depth], node.get());
    return node;
}

/// Frees a node with all that is below it.
void octreeFree(Octree& tree, std::unique_ptr<OctreeNode> node) {
    if (!node)
        return;
    tree.leafCount -= node->isLeaf;
    for (auto& child : node->children)
        octreeFree(tree, std::move(child));
}

void octreeInsert(Octree& tree, COLORREF color) {
    const BYTE red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    std::unique_ptr<OctreeNode>* link = &tree.root;
    for (unsigned depth = 0;; ++depth) {
        if (!*link)
            *link = octreeNewNode(tree, depth);
        if ((*link)->isLeaf)
            break;
        const auto bit = [depth](BYTE channel) { return channel >> (7 - depth) & 1; };
        link = &(*link)->children[4 * bit(red) + 2 * bit(green) + bit(blue)];
    }
    OctreeNode& leaf = **link;
    ++leaf.pixelCount;
    leaf.redSum += red;
    leaf.greenSum += green;
    leaf.blueSum += blue;
}

/// Merges the children of the newest of the deepest nodes that have any. The tree has at least two leaves.
void octreeReduce(Octree& tree) {
    unsigned depth = tree.levels - 1;
    while (!tree.reducible[depth])
        --depth;
    OctreeNode& node = *tree.reducible[depth];
    tree.reducible[depth] = node.nextReducible;

    for (auto& child : node.children)
        if (child) {
            node.pixelCount += child->pixelCount;
            node.redSum += child->redSum;
            node.greenSum += child->greenSum;
            node.blueSum += child->blueSum;
            octreeFree(tree, std::move(child));
        }
    node.isLeaf = true;
    ++tree.leafCount;
}

void collectAverages(const OctreeNode& node, PaletteEntries& entries) {
    const auto average = [&](uint64_t sum) { return static_cast<BYTE>(sum / node.pixelCount); };
    if (node.isLeaf)
        entries.push_back({average(node.redSum), average(node.greenSum), average(node.blueSum), 0});
    for (const auto& child : node.children)
        if (child)
            collectAverages(*child, entries);
}

} // namespace

CPalette octreeQuantize(HBITMAP section, unsigned maxColors, unsigned levels) {
    if (maxColors == 0 || levels > kMaxOctreeLevels)
        return {};
    const PackedDib dib = dibFromDibSection(section);
    const LockedDib image(dib);
    if (!image)
        return {};

    // Reducing after every pixel keeps the tree as small as the palette, whatever the image holds.
    Octree tree{levels};
    const CSize size = image->header().size();
    for (int y = size.cy - 1; y >= 0; --y) {
        const BYTE* row = image->row(y);
        for (int x = 0; x < size.cx; ++x) {
            octreeInsert(tree, image->colorAt(row, x));
            while (tree.leafCount > maxColors)
                octreeReduce(tree);
        }
    }
    PaletteEntries entries;
    collectAverages(*tree.root, entries);
    return makePalette(entries);
}

CPalette octreePaletteFromDib(const BITMAPINFOHEADER* header, unsigned maxColors, unsigned levels) {
    return octreeQuantize(dibToDibSection(header), maxColors, levels);
}

CPalette octreePaletteFromDib(HGLOBAL dib, unsigned maxColors, unsigned levels) {
    return octreeQuantize(dibToDibSection(dib), maxColors, levels);
}
