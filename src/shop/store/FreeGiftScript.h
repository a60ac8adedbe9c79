#pragma once

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"

namespace bellhop {

struct StoreConf;

/// The store's card for the day's free diamonds. The first of a day is for the taking; the others cost a video.
class FreeGiftScript : public Component {
public:
    void SetData(const StoreConf& cf);

protected:
    void OnCreate() override;
    void OnDisable() override { timer_.Reset(); }

private:
    void Refresh();
    void OnClickClaim();
    void Claim(bool earned);

    TimerData timer_;
};

}  // namespace bellhop
