/*
 * Fills the caller's two type tables with the shared building blocks: general UI widgets, items,
 * popups, audio and presentation helpers. Nearly all of them go into the component table under a
 * string, and a few windows go into the window table under a WinName constant. The template
 * argument supplies the type, so the header that defines it has to be included here.
 */
#include "app/tables/Types.h"
#include "engine/prefab/ComponentTypes.h"
#include "framework/audio/PlayAudioClips.h"
#include "framework/core/GamePlay.h"
#include "framework/presentation/ClipEventAttach.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/AsyncLoadObj.h"
#include "ui/items/BaseItem.h"
#include "ui/items/CurrencyMenuScript.h"
#include "ui/items/DisplayItemScript.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/items/GiftItemTip.h"
#include "ui/items/ItemFlight.h"
#include "ui/popups/AlertTipPopUp.h"
#include "ui/popups/DesTip.h"
#include "ui/popups/LoadingWin.h"
#include "ui/popups/NetConectWin.h"
#include "ui/popups/SaveNotice.h"
#include "ui/popups/SurePopWin.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/Confetti.h"
#include "ui/widgets/Empty4Raycast.h"
#include "ui/widgets/HoldButton.h"
#include "ui/widgets/IntervalButton.h"
#include "ui/widgets/JumpingNumberTextComponent.h"
#include "ui/widgets/LinkImageText.h"
#include "ui/widgets/PrefabLanguage.h"
#include "ui/widgets/ZButton.h"
#include "ui/widgets/ZClickBox.h"
#include "ui/widgets/ZHorizontalLayoutGroup.h"
#include "ui/window/WinPopAni.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddToolkitTypes(ComponentTypes& components, WindowMgr& windows) {
    // Components
    components.Add<AlertTipPopUp>("AlertTipPopUp");
    components.Add<AsyncLoadObj>("AsyncLoadObj");
    components.Add<AutoSizeImage>("AutoSizeImage");
    components.Add<BaseItem>("BaseItem");
    components.Add<ClipEventAttach>("ClipEventAttach");
    components.Add<Confetti>("Confetti");
    components.Add<CurrencyMenuScript>("CurrencyMenuScript");
    components.Add<DesTip>("DesTip");
    components.Add<DisplayItemScript>("DisplayItemScript");
    components.Add<Empty4Raycast>("Empty4Raycast");
    // This class is also reached through GamePlay::Instance() in the model wiring, yet it needs a
    // row here as well for a prefab to name it.
    components.Add<GamePlay>("GamePlay");
    components.Add<GiftItemTip>("GiftItemTip");
    components.Add<HoldButton>("HoldButton");
    components.Add<IntervalButton>("IntervalButton");
    components.Add<ItemFlight>("ItemFlight");
    components.Add<JumpingNumberTextComponent>("JumpingNumberTextComponent");
    components.Add<LinkImageText>("LinkImageText");
    // Despite its name this is entered as a component and not as a window, so no WinName is tied
    // to it in this function.
    components.Add<LoadingWin>("LoadingWin");
    components.Add<PlayAudioClips>("PlayAudioClips");
    components.Add<PrefabLanguage>("PrefabLanguage");
    components.Add<SaveNotice>("SaveNotice");
    components.Add<SpineAniHandle>("SpineAniHandle");
    components.Add<WinPopAni>("WinPopAni");
    components.Add<ZButton>("ZButton");
    components.Add<ZClickBox>("ZClickBox");
    components.Add<ZHorizontalLayoutGroup>("ZHorizontalLayoutGroup");
    // ZScrollCell has no header of its own name among the includes, so it arrives through another
    // of them. Dropping an include that looks unused can break this line.
    components.Add<ZScrollCell>("ZScrollCell");
    components.Add<ZScrollView>("ZScrollView");

    // Windows
    windows.Register<DisplayItemWin>(WinName::DisplayItem);
    // WinName also comes in through another header, since WinName.h is not included directly here.
    windows.Register<NetConectWin>(WinName::NetConect);
    windows.Register<SurePopWin>(WinName::SurePop);
}

}  // namespace bellhop
