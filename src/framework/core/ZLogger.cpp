/*
 * Passes messages on to the engine's log, dropping plain lines and warnings unless Verbose allows
 * them.
 */
#include "framework/core/ZLogger.h"

#include "engine/core/Log.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/time/DateTime.h"

namespace bellhop {

void ZLogger::Log(std::string_view message) {
    if (Verbose()) {
        Log::Info(fmt::format("[<color=yellow>{0}</color>]:{1}", DateTime::DeviceNow().Milliseconds(), message));
    }
}

void ZLogger::LogWarning(std::string_view message) {
    if (Verbose()) {
        Log::Warning(message);
    }
}

void ZLogger::LogError(std::string_view message) {
    Log::Error(message);
}

bool ZLogger::Verbose() {
    // Exists is asked first so that logging never creates the settings; until they exist, only
    // errors get through.
    return GameStartConfigs::Exists() && GameStartConfigs::Instance().IsEditor();
}

}  // namespace bellhop
