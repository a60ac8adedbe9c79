#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bellhop {

/// What a child process finds at the folder that OnOwnDisk gives it.
enum class DiskState { Full, ReadOnly };

/// Runs `work` in a child process that sees a small disk of its own at `folder`, which the work may first `prepare`
/// while the disk is empty and writable. Answers what the work answered, or nothing where the system gives no process
/// a disk of its own.
std::optional<std::string> OnOwnDisk(const std::filesystem::path& folder, DiskState state,
                                     const std::function<void()>& prepare, const std::function<std::string()>& work);

}  // namespace bellhop
