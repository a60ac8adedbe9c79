#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Shows a long document page by page. Its arguments are the string ids of the title and of the body.
class ProTocolWin : public WindowBase {
public:
    /// The length of a page, in 16-bit text units.
    static constexpr int singePageCount = 310;

    ProTocolWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

    /// At least one page. A character of two units is never cut in half.
    static std::vector<std::string> Paginate(std::string_view text);

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void ShowPage(int index);

    std::vector<std::string> pages_;
    int pageIndex_ = 0;
};

}  // namespace bellhop
