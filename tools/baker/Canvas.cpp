/*
 * Paints SVG text through librsvg into a rectangle of a Cairo image and reports failures as
 * exceptions.
 */
#include "tools/baker/Canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

#include "tools/baker/Drawing.h"

namespace bellhop {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy),
      context_(cairo_create(surface_.get()), &cairo_destroy) {
    // Cairo returns error objects instead of null, and a context made for a failed surface carries
    // its error, so one check covers both.
    if (cairo_status(Context()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make an image of {} x {} pixels", width, height));
    }
}

void Canvas::Paint(const Drawing& drawing, double x, double y, double width, double height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        &g_object_unref);
    const RsvgRectangle viewport{x, y, width, height};
    // Save and restore keep the clip to this drawing; the restore also runs before a failure is
    // thrown.
    cairo_save(Context());
    cairo_rectangle(Context(), x, y, width, height);
    cairo_clip(Context());
    const bool painted = svg && rsvg_handle_render_document(svg.get(), Context(), &viewport, &error);
    cairo_restore(Context());
    if (!painted) {
        // The message is copied because clearing the error frees it.
        const std::string reason = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(fmt::format("{}: {}: {}", drawing.origin, drawing.address, reason));
    }
    // Cairo requires a flush before pixels are read directly, as Bitmap::Render does.
    cairo_surface_flush(Surface());
}

}  // namespace bellhop
