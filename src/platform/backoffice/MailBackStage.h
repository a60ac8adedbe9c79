#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/backoffice/MailForm.h"
#include "platform/backoffice/MailShelf.h"

namespace bellhop {

class Dropdown;
class InputField;

/// The operator's tool that publishes and deletes mail in the cloud store.
class MailBackStage : public Component {
protected:
    void Start() override;

private:
    InputField& Field(std::string_view name) const;
    Dropdown& Choice(std::string_view name) const;
    void ShowRow(std::string_view name, bool shown) const;
    MailForm Form() const;

    void ChooseGame(int index);
    void ChooseTarget(int index);
    void ChooseStoreRow(int index);
    void ResetTimes();

    /// The account and the list that the chosen target stands for.
    std::string Account() const;
    MailShelf& Shelf();
    const MailDataList* List() { return Shelf().ListOf(Account()); }

    void GetMailData(Action done);
    void ListMail();
    void OnDelChange(int index);
    void OnClickGet();
    void OnClickSend();
    void Append(const MailData& mail);
    void OnClickDel();
    void OnSureDel();
    void Store(MailDataList list, const char* succeeded, const char* failed);
    /// False, after a toast, while a read is under way.
    bool RequireLoaded() const;

    MailTarget curTaget_ = MailTarget::All;
    bool testBuild_ = false;
    bool mailLoaded_ = false;
    MailShelf serverDatas_;
    MailShelf selfDatas_;
};

}  // namespace bellhop
