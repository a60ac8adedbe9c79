/*
 * Plays the game with the message box for notices; an escaping std::exception gives exit code 1.
 */
#include <exception>

#include "app/launch/DesktopGame.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) try {
    return bellhop::PlayOnDesktop(argc, argv, bellhop::ShowInErrorBox);
} catch (const std::exception& error) {
    bellhop::Log::Error(error.what());
    return 1;
}
