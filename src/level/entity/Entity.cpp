/*
 * Gives entities their default animation, resume and teardown behaviour. PlayAni and AddAni build
 * an AniRequest, let the virtual GetAniName rewrite it, and hand the result to aniCtl.
 */
#include "level/entity/Entity.h"

#include <utility>

#include "engine/scene/Node.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {

void Entity::OnResume() {
    // The flag is cleared before the hook runs, so a hook that sets it again keeps it for the next
    // resume.
    if (std::exchange(loadBack_, false)) {
        LoadBackWhenPause();
    }
}

void Entity::PlayAni(std::string_view aniName, Action done, bool loop, int layer) {
    if (!aniCtl) {
        return;
    }
    AniRequest ani{std::string(aniName), loop, layer};
    // Stored before GetAniName rewrites the request, so this stays the generic name. AddAni leaves
    // it alone.
    curAniName = ani.name;
    GetAniName(ani);
    aniCtl.PlayAni(ani.name, std::move(done), ani.loop, ani.layer);
}

void Entity::AddAni(std::string_view aniName, Action done, bool loop, int layer, float mixdur) {
    AniRequest ani{std::string(aniName), loop, layer};
    GetAniName(ani);
    aniCtl.AddAni(ani.name, std::move(done), ani.loop, ani.layer, mixdur);
}

void Entity::Destory() {
    ResMgr::Instance().UnLoadInstance(std::exchange(gameObject, nullptr));
}

TimerData Entity::AddTimer(float delay, Action action) {
    return TimerMgr::Instance().AddTimer(delay, std::move(action));
}

}  // namespace bellhop
