#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bellhop {

/// Runs `work` in a child process, which may first change what it is allowed to do without changing this process,
/// and answers what the work answered: nothing where it answered that the system cannot give it what it needs. Throws
/// when the child fails otherwise.
std::optional<std::string> InChildProcess(const std::function<std::optional<std::string>()>& work);

/// Runs `work` in a child process as a user who may not write what its permissions forbid, as a player is, once it has
/// given `folder` to that user. Answers what the work answered, or nothing where the system gives no such user.
std::optional<std::string> AsPlainUser(const std::filesystem::path& folder, const std::function<std::string()>& work);

}  // namespace bellhop
