#pragma once

#include "playtest/driver/ScratchFolder.h"
