// A level played through on a disk that fails every write, a random tenth of
// them, or cuts a tenth off as a crash would: the game logs the failures and
// plays on, and the files stay whole.
#include "DiskSoak.h"

#include "support/Paths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using soak::DiskFailure;

class FailingDisk : public ::testing::TestWithParam<DiskFailure> {};

std::string Describe(const soak::DiskOptions& options, const soak::DiskReport& report) {
  std::ostringstream text;
  soak::PrintDiskSummary(options, report, text);
  return text.str();
}

}  // namespace

TEST_P(FailingDisk, PlaysOnAndKeepsEveryFileWhole) {
  soak::DiskOptions options;
  options.seed = 5;
  options.levels = 1;
  options.assetsDirectory = QUIBBEL_BAKED_DIR;
  options.dataDirectory = test::TempDir();
  auto report = soak::RunDisk(options, GetParam());

  EXPECT_TRUE(report.breaches.empty()) << Describe(options, report);
  EXPECT_EQ(report.levelsWon, 1);
  EXPECT_GT(report.writesFailed, 0);
  EXPECT_GE(report.errorsLogged, report.writesFailed) << "each failed write is logged";
  EXPECT_EQ(report.exceptionsLogged, 0);
  EXPECT_GT(report.filesChecked, 5);
  if (GetParam() == DiskFailure::Every) {
    EXPECT_EQ(report.writesFailed, report.writesAttempted);
  }
  if (GetParam() == DiskFailure::Crash) {
    EXPECT_GT(report.temporariesLeft, 0);
  }
  EXPECT_EQ(report.temporariesAfterStart, 0) << "the next start clears what the crashes left";
}

std::string FailureName(const ::testing::TestParamInfo<DiskFailure>& param) {
  switch (param.param) {
    case DiskFailure::Every:
      return "EveryWrite";
    case DiskFailure::Tenth:
      return "ATenth";
    case DiskFailure::Crash:
      return "ATenthCrashing";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Failures, FailingDisk,
                         ::testing::Values(DiskFailure::Every, DiskFailure::Tenth, DiskFailure::Crash),
                         FailureName);
