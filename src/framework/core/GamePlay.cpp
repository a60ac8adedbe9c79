/*
 * Passes application events on to the game as its own signals, and drives the timers and the
 * sounds once per Update. Focus, pause and fixed steps are held back until `started` is set, while
 * quitting and the back key get through regardless.
 */
#include "framework/core/GamePlay.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/audio/SoundMgr.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {

void GamePlay::OnCreate() {
    SingletonMono::OnCreate();
    // VolumeRamps also uses this rate to turn the duration of a weakening into frames, so changing
    // it alters their speed.
    Time::Get().targetFrameRate = 60;
    Application& application = Application::Get();
    application.onFocus.Add({this, &GamePlay::OnApplicationFocus});
    application.onPause.Add({this, &GamePlay::OnApplicationPause});
    application.onQuit.Add({this, [this] { onQuit.Emit(); }});
}

void GamePlay::Update() {
    TimerMgr::Instance().Update();
    SoundMgr::Instance().Update();
    // While text is being typed, the back key only ends the typing.
    const Input& input = Input::Get();
    if (input.KeyPressed(Key::Escape) && !input.typingArea && GameStartConfigs::Instance().platform == "android") {
        onBackKey.Emit();
    }
}

void GamePlay::FixedUpdate() {
    if (started) {
        onFixedStep.Emit();
    }
}

void GamePlay::OnApplicationFocus(bool focus) {
    if (started) {
        onFocus.Emit(focus);
    }
}

void GamePlay::OnApplicationPause(bool pause) {
    if (started) {
        onPause.Emit(pause);
    }
}

}  // namespace bellhop
