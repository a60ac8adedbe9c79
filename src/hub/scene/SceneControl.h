#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "hub/scene/AutoOpenQueue.h"
#include "level/config/OrderType.h"

namespace bellhop {

class AttachControl;

/// The root of a hotel, which is both the hub and the stage of its levels. It moves between the two, holds the hotel's
/// stops and passes touches on to them.
class SceneControl : public Component {
public:
    SceneControl();
    ~SceneControl() override;

    /// The fields are described in docs/installations.md.
    void Read(const Element& fields) override;

    void EnterLevel();
    void EnterMain();

    /// What follows the arrival in the hub: music, the main window and a greeting.
    void OnEnterMainAniComplate();

    /// Taps the first stop at that screen point; false when there is none.
    bool CheckClick(Vec2 screenPoint);

    /// The first stop of that kind, or that hands out that product; null when there is none.
    AttachControl* GetAttachControl(OrderType attachType) const;
    AttachControl* GetAttachControlByOutId(int outid) const;
    void HideAllOrderNum(bool clear);

    void StartAutoOpen() { autoOpen_.StartAutoOpen(); }
    bool AutoOpening() const { return autoOpen_.AutoOpening(); }

    /// In the order in which taps try them.
    std::vector<std::unique_ptr<AttachControl>> attachCtls;
    /// The item that cleans rooms and tables.
    int curCleanId = 0;
    int taxiBornIndex = 0;
    int waiterBornIndex = 0;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void EnterFirstLevel();
    void CheckCharacterClick(Vec2 screenPoint);
    void PlayTransition(std::string_view clipPrefix);

    /// What the hub view may show, in world units.
    Rect bounds_;
    /// The widths of the two views in art pixels.
    float sceneMainSize_ = 4000;
    float sceneFightSize_ = 2338;
    AutoOpenQueue autoOpen_;
};

}  // namespace bellhop
