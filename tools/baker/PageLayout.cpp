#include "tools/baker/PageLayout.h"

#include <algorithm>

#include "tools/baker/Drawing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bellhop {
namespace {

/// Tall pages keep a hotel's scene, or the interface kit, on one texture, so that their sprites share batches.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;

void PlaceOn(PageLayout& page, const stbrp_rect& rect) {
    page.places.push_back({static_cast<size_t>(rect.id), rect.x + kSpriteMargin, rect.y + kSpriteMargin});
    page.size = {std::max(page.size[0], rect.x + rect.w), std::max(page.size[1], rect.y + rect.h)};
}

/// Fills one page and leaves in `waiting` what did not fit.
PageLayout FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context packer;
    std::vector<stbrp_node> skyline(kPageWidth);
    stbrp_init_target(&packer, kPageWidth, kPageHeight, skyline.data(), kPageWidth);
    PageLayout page;
    // One at a time, because the packer's own sort orders equal sizes differently from one C library to the next.
    for (stbrp_rect& rect : waiting) {
        if (stbrp_pack_rects(&packer, &rect, 1)) {
            PlaceOn(page, rect);
        }
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

}  // namespace

std::vector<PageLayout> PackPages(const std::vector<Drawing>& drawings) {
    std::vector<PageLayout> pages;
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(drawings); ++i) {
        const auto [width, height] = drawings[i].texels;
        const stbrp_rect rect{.id = i, .w = width + 2 * kSpriteMargin, .h = height + 2 * kSpriteMargin};
        if (rect.w > kPageWidth || rect.h > kPageHeight) {
            PlaceOn(pages.emplace_back(), rect);
        } else {
            waiting.push_back(rect);
        }
    }
    std::ranges::stable_sort(waiting, std::greater(), [](const stbrp_rect& rect) { return std::pair(rect.h, rect.w); });
    while (!waiting.empty()) {
        pages.push_back(FillPage(waiting));
    }
    return pages;
}

}  // namespace bellhop
