// What the user reads when a file was not written: every failure the writer
// reports, worded in Russian, its reason a sentence from a capital letter.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cerrno>
#include <ostream>

#include "app/WriteFailureMessage.h"
#include "platform/MessageText.h"

namespace rezadiv {
namespace {

// The failure is the problem, the path it concerns and the errno value, 0 where the case has no
// system reason. The message is the full expected text, with its line break.
struct MessageCase {
    const char* name;
    WriteFailure failure;
    const char* message;
};

// GoogleTest finds this overload by the type of the parameter and prints the case by its name
// instead of dumping the bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteFailureMessageTest : public ::testing::TestWithParam<MessageCase> {};

// Two checks on one message: its exact text, and that no Latin letter is left once the path is
// taken out. The second would also catch an English system text that slipped into a new case's
// expected message.
TEST_P(WriteFailureMessageTest, IsRussianButForThePath) {
    const MessageCase& c = GetParam();
    const QString message = WriteFailureMessage(c.failure);
    EXPECT_EQ(message.toStdString(), c.message);
    QString words = message;
    // A path may well hold Latin letters, so it goes before the search. Of «/mnt/usb/list.xlsx»:
    // на диске нет места. only the empty quotes and the Russian words remain.
    words.remove(QString::fromStdString(c.failure.path.string()));
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << words.toStdString();
}

using P = WriteProblem;

// Names become part of the test names, so they must be unique and made of letters, digits or
// underscores. The 71 expected for EPROTO is its number on Linux; the other system reasons here
// are expected in words and do not depend on the numbering.
INSTANTIATE_TEST_SUITE_P(
    Failures, WriteFailureMessageTest,
    ::testing::Values(
        MessageCase{"NoName", {P::NoName, "", 0}, "Файл не записан.\nНе указано имя файла."},
        MessageCase{"IsFolder",
                    {P::IsFolder, "/home/ivanov/Ведомости", 0},
                    "Файл не записан.\n«/home/ivanov/Ведомости» — это папка."},
        MessageCase{"NoFolder",
                    {P::NoFolder, "/home/ivanov/нет", 0},
                    "Файл не записан.\nПапка «/home/ivanov/нет» не существует."},
        MessageCase{"NotAFolder",
                    {P::NotAFolder, "/home/ivanov/list.json", 0},
                    "Файл не записан.\n«/home/ivanov/list.json» — это файл, а не папка."},
        MessageCase{"FolderFailed",
                    {P::FolderFailed, "/root/objects", EACCES},
                    "Файл не записан.\nПапка «/root/objects» недоступна: нет права на запись."},
        MessageCase{"CannotCreate",
                    {P::CannotCreate, "/media/cdrom", EROFS},
                    "Файл не записан.\nВ папке «/media/cdrom» нельзя создать файл: диск "
                    "доступен только для чтения."},
        MessageCase{"DiskFull",
                    {P::WriteFailed, "/mnt/usb/list.xlsx", ENOSPC},
                    "Файл не записан.\n«/mnt/usb/list.xlsx»: на диске нет места."},
        MessageCase{"TooLarge",
                    {P::WriteFailed, "/mnt/usb/list.pdf", EFBIG},
                    "Файл не записан.\n«/mnt/usb/list.pdf»: файл слишком велик."},
        // A reason without words of its own is named by its number.
        MessageCase{"UnnamedReason",
                    {P::WriteFailed, "/mnt/usb/list.csv", EPROTO},
                    "Файл не записан.\n«/mnt/usb/list.csv»: системная ошибка 71."},
        MessageCase{"Incomplete",
                    {P::Incomplete, "/home/ivanov/list.pdf", 0},
                    "Файл не записан.\n«/home/ivanov/list.pdf»: содержимое не удалось "
                    "подготовить."}),
    [](const auto& info) { return info.param.name; });

// The reason goes in as it stands, without a WriteFailure around it; the message is the heading,
// one line break and the reason with its first letter raised.
struct HeadedCase {
    const char* name;
    const char* reason;
    const char* message;
};

// Each parameter type needs its own overload, as the one for MessageCase does not apply to this
// struct.
void PrintTo(const HeadedCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadedMessageTest : public ::testing::TestWithParam<HeadedCase> {};

// The reason under the heading is a sentence of its own: its first letter
// becomes capital, whatever alphabet; a quoted name or a figure stays as it is.
TEST_P(HeadedMessageTest, StartsTheReasonWithACapital) {
    // The heading is the same in each case, so a difference in the result comes from the reason
    // alone: "error 5" must come out as "Error 5" on the second line.
    const HeadedCase& c = GetParam();
    EXPECT_EQ(
        platform::HeadedMessage(QStringLiteral("Файл не записан."), QString::fromUtf8(c.reason))
            .toStdString(),
        c.message);
}

// The letter ё has a case of its own because it lies outside the unbroken run from а to я in
// Unicode, and raising letters by a fixed offset would miss it. With an empty reason there is no
// first letter to raise, and the heading still ends with its line break.
INSTANTIATE_TEST_SUITE_P(
    Reasons, HeadedMessageTest,
    ::testing::Values(HeadedCase{"SmallCyrillic", "в папке «/tmp» нельзя создать файл.",
                                 "Файл не записан.\nВ папке «/tmp» нельзя создать файл."},
                      HeadedCase{"SmallYo", "ёмкость диска исчерпана",
                                 "Файл не записан.\nЁмкость диска исчерпана"},
                      HeadedCase{"SmallLatin", "error 5", "Файл не записан.\nError 5"},
                      HeadedCase{"AlreadyCapital", "Строка 1 (Т1): длина",
                                 "Файл не записан.\nСтрока 1 (Т1): длина"},
                      HeadedCase{"QuotedName", "«/mnt/usb/list.csv»: на диске нет места.",
                                 "Файл не записан.\n«/mnt/usb/list.csv»: на диске нет места."},
                      HeadedCase{"Figure", "2 строки не прочитаны",
                                 "Файл не записан.\n2 строки не прочитаны"},
                      HeadedCase{"NoReason", "", "Файл не записан.\n"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
