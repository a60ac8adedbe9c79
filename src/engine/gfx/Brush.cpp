#include "engine/gfx/Brush.h"

#include "engine/data/Element.h"

namespace bellhop {

void Fill::Read(const Element& element) {
    element.Read("fill", method,
                 {{"none", FillMethod::None},
                  {"horizontal", FillMethod::Horizontal},
                  {"vertical", FillMethod::Vertical},
                  {"radial", FillMethod::Radial}});
    element.Read("fillOrigin", origin,
                 {{"bottom", FillOrigin::Bottom},
                  {"right", FillOrigin::Right},
                  {"top", FillOrigin::Top},
                  {"left", FillOrigin::Left}});
    element.Read("fillAmount", amount);
    element.Read("clockwise", clockwise);
}

}  // namespace bellhop
