#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

/// The kinds of report that a mini-game host knows.
namespace AnalyticsType {
inline constexpr std::string_view LevelStart = "levelStart";
inline constexpr std::string_view LevelFinish = "levelFinish";
inline constexpr std::string_view LevelFail = "levelFail";
inline constexpr std::string_view LevelGiveUp = "levelGiveUp";
inline constexpr std::string_view LevelUnlock = "LevelUnlock";
inline constexpr std::string_view NoParamsCustomEvent = "NoParamsCustomEvent";
inline constexpr std::string_view CountEvent = "CountEvent";
inline constexpr std::string_view ComputeEvent = "ComputeEvent";
}  // namespace AnalyticsType

struct MiniGameReportEvent {
    std::string value;
};

struct AnalyticsParam {
    std::string key;
    std::string value;
};

struct AnalyticsParams {
    void Reset() { param.clear(); }
    void AddParam(std::string key, std::string value) { param.push_back({std::move(key), std::move(value)}); }

    std::vector<AnalyticsParam> param;
};

/// The collector of the mini-game builds. This build has no mini-game host, so it sends nothing.
class MiniGameCollect {
public:
    void LevelCollect(int /*levelId*/, std::string_view /*levelName*/, int /*status*/, int /*duration*/) {}
    void LevelItem(int /*levelId*/, std::string_view /*levelName*/, std::string_view /*itemName*/, int /*count*/,
                   int /*status*/) {}
    void LevelPay(int /*levelId*/, std::string_view /*levelName*/, std::string_view /*payName*/, int /*price*/) {}
    void Customize(std::string_view /*eventId*/, std::string_view /*key*/, std::string_view /*value*/) {}
    void CustomizeNumber(std::string_view /*eventId*/, std::string_view /*key*/, int /*number*/) {}
    void CustomizeMultiple(std::string_view /*eventId*/, const AnalyticsParams& /*data*/) {}
};

}  // namespace bellhop
