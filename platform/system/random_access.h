// Bytes that are read and written at any offset, held in a file or in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class RandomAccess {
 public:
  virtual ~RandomAccess() = default;

  // Fills all of `bytes`, or fails.
  [[nodiscard]] virtual bool Read(int64_t offset, std::span<char> bytes) const = 0;
  [[nodiscard]] virtual bool Write(int64_t offset, std::string_view bytes) = 0;
  virtual std::optional<int64_t> Size() const = 0;
};

class MemoryFile : public RandomAccess {
 public:
  explicit MemoryFile(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  bool Read(int64_t offset, std::span<char> bytes) const override;
  bool Write(int64_t offset, std::string_view bytes) override;
  std::optional<int64_t> Size() const override { return bytes_.size(); }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

enum class Access { ReadOnly, ReadWrite };

// An existing regular file. Nothing is buffered: a write that succeeded has reached the system.
class DiskFile : public RandomAccess {
 public:
  // Null when the file does not open.
  static std::unique_ptr<DiskFile> Open(std::string_view path, Access access);
  DiskFile(const DiskFile&) = delete;
  ~DiskFile() override;

  bool Read(int64_t offset, std::span<char> bytes) const override;
  bool Write(int64_t offset, std::string_view bytes) override;
  std::optional<int64_t> Size() const override;
  // Its length, when it was last written and when it or its status last changed (in
  // nanoseconds), and which file it is.
  struct Status {
    int64_t size;
    int64_t written;
    int64_t changed;
    uint64_t device;
    uint64_t inode;
  };
  std::optional<Status> CurrentStatus() const;

  // False once the file has been renamed, deleted or replaced.
  bool IsStillInPlace() const;
  // Absolute, as the system names it.
  const std::string& NativePath() const { return native_path_; }

  // Until the bytes written so far are on the disk.
  [[nodiscard]] bool Sync();
  [[nodiscard]] bool Truncate(int64_t size);

 private:
  DiskFile(int descriptor, std::string native_path)
      : descriptor_(descriptor), native_path_(std::move(native_path)) {}

  int descriptor_;
  std::string native_path_;
};

}  // namespace platform
