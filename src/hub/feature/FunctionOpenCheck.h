#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"
#include "hub/feature/FeatureButton.h"
#include "ui/widgets/PrefabSlot.h"

namespace bellhop {

class Args;
class Image;
class Label;

/// The side from which a gained amount flies into a button.
enum class FlyFrom { Left = 1, Right, Below, Above };

/// A feature's button on the main window. It shows, locks or hides itself and keeps its countdown, red dot and icon up
/// to date; whatever differs from feature to feature it asks of that feature's FeatureButton.
class FunctionOpenCheck : public Component {
public:
    void Read(const Element& fields) override;

    bool Open() const { return feature_ && feature_->Open(); }
    void UpdateStatus();
    /// Until the main window is next shown.
    void Hide();

    /// Hears of an event while the button is on screen.
    void Listen(std::string_view evtName, Callback<const Args&> handler);

    /// Shows the feature's OverTime every second. At zero the button refreshes if it is still open, and else hides.
    void StartCountdown();
    /// Shows that time once.
    void UpdateTime();
    /// Shows something else in the countdown's place.
    void SetTimeText(std::string text);

    /// Gives the button another picture, at its own size.
    void SetSprite(const std::string& sprite);
    /// Puts an animated icon on the button. With `animation` its skeleton loops that.
    void ShowIcon(const std::string& prefab, const std::string& animation = {});

    /// Flies "+num" into the button, which then pulses. `sprite` replaces the picture beside the number.
    void PlayRewardFlyAni(FlyFrom side, int num, const std::string& sprite = {});
    /// Blocks input while the prefab shrinks from the middle of the screen into the button, which then updates.
    void PlayUnlock(const std::string& prefab);

    FunctionOpenType functionOpenType{};
    /// For a gift bag, the id of the offer.
    int param = 0;
    /// The button shows, locked, some levels before the feature opens.
    bool fowardShow = false;

private:
    /// The level from which the locked button shows, and the string id of what a tap on it says.
    struct Preview {
        int level = 0;
        int tip = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Preview> ReadPreview() const;
    bool Previewed() const;
    void Refresh();
    void OnClick();
    void OnWinShow(const Args& args);
    void OnActivityChanged(const Args& args);
    void OnRedPointTrigger(const Args& args);
    void EndUnlock();

    std::unique_ptr<FeatureButton> feature_;
    Image* btnImage_ = nullptr;
    Node* objLock_ = nullptr;
    Node* objRed_ = nullptr;
    Label* txtTime_ = nullptr;
    Node* tranRewardsAni_ = nullptr;
    PrefabSlot iconAni_;
    TimerData timerData_;
};

}  // namespace bellhop
