#pragma once

#include <string>

#include "framework/core/Singleton.h"

namespace bellhop {

enum class GiftCodeResult { Unknown = 0, AlreadyUsed = 1, Redeemed = 2 };

/// Redeems codes, each once for an account.
class GiftCodeComponent : public Singleton<GiftCodeComponent> {
public:
    /// Grants and shows the code's pack. The code must match exactly, letter case included.
    GiftCodeResult UseGiftCode(const std::string& code);
};

}  // namespace bellhop
