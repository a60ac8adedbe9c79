#pragma once

namespace bellhop {

/// One count of the shield that blocks touches. However often it is held or released, it raises and lowers just that.
class ShieldHold {
public:
    void Hold();
    void Release();
    bool Held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace bellhop
