/*
 * Takes the tap from screen to canvas to the label's own space and raises onHrefClick only when a
 * link lies there.
 */
#include "ui/widgets/LinkImageText.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "framework/core/ZLogger.h"

namespace bellhop {

void LinkImageText::OnPointerClick(const PointerEvent& event) {
    if (const std::optional<std::string> target = LinkAt(node().ToLocal(Canvas::FromScreen(event.position)))) {
        ZLogger::Log("超链接信息：{}", *target);
        onHrefClick.Emit(*target);
    }
}

}  // namespace bellhop
