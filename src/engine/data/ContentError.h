#pragma once

#include <stdexcept>

#include "engine/core/Log.h"

namespace bellhop {

/// A fault in a prefab, rig, table or other content file. The message starts with the file and the line.
/// Loaders catch it, log it and answer with nothing.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`; a fault that it finds in content is logged instead of ending the game. Answers whether all went well.
template <class Work>
bool ReportingContentErrors(const Work& work) {
    try {
        work();
        return true;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace bellhop
