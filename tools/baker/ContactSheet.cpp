/*
 * Lays out drawings with their labels on one sheet of fixed width and saves it as a PNG. Cells are
 * scaled first, sorted by height and then arranged, which also yields the height of the canvas, so
 * painting can only start after that. The cells point to the caller's drawings and do not copy
 * them.
 */
#include "tools/baker/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/baker/Canvas.h"
#include "tools/baker/Drawing.h"

namespace bellhop {
namespace {

constexpr double kSheetWidth = 1600;
constexpr double kGap = 12;
constexpr double kFontSize = 13;
constexpr double kLetterWidth = 7;
constexpr double kLineHeight = 15;
constexpr double kLabelHeight = 2 * kLineHeight;

struct Cell {
    const Drawing* drawing = nullptr;
    std::string label;
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
};

Cell CellFor(const Drawing& drawing, double zoom) {
    constexpr size_t kLongestLabel = 32;
    // The longer side is limited to 1600 - 2 * 12 = 1576: a drawing of 3152 x 100 at zoom 1 is
    // scaled by 0.5 to 1576 x 50.
    const double scale = std::min(zoom, (kSheetWidth - 2 * kGap) / std::max(drawing.size[0], drawing.size[1]));
    // Keeps the end of a long address: of 40 characters the first 8 are cut.
    const size_t cut = drawing.address.size() - std::min(drawing.address.size(), kLongestLabel);
    return {&drawing, drawing.address.substr(cut), drawing.size[0] * scale, drawing.size[1] * scale};
}

/// Sets the cells in rows and returns the height that they take.
double ArrangeCells(std::vector<Cell>& cells) {
    constexpr size_t kSizeLetters = 8;
    double x = kGap;
    double y = kGap;
    double bottom = kGap;
    for (Cell& cell : cells) {
        // A cell is at least 8 * 7 = 56 wide, so the line with the size has room under a tiny
        // drawing.
        const double width = std::ceil(std::max(cell.width, std::max(cell.label.size(), kSizeLetters) * kLetterWidth));
        if (x + width > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += width + kGap;
        // Tracks the lowest edge so far, because the tallest cell of a row decides where the next
        // row starts.
        bottom = std::max(bottom, y + std::ceil(cell.height) + kLabelHeight + kGap);
    }
    return bottom;
}

void PaintCell(Canvas& canvas, const Cell& cell) {
    cairo_t* context = canvas.Context();
    cairo_set_source_rgba(context, 0, 0, 0, 0.08);
    cairo_rectangle(context, cell.x, cell.y, cell.width, cell.height);
    cairo_fill(context);
    canvas.Paint(*cell.drawing, cell.x, cell.y, cell.width, cell.height);

    cairo_set_source_rgb(context, 1, 1, 1);
    // Cairo places text by its baseline, so the two lines sit 15 and 30 below the drawing, within
    // the label height.
    cairo_move_to(context, cell.x, cell.y + cell.height + kLineHeight);
    cairo_show_text(context, cell.label.c_str());
    cairo_set_source_rgba(context, 1, 1, 1, 0.6);
    cairo_move_to(context, cell.x, cell.y + cell.height + kLabelHeight);
    cairo_show_text(context, fmt::format("{}x{}", cell.drawing->size[0], cell.drawing->size[1]).c_str());
}

}  // namespace

void SaveContactSheet(const std::vector<Drawing>& drawings, double zoom, const std::filesystem::path& file) {
    std::vector<Cell> cells;
    for (const Drawing& drawing : drawings) {
        cells.push_back(CellFor(drawing, zoom));
    }
    // Similar heights share a row and waste less space; equal heights keep the order of the input.
    std::ranges::stable_sort(cells, {}, &Cell::height);

    // ArrangeCells also sets the positions that PaintCell uses. Without drawings it returns the
    // gap, and the sheet is 12 pixels high.
    Canvas canvas(static_cast<int>(kSheetWidth), static_cast<int>(ArrangeCells(cells)));
    cairo_set_source_rgb(canvas.Context(), 0.42, 0.5, 0.58);
    cairo_paint(canvas.Context());
    cairo_select_font_face(canvas.Context(), "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.Context(), kFontSize);
    for (const Cell& cell : cells) {
        PaintCell(canvas, cell);
    }
    if (cairo_surface_write_to_png(canvas.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace bellhop
