/*
 * Cuts a document into pages when the window is shown and turns them with two buttons. Both
 * buttons and OnShow go through ShowPage, which needs the pages that Paginate has filled in first.
 */
#include "platform/boot/ProTocolWin.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "ui/popups/UIUtils.h"

namespace bellhop {

std::vector<std::string> ProTocolWin::Paginate(std::string_view text) {
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    std::vector<std::string> pages(1);
    int units = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        const int width = character > kLastSingleUnit ? 2 : 1;
        // With 309 units taken, a character of width 2 would make 311, so it opens the next page
        // and this one ends a unit short.
        if (units + width > singePageCount) {
            pages.emplace_back();
            units = 0;
        }
        pages.back() += EncodeUtf8({&character, 1});
        units += width;
    }
    return pages;
}

void ProTocolWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindClose();
    BindButton("content/btnLast", {this, [this] { ShowPage(pageIndex_ - 1); }});
    BindButton("content/btnNext", {this, [this] { ShowPage(pageIndex_ + 1); }});
}

void ProTocolWin::OnShow() {
    WindowBase::OnShow();
    Widget<Label>("content/txtTitle")->SetText(StringConfMgr::GetLanguage(winDatas.Get<int>(0)));
    pages_ = Paginate(StringConfMgr::GetLanguage(winDatas.Get<int>(1)));
    ShowPage(0);
}

void ProTocolWin::ShowPage(int index) {
    const int last = static_cast<int>(pages_.size()) - 1;
    // Even an empty text gives one page, so last is 0 or more and the range is valid.
    pageIndex_ = std::clamp(index, 0, last);
    Widget<Label>("content/txtDes")->SetText(UIUtils::BreakingSpace(pages_[pageIndex_]));
    Child("content/btnLast")->SetActive(pageIndex_ > 0);
    Child("content/btnNext")->SetActive(pageIndex_ < last);
}

}  // namespace bellhop
