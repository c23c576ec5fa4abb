#include "platform/system/text_file.h"
#include "platform/system/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace vorpeth {
namespace {

std::string Failure(const std::filesystem::path& path, const std::string& why) {
  // The path as the system writes it (on Windows with backslashes).
  return Utf8Path(std::filesystem::path(path).make_preferred()) + " could not be written: " + why +
         ".";
}

std::string ErrnoText(int error) { return std::strerror(error); }

// The file a chain of symbolic links ends at; the path itself when it is no link. A chain longer
// than the system allows is an error, as opening the path would be.
std::optional<std::filesystem::path> ThroughLinks(std::filesystem::path path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code code;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, code))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, code);
    if (code) {
      error = code.value();
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  error = ELOOP;
  return std::nullopt;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  int error = 0;
  const std::optional<std::filesystem::path> target = ThroughLinks(path, error);
  if (!target) return Failure(path, ErrnoText(error));

  struct stat existing {};
  const bool exists = ::lstat(target->c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return Failure(path, ErrnoText(errno));
  if (exists) {
    if (!S_ISREG(existing.st_mode)) return Failure(path, "it is not a regular file");
    // The permission bits decide, as a file manager shows them, whoever runs the program.
    if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(target->c_str(), W_OK) != 0) {
      return Failure(path, "the file is read-only");
    }
  }

  // A new file beside the target, created exclusively (O_EXCL: never an existing file, never
  // through a link) with the mode a plain creation gives, 0666 less the umask.
  std::string scratch;
  int fd = -1;
  std::random_device random;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    scratch = (target->parent_path() / ("." + target->filename().string() + suffix)).string();
    fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Failure(path, ErrnoText(errno));

  int why = 0;
  if (exists) {
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
      // Kept where the rights allow it; otherwise the file becomes the writer's, as any save does.
      [[maybe_unused]] const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    if (::fchmod(fd, existing.st_mode & 07777) != 0) why = errno;
  }
  if (why == 0 && (!WriteAll(fd, text) || ::fsync(fd) != 0)) why = errno;
  if (::close(fd) != 0 && why == 0) why = errno;
  if (why == 0 && ::rename(scratch.c_str(), target->c_str()) != 0) why = errno;
  if (why != 0) {
    ::unlink(scratch.c_str());
    return Failure(path, ErrnoText(why));
  }
  return std::nullopt;
}

}  // namespace vorpeth
