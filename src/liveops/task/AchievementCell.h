#pragma once

#include "engine/tween/Tween.h"
#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

class Args;
struct Task;

/// An achievement in the list, with its three stars and the reward of the next one.
class AchievementCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
    /// Claims, once the reward has floated up.
    void OnClick() override;

private:
    void CacheComponents() override;
    void OnReceivedTaskReward(const Args& args);
    void ShowNextStar(const Task& task, int star);
    void RaiseReward(float share);

    Node* imgReward_ = nullptr;
    float starpos_ = 0;
    int taskId_ = 0;
    Tween rising_;
};

}  // namespace bellhop
