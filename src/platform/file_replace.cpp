/*
 * Replaces a file through a temporary and a rename, and reads a file whole. The order of steps
 * matters: the data is written, flushed and closed before the rename, so the new name never refers
 * to content that has not been flushed. Until the rename succeeds each failure leaves the old file
 * in place.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

std::string ErrorText(int err) { return std::error_code(err, std::generic_category()).message(); }

bool WriteAll(int fd, std::string_view text, int& err) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // write may accept fewer bytes than asked, so the loop advances by what was taken; a call
    // interrupted by a signal is simply retried.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// The temporary must be on the same file system as path, because rename cannot move a file across
// file systems.
FileReplaceResult ReplaceFileWhole(const std::filesystem::path& path, const std::filesystem::path& temporary,
                                   std::string_view text) {
  FileReplaceResult result;
  const auto fail = [&](std::string what) {
    result.error = std::move(what);
    return result;
  };
  const std::filesystem::path folder = path.parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return fail("cannot create the folder " + folder.string() + " (" + ec.message() + ")");

  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + temporary.string() + " (" + ErrorText(errno) + ")");
  int err = 0;
  if (!WriteAll(fd, text, err)) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail("cannot write " + temporary.string() + " (" + ErrorText(err) + ")");
  }
  if (::fsync(fd) != 0) {
    // errno is saved first, because the close and unlink that follow may overwrite it.
    err = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail("cannot flush " + temporary.string() + " (" + ErrorText(err) + ")");
  }
  if (::close(fd) != 0) {
    err = errno;
    ::unlink(temporary.c_str());
    return fail("cannot close " + temporary.string() + " (" + ErrorText(err) + ")");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    err = errno;
    ::unlink(temporary.c_str());
    return fail("cannot replace the file (" + ErrorText(err) + ")");
  }
  // From here the replacement counts as done: a failed folder flush is reported in
  // folderNotFlushed and leaves ok true.
  result.ok = true;
  // The new file is in place; flushing the folder makes the rename itself survive a power loss.
  const std::filesystem::path flushed = folder.empty() ? std::filesystem::path(".") : folder;
  int dirFd = ::open(flushed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0) result.folderNotFlushed = ErrorText(errno);
  if (dirFd >= 0) ::close(dirFd);
  return result;
}

bool ReadFileWhole(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // For an empty file this insertion sets the fail bit on buffer, not on in, so the result is
  // still true with empty text.
  buffer << in.rdbuf();
  if (in.bad()) return false;
  text = buffer.str();
  return true;
}

}  // namespace platform
