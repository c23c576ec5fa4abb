#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/system/file_system.h"
#include "platform/system/testing/text_file_fixture.h"
#include "platform/system/text_file.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::WriteTextFileTest;

// Ł and ź are outside the ANSI code page: a narrow name would have been "Lodz" or an exception.
TEST_F(WriteTextFileTest, WritesAndNamesAFileOutsideTheAnsiCodePage) {
  const fs::path folder = dir_ / L"Daten \u0141\u00f3d\u017a";
  fs::create_directories(folder);
  const fs::path file = folder / L"\u0141\u00f3d\u017a.csv";
  ASSERT_EQ(WriteTextFile(file, "a,b\n"), std::nullopt);
  EXPECT_EQ(Read(file), "a,b\n");
  EXPECT_EQ(Names(), std::set<std::string>{"Daten \xC5\x81\xC3\xB3" "d\xC5\xBA"});

  ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  const auto message = WriteTextFile(file, "new");
  ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->rfind(Utf8Path(file), 0), 0u) << "the message names the file in UTF-8";
  EXPECT_EQ(Read(file), "a,b\n");
}

TEST_F(WriteTextFileTest, SaysInUtf8WhyAFolderOutsideTheAnsiCodePageCannotBeWritten) {
  const fs::path file = dir_ / L"\u0141\u00f3d\u017a fehlt" / "record.csv";
  const auto message = WriteTextFile(file, "x");
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->rfind(Utf8Path(file) + " could not be written: ", 0), 0u) << *message;
  EXPECT_TRUE(WideFromUtf8(*message).has_value()) << "the whole message is UTF-8";
}

}  // namespace
}  // namespace vorpeth
