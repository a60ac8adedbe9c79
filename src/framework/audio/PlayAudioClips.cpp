/*
 * Subscribes to the node's button and toggle in Start and passes their events on to SoundMgr with
 * the id that was read.
 */
#include "framework/audio/PlayAudioClips.h"

#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "framework/audio/SoundMgr.h"

namespace bellhop {

void PlayAudioClips::Read(const Element& fields) {
    id = fields.Get("id", id);
}

void PlayAudioClips::OnClic() {
    SoundMgr::Instance().PlaySound(id);
}

void PlayAudioClips::OnMusicChange(bool value) {
    if (value) {
        OnClic();
    }
}

void PlayAudioClips::Start() {
    // Looked up just once, so a button added to the node after Start makes no sound.
    if (Button* button = node().Get<Button>()) {
        button->onClick.Add({this, &PlayAudioClips::OnClic});
    }
    if (Toggle* toggle = node().Get<Toggle>()) {
        toggle->onValueChanged.Add({this, &PlayAudioClips::OnMusicChange});
    }
}

}  // namespace bellhop
