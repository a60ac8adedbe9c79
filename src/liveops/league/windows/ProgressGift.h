#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace bellhop {

struct GiftPackConf;

/// A collective goal's marker on the bar. Its chest's animations are named after the pack's icon.
class ProgressGift : public Component {
public:
    void Init(int goal, const std::string& gift, int cur);
    /// True at the moment when the bar reaches the goal.
    bool UpdateStatus(float cur);
    void OpenGift();
    void PlayIdle();

    /// Null when the table names none.
    const GiftPackConf* Pack() const { return pack_; }

private:
    void OnCreate() override;
    void Play(const char* state, bool loop);
    void OnClickGift();

    int progress_ = 0;
    const GiftPackConf* pack_ = nullptr;
    bool complated_ = false;
};

}  // namespace bellhop
