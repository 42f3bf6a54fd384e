// The write calls of the code under test come here first: its test programs are linked so that
// each call of pwrite, fsync, fdatasync, ftruncate, rename and unlink reaches these functions
// instead.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <tuple>

#include "tests/support/sandbox.h"

extern "C" {
ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
int __real_fsync(int descriptor);
int __real_fdatasync(int descriptor);
int __real_ftruncate(int descriptor, off_t length);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
}

namespace test {
namespace {

std::atomic<FailingDisk*> armed{nullptr};

}  // namespace

FailingDisk::FailingDisk(int failing, Failure failure) : failing_(failing), failure_(failure) {
  armed = this;
}

FailingDisk::~FailingDisk() { armed = nullptr; }

// How far the call may go: 1 whole, 0.5 half and then fail, 0 not at all.
double FailingDisk::Pass() {
  const int call = calls_++;
  if (call < failing_) return 1;
  if (call > failing_) return failure_ == Failure::Crash ? 0 : 1;
  return failure_ == Failure::Fails ? 0 : 0.5;
}

}  // namespace test

extern "C" {

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  test::FailingDisk* disk = test::armed;
  const double pass = disk ? disk->Pass() : 1;
  if (pass == 1) return __real_pwrite(descriptor, bytes, count, offset);
  if (pass > 0 && count > 1) std::ignore = __real_pwrite(descriptor, bytes, count / 2, offset);
  errno = EIO;
  return -1;
}

int __wrap_fsync(int descriptor) {
  test::FailingDisk* disk = test::armed;
  if (!disk || disk->Pass() == 1) return __real_fsync(descriptor);
  errno = EIO;
  return -1;
}

int __wrap_fdatasync(int descriptor) {
  test::FailingDisk* disk = test::armed;
  if (!disk || disk->Pass() == 1) return __real_fdatasync(descriptor);
  errno = EIO;
  return -1;
}

int __wrap_ftruncate(int descriptor, off_t length) {
  test::FailingDisk* disk = test::armed;
  if (!disk || disk->Pass() == 1) return __real_ftruncate(descriptor, length);
  errno = EIO;
  return -1;
}

int __wrap_rename(const char* from, const char* to) {
  test::FailingDisk* disk = test::armed;
  if (!disk || disk->Pass() == 1) return __real_rename(from, to);
  errno = EIO;
  return -1;
}

int __wrap_unlink(const char* path) {
  test::FailingDisk* disk = test::armed;
  if (!disk || disk->Pass() == 1) return __real_unlink(path);
  errno = EIO;
  return -1;
}
}
