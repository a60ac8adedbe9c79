#pragma once

#include <cairo.h>

#include <memory>

namespace bellhop {

struct Drawing;

/// A Cairo image, transparent at first, that drawings are painted on.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* Context() const { return context_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }
    /// Stretches the drawing over the rectangle.
    void Paint(const Drawing& drawing, double x, double y, double width, double height);

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bellhop
