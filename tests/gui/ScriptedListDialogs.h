#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

#include "app/ListDialogs.h"

namespace rezadiv::testing {

// The user's answers to the list window's questions, given in advance; every
// question asked is noted. A question without an answer fails the test and
// is answered as cancelled.
class ScriptedListDialogs : public ListDialogs {
public:
    UnsavedAnswer AskUnsaved(QWidget*, const QString& document) override {
        asked << document;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question about " << document.toStdString();
            return UnsavedAnswer::Cancel;
        }
        const UnsavedAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString ChooseOpenPath(QWidget*, const QString&, const QString& filter) override {
        return NextPath(QStringLiteral("Открыть ведомость"), filter);
    }
    QString ChooseSheetPath(QWidget*, const QString&, const QString& filter) override {
        return NextPath(QStringLiteral("Импорт из Excel/CSV"), filter);
    }
    QString ChooseSavePath(QWidget*, const QString& title, const QString& suggested,
                           const QString& filter) override {
        suggestions << suggested;
        return NextPath(title, filter);
    }

    std::optional<QString> AskLength(QWidget*, const QString& problem) override {
        problems << problem;
        if (lengths.empty()) {
            ADD_FAILURE() << "unexpected question about the length";
            return std::nullopt;
        }
        const std::optional<QString> length = lengths.front();
        lengths.pop_front();
        return length;
    }

    std::deque<UnsavedAnswer> answers;
    std::deque<std::optional<QString>> lengths;  // nothing cancels the question
    QStringList problems;                        // why each question came again
    std::deque<QString> paths;                   // an empty text cancels the file dialog
    QStringList asked;                           // the documents asked about
    QStringList titles;                          // the file dialogs shown
    QStringList filters;
    QStringList suggestions;  // the names the save dialogs offered

private:
    QString NextPath(const QString& title, const QString& filter) {
        titles << title;
        filters << filter;
        if (paths.empty()) {
            ADD_FAILURE() << "unexpected file dialog " << title.toStdString();
            return {};
        }
        const QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

}  // namespace rezadiv::testing
