#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "document/Project.h"
#include "document/TitleFields.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace rezadiv {

// The boxes of the title block's fields, one per row of TitleFields that it
// is given: a line for a text or a date ("ДД.ММ.ГГГГ"), a list for the
// stage. Both the list's header editor and the dialog of the program's own
// fields lay them out.
class TitleBoxes : public QObject {
    Q_OBJECT

public:
    using Member = std::string ProjectHeader::*;

    explicit TitleBoxes(const std::vector<Member>& fields, QObject* parent = nullptr);

    // The box of a field, nullptr for one not given.
    QWidget* Box(Member field) const;
    // "Организация:", with its box as buddy.
    QLabel* Caption(Member field) const;

    std::string Text(Member field) const;
    void Show(const ProjectHeader& header);
    // The fields' texts put into the header.
    void Fill(ProjectHeader& header) const;

signals:
    // A box was left or chosen with this field's text.
    void Edited(const TitleField* field);

private:
    struct Entry {
        Member member;
        QWidget* box;
        QLabel* caption;
    };
    const Entry* Find(Member field) const;

    std::vector<Entry> entries_;
};

}  // namespace rezadiv
