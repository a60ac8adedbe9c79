#pragma once

#include <memory>

namespace bellhop {

class HotelInstallation;
class HotelInstallationModel;

/// Builds the class that the model's row names. Null for a dish, and after an error for a missing row or part.
std::unique_ptr<HotelInstallation> CreateInstallation(HotelInstallationModel& model);

}  // namespace bellhop
