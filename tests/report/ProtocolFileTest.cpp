// The protocol's file: the format a name asks for, and the names and places
// it cannot be written under.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <ostream>

#include "PdfReader.h"
#include "ProtocolSample.h"
#include "report/ProtocolDocument.h"

namespace rezadiv {
namespace {

// A file name and the format it should lead to; nullopt means the name asks for no supported
// format.
struct FormatCase {
    const char* name;
    std::optional<ProtocolFormat> format;
};

// GoogleTest prints parameters through this operator, so a failing case shows its file name.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.name;
}

class ProtocolFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ProtocolFormatTest, ComesFromTheExtension) {
    EXPECT_EQ(ProtocolFormatOf(GetParam().name), GetParam().format);
}

// Letter case is ignored and only the last suffix counts: протокол.v2.ODT is Odt, while
// protocol.pdf.bak gives nothing. A bare .pdf is a name with a leading dot and no extension, so it
// gives nothing either.
INSTANTIATE_TEST_SUITE_P(
    Names, ProtocolFormatTest,
    ::testing::Values(FormatCase{"protocol.pdf", ProtocolFormat::Pdf},
                      FormatCase{"PROTOCOL.PDF", ProtocolFormat::Pdf},
                      FormatCase{"/tmp/Протокол котельной.Pdf", ProtocolFormat::Pdf},
                      FormatCase{"protocol.odt", ProtocolFormat::Odt},
                      FormatCase{"протокол.v2.ODT", ProtocolFormat::Odt},
                      FormatCase{"protocol.txt", std::nullopt},
                      FormatCase{"protocol.pdf.bak", std::nullopt},
                      FormatCase{"protocol.odf", std::nullopt},
                      FormatCase{"protocol", std::nullopt}, FormatCase{".pdf", std::nullopt},
                      FormatCase{"", std::nullopt}));

TEST(ProtocolFileTest, RefusesAnotherExtensionAndWritesNothing) {
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("protocol.docx").toStdString();
    const ProtocolWriteResult result = WriteProtocolFile(testing::SampleProtocol(), path);
    ASSERT_TRUE(result.has_value());
    // A result that holds any other alternative makes std::get throw, which fails the test too.
    EXPECT_EQ(std::get<ProtocolFormatRefused>(*result).path, path);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

class ProtocolMissingFolderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProtocolMissingFolderTest, FailsAsAValueAndLeavesNothing) {
    QTemporaryDir dir;
    // The folder is named but not created, so the write has nowhere to go.
    const std::filesystem::path folder = dir.filePath("нет такой папки").toStdString();
    const ProtocolWriteResult result =
        WriteProtocolFile(testing::SampleProtocol(), folder / GetParam());
    ASSERT_TRUE(result.has_value());
    // The null check below must stop the test before the pointer is read, since get_if gives null
    // for a refusal of the format.
    const WriteFailure* failure = std::get_if<WriteFailure>(&*result);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->problem, WriteProblem::NoFolder);
    // The failure names the folder that is absent, not the file that was asked for.
    EXPECT_EQ(failure->path, folder);
    // The folder must not have been created on the way either.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, ProtocolMissingFolderTest,
                         ::testing::Values("protocol.pdf", "protocol.odt"));

// A protocol written again replaces the file whole.
TEST(ProtocolFileTest, ReplacesAnEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("protocol.pdf");
    ASSERT_EQ(WriteProtocolFile(testing::SampleProtocol(), path.toStdString()), std::nullopt);
    ProtocolContent shorter = testing::SampleProtocol();
    // Keeping the first three blocks makes the second protocol fit one page, so the page count at
    // the end tells which of the two writes the file holds.
    shorter.blocks.resize(3);
    ASSERT_EQ(WriteProtocolFile(shorter, path.toStdString()), std::nullopt);
    // The listing has to be exactly the target, so a second visible file left beside it by either
    // write would fail here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"protocol.pdf"});
    EXPECT_EQ(testing::ReadPdfPages(path).count, 1);
}

}  // namespace
}  // namespace rezadiv
