/*
 * Turns a failed write into the text the user reads: the kind of problem picks the sentence, the
 * system error number supplies the cause where that kind needs one, and the shared heading goes on
 * top.
 */
#include "app/WriteFailureMessage.h"

#include <QDir>

#include <cerrno>

#include "platform/MessageText.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

struct SystemWords {
    int error;
    // UTF-8 text without a capital or full stop, because it follows a colon inside a longer
    // sentence.
    const char* words;
};

// The system's reasons a user can act on; any other is named by its number.
constexpr SystemWords SystemReasons[] = {
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "превышена дисковая квота"},
    {EFBIG, "файл слишком велик"},
    {EACCES, "нет права на запись"},
    {EPERM, "нет права на запись"},
    {EROFS, "диск доступен только для чтения"},
    {ENOENT, "такой папки нет"},
    {ENOTDIR, "часть пути — не папка"},
    {EISDIR, "это папка"},
    {ENAMETOOLONG, "имя файла слишком длинное"},
    {ELOOP, "ссылки на файл замкнуты в круг"},
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "открыто слишком много файлов"},
    {EBUSY, "файл занят"},
    {ETXTBSY, "файл занят"},
    {ENXIO, "устройство недоступно"},
    {ENODEV, "устройство недоступно"},
    {EPIPE, "принимающая сторона закрыта"},
    {EIO, "ошибка ввода-вывода"},
};

// The first matching row wins; a number with no row, say 9999, gives "системная ошибка 9999".
QString Reason(int error) {
    for (const SystemWords& reason : SystemReasons) {
        if (reason.error == error) {
            return QString::fromUtf8(reason.words);
        }
    }
    return QStringLiteral("системная ошибка %1").arg(error);
}

QString Shown(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(Q(path.string()));
}

// Returns the reason without its closing full stop, which the caller adds. What the path names
// depends on the problem: the folder for CannotCreate, the target itself for WriteFailed.
QString Why(const WriteFailure& failure) {
    const QString path = Shown(failure.path);
    switch (failure.problem) {
        case WriteProblem::NoName:
            return QStringLiteral("не указано имя файла");
        case WriteProblem::IsFolder:
            return QStringLiteral("«%1» — это папка").arg(path);
        case WriteProblem::NoFolder:
            return QStringLiteral("папка «%1» не существует").arg(path);
        case WriteProblem::NotAFolder:
            return QStringLiteral("«%1» — это файл, а не папка").arg(path);
        case WriteProblem::FolderFailed:
            // Both values go into one arg call, so a "%2" inside the path stays as it is; chained
            // calls would replace it with the reason.
            return QStringLiteral("папка «%1» недоступна: %2").arg(path, Reason(failure.error));
        case WriteProblem::CannotCreate:
            return QStringLiteral("в папке «%1» нельзя создать файл: %2")
                .arg(path, Reason(failure.error));
        case WriteProblem::WriteFailed:
            return QStringLiteral("«%1»: %2").arg(path, Reason(failure.error));
        case WriteProblem::Incomplete:
            return QStringLiteral("«%1»: содержимое не удалось подготовить").arg(path);
    }
    // Reached only if the problem holds none of the values listed above.
    return Reason(failure.error);
}

}  // namespace

QString WriteFailureMessage(const WriteFailure& failure) {
    return platform::HeadedMessage(NotWrittenHeading, Why(failure) + u'.');
}

}  // namespace rezadiv
