#pragma once

#include "framework/core/Singleton.h"
#include "hub/feature/FunctionOpenType.h"

namespace bellhop {

struct FunctionOpenConf;

/// Answers whether a feature is open, always from the current progress: nothing about unlocks is saved.
class FunctionOpenCompontents : public Singleton<FunctionOpenCompontents> {
public:
    /// `offerId` says which offer, and matters only for FunctionOpenType::GiftBag.
    bool CheckFunctiongIsOpen(FunctionOpenType type, int offerId = 0) const;

    /// Null for a feature without a row.
    const FunctionOpenConf* GetConf(FunctionOpenType type) const;
};

}  // namespace bellhop
