#include "ModalBoxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <utility>

namespace rezadiv::testing {

namespace {

// The text opens with a capital letter, and so does every sentence that
// begins a line of its own: the reason under a heading such as "Файл не
// записан." A line that goes on with the sentence above may start small.
void ExpectSentencesStartCapital(const QString& text) {
    bool sentenceStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isLetter() && sentenceStart) {
            EXPECT_FALSE(ch.isLower())
                << "a sentence starts small at " << i << ": " << text.toStdString();
            sentenceStart = false;
        } else if (ch == u'\n') {
            sentenceStart = i == 0 || text[i - 1] == u'.' || text[i - 1] == u':';
        } else if (!ch.isSpace()) {
            sentenceStart = false;
        }
    }
}

}  // namespace

ModalBoxes::ModalBoxes() {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxes::Poll);
    timer_.start(5);
}

std::vector<ShownBox> ModalBoxes::Take() {
    return std::exchange(boxes_, {});
}

QStringList ModalBoxes::TakeTexts() {
    QStringList texts;
    for (const auto& box : Take()) {
        texts.append(box.text);
    }
    return texts;
}

void ModalBoxes::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ShownBox other;
        other.caption = modal->windowTitle();
        other.text = QStringLiteral("<not a message box>");
        boxes_.push_back(other);
        modal->close();
        return;
    }
    ShownBox shown{box->windowTitle(), box->text(),
                   box->icon(),        {},
                   box->geometry(),    box->screen()->availableGeometry()};
    for (QAbstractButton* button : box->buttons()) {
        shown.buttons.append(button->text());
    }
    ExpectSentencesStartCapital(shown.text);
    boxes_.push_back(shown);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}

}  // namespace rezadiv::testing
