// rezadiv-calc --report: the report page of the calculation, in a PDF file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cli/ToolRunner.h"

namespace rezadiv {
namespace {

using testing::RunTool;
using testing::ShellOutput;

class CliReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("rezadiv-cli-report-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(CliReportTest, WritesTheOnePageReportBesideTheUsualOutput) {
    const auto pdf = dir_ / "channel.pdf";
    const auto result = RunTool("5 --report '" + pdf.string() + "'");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "Ширина канала недостаточна\nТолщина тепловой изоляции = 29,7 мм\n");
    EXPECT_EQ(result.err, "");
    const std::string info = ShellOutput("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string text = ShellOutput("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Труба (подающая и обратная)"), std::string::npos);
    EXPECT_NE(text.find("29,7"), std::string::npos);
}

TEST_F(CliReportTest, KeepsTheExitStatusOfARefusedCalculation) {
    const auto pdf = dir_ / "refused.pdf";
    EXPECT_EQ(RunTool("2 --report '" + pdf.string() + "'").status, 1);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(CliReportTest, AnUnwritableFileIsAUsageErrorAndNothingElseHappens) {
    const auto pdf = dir_ / "missing-folder" / "report.pdf";
    const auto result = RunTool("5 --json --report '" + pdf.string() + "'");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "rezadiv-calc: cannot write the report to '" + pdf.string() + "'\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing-folder"));
}

TEST_F(CliReportTest, BatchRunsTakeNoReport) {
    const auto result =
        RunTool("--batch - --report '" + (dir_ / "x.pdf").string() + "'", "type\n1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "x.pdf"));
}

}  // namespace
}  // namespace rezadiv
