// The program's settings file: texts in, the same texts out, in every locale.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/ProgramSettings.h"

namespace rezadiv::platform {
namespace {

TEST(ProgramSettingsTest, ReadsBackTheTextsItWrote) {
    QTemporaryDir dir;
    ProgramSettings settings(dir.filePath("s.ini"));
    // The last pair has a key and a value outside ASCII, so both halves of a setting have to
    // survive the trip through the file.
    const ProgramSettings::Values values{{"type3/coolant", "95.5"},
                                         {"type1/hours", "over-5000"},
                                         // A comma is no list separator for a text written here.
                                         {"note", "95, 96"},
                                         {"город", "Майкоп"}};
    ASSERT_TRUE(settings.Write("window", values));
    // A second object on the same path does the reading, so a value kept only inside the writing
    // object would not pass.
    EXPECT_EQ(ProgramSettings(dir.filePath("s.ini")).Read("window"), values);
}

TEST(ProgramSettingsTest, WritingAGroupReplacesItAndLeavesTheOthers) {
    QTemporaryDir dir;
    ProgramSettings settings(dir.filePath("s.ini"));
    ASSERT_TRUE(settings.Write("window", {{"region", "2"}, {"site", "1"}}));
    ASSERT_TRUE(settings.Write("other", {{"x", "1"}}));
    // The new group names only region: site from the first write has to vanish rather than be
    // merged in, while x, written in between under another group, stays.
    ASSERT_TRUE(settings.Write("window", {{"region", "3"}}));
    EXPECT_EQ(settings.Read("window"), (ProgramSettings::Values{{"region", "3"}}));
    EXPECT_EQ(settings.Read("other"), (ProgramSettings::Values{{"x", "1"}}));
}

TEST(ProgramSettingsTest, NoFileReadsAsNoSettings) {
    QTemporaryDir dir;
    // The folder exists but nothing was ever written there.
    EXPECT_TRUE(ProgramSettings(dir.filePath("missing.ini")).Read("window").empty());
}

}  // namespace
}  // namespace rezadiv::platform
