#pragma once

#include <string>
#include <string_view>

#include "level/entity/Actor.h"

namespace bellhop {

class AttachControl;
class GuestPatience;
class Kitchen;
class SpriteRenderer;

/// A kitchen's cook. He asks for an ingredient, and fetches it himself when it does not come in time.
class Chef : public Actor {
public:
    Chef() : Actor(ActorType::Chef) {}

    void Init(Kitchen& kitchen);
    void OnResLoaded(Node& obj) override;

    // He keeps the size and the skeleton of his prefab.
    void ChangeScale() override {}
    void ReLoadSpine(const std::string&) override {}

    void ShowNeed();
    bool HasNeed() const;
    void HideNeed();

    void OnAngry() override;
    void OnArrived() override;
    void PauseTime() override;
    void ResumeTime() override;
    void ResetData() override;

    /// The ingredient that he asks for.
    int curNeedId = 0;

private:
    void WalkTo(AttachControl* stop, std::string_view aniName);
    void SetHandItem(bool show);

    Weak<Kitchen> kitchen_;
    Weak<GuestPatience> patience_;
    Weak<SpriteRenderer> handitem_;
    Weak<AttachControl> targetAttach_;
};

}  // namespace bellhop
