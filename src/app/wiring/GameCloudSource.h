#pragma once

#include "framework/save/CloudSource.h"

namespace bellhop {

/// Connects the save store's cloud record to the backend, the tables and the models.
class GameCloudSource : public CloudSource {
public:
    void Download(const std::string& key, Callback<bool, const std::string&> done) override;
    void Upload(const std::string& key, const std::string& value, Callback<bool> done) override;
    Ids List(IdList list) const override;
    std::map<int, int> ItemCounts() const override;
    bool KnowsId(CloudId kind, std::string_view id) const override;
    bool CanHold(CloudValue kind, int value, std::string_view id) const override;
    std::optional<double> Seconds(TimePeriod period, std::string_view id) const override;
    bool OnFirstLevel() const override;
};

}  // namespace bellhop
