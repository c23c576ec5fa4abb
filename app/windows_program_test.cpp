// vorpeth.exe as Windows reads its file: a GUI program whose manifest, version information and
// icon are what Windows is to see. Windows' own calls read them back from the program beside this
// test, so a manifest that Windows would refuse fails here as it would fail to start there.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Program() {
  std::wstring self(32768, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  return fs::path(self).parent_path() / L"vorpeth.exe";
}

class WindowsProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(program_)) << program_;
    module_ = ::LoadLibraryExW(program_.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    if (module_ != nullptr) ::FreeLibrary(module_);
  }

  std::string Resource(LPCWSTR type, LPCWSTR name) const {
    const HRSRC found = ::FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    const HGLOBAL loaded = ::LoadResource(module_, found);
    const auto* bytes = static_cast<const char*>(::LockResource(loaded));
    return std::string(bytes, ::SizeofResource(module_, found));
  }

  // A setting of the manifest's windowsSettings, as Windows' activation context reads it.
  std::wstring Setting(HANDLE context, const wchar_t* ns, const wchar_t* name) const {
    wchar_t value[64] = {};
    SIZE_T written = 0;
    if (!::QueryActCtxSettingsW(0, context, ns, name, value, 64, &written)) return L"(none)";
    return value;
  }

  fs::path program_ = Program();
  HMODULE module_ = nullptr;
};

TEST_F(WindowsProgramTest, IsAGuiProgramWithoutAConsoleWindow) {
  std::ifstream in(program_, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(file.size(), sizeof(IMAGE_DOS_HEADER));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(file.data());
  ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(file.data() + dos->e_lfanew);
  ASSERT_EQ(nt->Signature, IMAGE_NT_SIGNATURE);
  EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
  EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST_F(WindowsProgramTest, ItsManifestNamesWindows10And11CommonControls6AndItsSettings) {
  const std::string manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  // The one supportedOS id that Windows 10 and Windows 11 both answer to.
  EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
            std::string::npos);
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);

  ACTCTXW request{};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = program_.c_str();
  request.lpResourceName = MAKEINTRESOURCEW(1);  // the manifest Windows reads at start
  const HANDLE context = ::CreateActCtxW(&request);
  ASSERT_NE(context, INVALID_HANDLE_VALUE) << "Windows does not accept the manifest";
  const wchar_t* ns2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";
  EXPECT_EQ(Setting(context, ns2016, L"dpiAwareness"), L"PerMonitorV2");
  EXPECT_EQ(Setting(context, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
            L"true/pm");
  EXPECT_EQ(Setting(context, ns2016, L"longPathAware"), L"true");
  EXPECT_EQ(Setting(context, L"http://schemas.microsoft.com/SMI/2019/WindowsSettings",
                    L"activeCodePage"),
            L"UTF-8");
  ::ReleaseActCtx(context);
}

TEST_F(WindowsProgramTest, ItsVersionInformationNamesTheProgramItsVersionAndItsCopyright) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(program_.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(::GetFileVersionInfoW(program_.c_str(), 0, size, block.data()));
  const auto text = [&](const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!::VerQueryValueW(block.data(), query.c_str(), &value, &length)) return std::wstring();
    return std::wstring(static_cast<const wchar_t*>(value));
  };
  EXPECT_EQ(text(L"ProductName"), L"Vorpeth");
  EXPECT_EQ(text(L"ProductVersion"), L"1.0.0");
  EXPECT_EQ(text(L"FileVersion"), L"1.0.0");
  EXPECT_EQ(text(L"OriginalFilename"), L"vorpeth.exe");
  EXPECT_EQ(text(L"LegalCopyright").rfind(L"Copyright", 0), 0u) << "no LegalCopyright";
}

TEST_F(WindowsProgramTest, ItsIconHoldsEverySizeWindowsShowsUpTo256Pixels) {
  // The first icon group is the program's icon in Explorer, the taskbar and the Start menu.
  // A name is a number or a text that lives only while the enumeration runs: it is copied.
  std::wstring first;
  ::EnumResourceNamesW(
      module_, MAKEINTRESOURCEW(14),
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
        *reinterpret_cast<std::wstring*>(found) =
            IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
        return FALSE;
      },
      reinterpret_cast<LONG_PTR>(&first));
  ASSERT_FALSE(first.empty()) << "no icon";
  const std::string group = Resource(MAKEINTRESOURCEW(14), first.c_str());
  ASSERT_GE(group.size(), 6u);
  const auto count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5]) << 8;
  std::set<int> sizes;
  for (int i = 0; i < count && 6 + 14 * (i + 1) <= static_cast<int>(group.size()); ++i) {
    const int width = static_cast<unsigned char>(group[6 + 14 * i]);
    sizes.insert(width == 0 ? 256 : width);  // 0 stands for 256
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));
}

}  // namespace
