#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace bellhop {

struct HotelsConf;

/// A slot of the chapter map's wheel: a hotel, or the building site that follows the last one.
class ChapterHotelScript : public Component {
public:
    /// A null row makes it the building site. `angle` is its rotation on the wheel.
    void SetData(const HotelsConf* conf, int index, float angle);

    const HotelsConf* Conf() const { return conf_; }

    /// Hears of a tap, with the slot's index.
    Callback<int> onClickOk;

protected:
    void OnCreate() override;

private:
    void OnClickOk() const { onClickOk(index_); }

    const HotelsConf* conf_ = nullptr;
    int index_ = 0;
};

}  // namespace bellhop
