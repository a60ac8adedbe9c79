#pragma once

namespace bellhop {

class Label;
class Node;
struct MailData;

/// What a row of the list and the open mail both show: the title, the date and the items.
struct MailHeading {
    /// Answers how many items it shows.
    int Show(const MailData& mail) const;

    Label* txtTop = nullptr;
    Label* txtTime = nullptr;
    Node* objItems = nullptr;
};

}  // namespace bellhop
