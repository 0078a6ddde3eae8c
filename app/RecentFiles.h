#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace rezadiv {

// The pipe-list files last opened or saved, the latest first, kept in the
// program's settings and offered in a menu; choosing one asks to open it.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    // Fills `menu` now and after every change; the menu outlives this list.
    explicit RecentFiles(QMenu& menu, QObject* parent = nullptr);

    QStringList Files() const;
    // Puts the file first; a file already there moves up.
    void Add(const QString& path);
    void Remove(const QString& path);

signals:
    void Chosen(const QString& path);

private:
    void Store(QStringList files);
    void FillMenu();

    QMenu& menu_;
};

}  // namespace rezadiv
