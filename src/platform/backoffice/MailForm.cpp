/*
 * Turns the texts typed by an operator into a mail, or into the first complaint about them, and
 * formats mails back into text. Check fills the whole MailData before it judges anything: an
 * unreadable number becomes 0 and a bad item list only clears a flag, and an ordered table of
 * conditions then decides the answer. ItemsText writes the same pairs that ReadItems takes apart,
 * and Describe uses it to show a mail.
 */
#include "platform/backoffice/MailForm.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/Element.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "liveops/mail/MailGoods.h"

namespace bellhop {
namespace {

// Adds each pair to both lists at once, so an item has the same index in itemIds and itemNums:
// "7,20;9,1" gives {7, 9} and {20, 1}. Empty text means no items and succeeds. A bad part ends the
// reading and leaves the earlier pairs in the mail, so the mail must not be used after false.
bool ReadItems(std::string_view text, MailData& mail) {
    for (const std::string_view part : text.empty() ? std::vector<std::string_view>() : Split(text, ';')) {
        std::vector<int> pair;
        if (!ParseValue(part, pair) || pair.size() != 2) {
            return false;
        }
        mail.itemIds.push_back(pair[0]);
        mail.itemNums.push_back(pair[1]);
    }
    return true;
}

/// What the game would find wrong with the mail's goods, also in the log.
std::optional<std::string> GoodsRefusal(const MailData& mail) {
    std::optional<std::string> refusal = MailGoods::Refusal(mail, TimeUtils::GetCurrentTime());
    if (refusal) {
        Log::Warning("The game would refuse the mail: " + *refusal);
    }
    return refusal;
}

// Text that is no number becomes 0, which Describe treats as no creation window.
std::int64_t MomentIn(const std::string& text) {
    return ParseNumber<std::int64_t>(text).value_or(0);
}

}  // namespace

std::variant<MailData, std::string> MailForm::Check() const {
    // The store id is kept only for a re-issue, so a number left in the form can't get into
    // another kind of mail.
    MailData mail{.id = TimeUtils::GetCurTimeStamp(),
                  .name = ParseNumber<int>(mailname).value_or(0),
                  .des = ParseNumber<int>(des).value_or(0),
                  .storeid = target == MailTarget::MakeOrders ? storeid : 0,
                  .validStartTime = MomentIn(validstarttime),
                  .validEndTime = MomentIn(validendtime),
                  .sendTime = sendtime,
                  .roleId = roleid,
                  .creatUserStartTime = MomentIn(creatstarttime),
                  .creatUserEndTime = MomentIn(createndtime)};
    // A re-issue without items would be opened as a plain letter, and deliver nothing.
    const bool itemsFit = ReadItems(item, mail) && (target != MailTarget::MakeOrders || !mail.itemIds.empty());
    // Goods are judged only when the item list could be read, since a failed ReadItems may leave
    // half a list behind.
    const bool goodsGiven = !itemsFit || !GoodsRefusal(mail);
    const auto isTime = [](const std::string& text) { return TimeUtils::TryParse(text).has_value(); };
    const bool byCreation = target == MailTarget::CreatTime;

    // All conditions are worked out here, and their order decides which complaint is heard: with
    // no title and a bad item list, only the title is named.
    const std::pair<bool, const char*> checks[] = {
        {mail.name != 0, "邮件名称不能为空"},
        {mail.des != 0, "邮件内容不能为空"},
        {itemsFit, "道具填写格式错误"},
        {goodsGiven, "道具超出游戏可发放的范围"},
        {!IsForOnePlayer(target) || !roleid.empty(), "指定玩家邮件请填写玩家id"},
        {!byCreation || isTime(creatstarttime), "请正确填写创角开始时间"},
        {!byCreation || isTime(createndtime), "请正确填写创角结束时间"},
        {isTime(validstarttime), "请正确填写有效开始时间"},
        {isTime(validendtime), "请正确填写有效结束时间"},
        {isTime(sendtime), "请正确填写有效发布时间"},
    };
    for (const auto& [holds, complaint] : checks) {
        if (!holds) {
            return complaint;
        }
    }
    return mail;
}

std::string MailForm::ItemsText(const std::vector<int>& ids, const std::vector<int>& nums) {
    std::vector<std::string> pairs;
    // Lists of unequal length end at the shorter one: ids {7, 9} with nums {20} give "7,20".
    for (std::size_t i = 0; i < std::min(ids.size(), nums.size()); ++i) {
        pairs.push_back(fmt::format("{},{}", ids[i], nums[i]));
    }
    return fmt::format("{}", fmt::join(pairs, ";"));
}

std::string MailForm::Describe(const MailData& mail) {
    const std::string created =
        mail.creatUserStartTime > 0 ? fmt::format("{}-{}", mail.creatUserStartTime, mail.creatUserEndTime) : "";
    return fmt::format(
        "邮件id：{0}\n标题：{1}\n描述：{2}\n道具列表：{3}\n补单id：{4}\n生效起止：{5}\n发送时间：{6}\n玩家id：{7}"
        "\n角色创建时间：{8}",
        mail.id, StringConfMgr::GetLanguage(mail.name), StringConfMgr::GetLanguage(mail.des),
        ItemsText(mail.itemIds, mail.itemNums), mail.storeid,
        fmt::format("{}-{}", mail.validStartTime, mail.validEndTime), mail.sendTime, mail.roleId, created);
}

}  // namespace bellhop
