/*
 * Puts the product straight into the waiter's free hand, with no stock or work time, then calls
 * ShowFoodTime for that same hand.
 */
#include "level/installation/machine/SideDish.h"

#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {

void SideDish::OnCharacterArrived(Character& character, AttachControl& attacher) {
    const int hand = FreeHandOrRefuse(character);
    if (hand == Hand::None) {
        return;
    }
    const int product = attacher.GetOutIdByNeedId(0);
    character.ChangeHanderId(product, hand, false);
    character.ShowFoodTime(product, hand);
}

}  // namespace bellhop
