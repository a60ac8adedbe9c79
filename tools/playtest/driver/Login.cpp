#include "playtest/driver/Login.h"

#include "playtest/driver/GameDriver.h"

namespace bellhop {

void PassBootScreen(GameDriver& driver) {
    driver.Frame();
}

}  // namespace bellhop
