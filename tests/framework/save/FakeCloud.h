#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/CloudSource.h"
#include "framework/time/DateTime.h"

namespace bellhop {

/// A cloud source of a few ids and values, whose uploads succeed and are kept, and whose periods are all an hour.
struct FakeCloud : CloudSource {
    void Download(const std::string&, Callback<bool, const std::string&>) override {}

    void Upload(const std::string&, const std::string& value, Callback<bool> done) override {
        uploads.push_back(value);
        done(true);
    }

    Ids List(IdList list) const override {
        switch (list) {
            case IdList::Chapters:
                return {"11", "12"};
            case IdList::ReachedChapters:
                return {"11"};
            default:
                return {"7", "8", "9"};
        }
    }

    std::map<int, int> ItemCounts() const override { return {{1, 3}, {2, 0}}; }

    bool KnowsId(CloudId, std::string_view id) const override { return id == "7" || id == "11"; }

    /// Only the tables know these, so the fake knows only 0 and 11105.
    bool CanHold(CloudValue, int value, std::string_view) const override { return value == 0 || value == 11105; }
    std::optional<double> Seconds(TimePeriod, std::string_view) const override { return kSecondsPerHour; }
    bool OnFirstLevel() const override { return onFirstLevel; }

    std::vector<std::string> uploads;
    bool onFirstLevel = false;
};

}  // namespace bellhop
