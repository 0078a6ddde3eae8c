/*
 * Keeps a list of paths in the settings and mirrors it in a menu. No copy is held in memory: Add
 * and Remove read the stored list, change it and pass it to Store, which trims it, writes it back
 * and rebuilds the menu.
 */
#include "app/RecentFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace rezadiv {

namespace {

const QString SettingsKey = QStringLiteral("PipeList/RecentFiles");
// One digit is enough for each entry's shortcut key, "&1" to "&8".
constexpr int MostFiles = 8;

// Paths are compared as text, so the same file must be spelt one way.
QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

RecentFiles::RecentFiles(QMenu& menu, QObject* parent) : QObject(parent), menu_(menu) {
    FillMenu();
}

QStringList RecentFiles::Files() const {
    return QSettings().value(SettingsKey).toStringList();
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = Absolute(path);
    QStringList files = Files();
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(files);
}

void RecentFiles::Remove(const QString& path) {
    QStringList files = Files();
    files.removeAll(Absolute(path));
    Store(files);
}

void RecentFiles::Store(QStringList files) {
    while (files.size() > MostFiles) {
        files.removeLast();
    }
    QSettings().setValue(SettingsKey, files);
    FillMenu();
}

void RecentFiles::FillMenu() {
    menu_.clear();
    const QStringList files = Files();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        QAction* action =
            menu_.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(path);
        action->setData(path);
        // The path is captured by value, as `files` is gone when the action fires.
        connect(action, &QAction::triggered, this, [this, path] { emit Chosen(path); });
    }
    menu_.setToolTipsVisible(true);
    menu_.setEnabled(!files.isEmpty());
}

}  // namespace rezadiv
