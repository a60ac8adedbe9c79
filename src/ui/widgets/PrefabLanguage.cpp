/*
 * Read resolves the labels and their ids, and Start then sets the texts once.
 */
#include "ui/widgets/PrefabLanguage.h"

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"

namespace bellhop {

void PrefabLanguage::Read(const Element& fields) {
    for (const Element* text : fields.Children("text")) {
        texts_.emplace_back(node().Require<Label>(text->Get<std::string>("of")), text->Require<int>("id"));
    }
}

void PrefabLanguage::Start() {
    for (const auto& [label, id] : texts_) {
        // An id of 0 leaves the label with the text it already has.
        if (id != 0) {
            label->SetText(StringConfMgr::GetLanguage(id));
        }
    }
}

}  // namespace bellhop
