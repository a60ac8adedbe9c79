#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "framework/save/DataKey.h"

namespace bellhop {

/// What the cloud record and the stored times need from above the save store: the backend, the ids of the per-id keys
/// and the periods of the tables. The app supplies it.
class CloudSource : public Service<CloudSource> {
public:
    using Ids = std::vector<std::string>;

    /// The lists of ids, each in the order of its table.
    enum class IdList { Chapters, ReachedChapters, Installations, Tasks, GiftCodes, GiftBags, TimedItems };

    virtual ~CloudSource() = default;

    /// Reads the current player's value; `done` takes whether the request completed, and the body.
    virtual void Download(const std::string& key, Callback<bool, const std::string&> done) = 0;
    virtual void Upload(const std::string& key, const std::string& value, Callback<bool> done) = 0;

    virtual Ids List(IdList list) const = 0;

    /// The inventory's counts, by item id.
    virtual std::map<int, int> ItemCounts() const = 0;

    /// Whether the tables know the id of a per-id key from a downloaded record.
    virtual bool KnowsId(CloudId kind, std::string_view id) const = 0;

    /// Whether the tables can hold a value of that kind from a downloaded record; `id` is its key's id, for the
    /// values that depend on it.
    virtual bool CanHold(CloudValue kind, int value, std::string_view id) const = 0;

    /// The seconds of that period, for the object that `id` names where it depends on one; nothing where the tables
    /// know no such object.
    virtual std::optional<double> Seconds(TimePeriod period, std::string_view id) const = 0;

    /// The player has not got beyond the very first level, so there is nothing worth a record that may exist already.
    virtual bool OnFirstLevel() const = 0;
};

}  // namespace bellhop
