/*
 * Logs a failed argument read with the wanted and held types.
 */
#include "framework/events/Args.h"

#include "framework/core/ZLogger.h"

namespace bellhop {

void Args::ReportMismatch(std::size_t index, const std::type_info& wanted) const {
    // Has guards the indexing, so a position past the end reports "nothing".
    ZLogger::LogError("argument {} of {} was read as type {}, but holds {}", index, values_.size(), wanted.name(),
                      Has(index) ? values_[index].held_.type().name() : "nothing");
}

}  // namespace bellhop
