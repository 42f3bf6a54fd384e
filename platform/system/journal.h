// Changes written into a file in place, so that a failure or a crash at any point leaves the file
// reading either as it was or as the change makes it. A record of every write within the file's
// former length is written and synced beside the file, and what goes beyond its former end is
// written into the file and synced; only then does the record take its place, under the file's
// name with "-change" added, and the writes go into place; the record is removed when they are
// there. A reader that finds a record that matches the file reads the file as the change makes it,
// and the next writer finishes the change. A record that does not match the file (its length, and
// the bytes that the change put at its end or left just before) is no change, and the next writer
// removes it. So the file itself only ever holds the bytes that its changes write.
#pragma once

#include <memory>
#include <string>

#include "platform/system/files.h"
#include "platform/system/overlay.h"
#include "platform/system/random_access.h"

namespace platform {

// Beside the file that `path` leads to, its name with "-change" added, as the system names it.
std::string ChangeRecordPath(std::string_view path);

// `changes` lies over `file`. False when the change did not happen: the file reads as before, with
// at most some bytes beyond its former end. A change that writes within the file is refused when
// its record cannot be made beside it.
[[nodiscard]] bool WriteInPlace(DiskFile& file, const Overlay& changes);

struct ReadRecord;

// A reader's view of the record beside a file, which it reads once for each record put there.
class ChangeRecord {
 public:
  // `file` must outlive it.
  explicit ChangeRecord(DiskFile& file);
  ChangeRecord(const ChangeRecord&) = delete;
  ~ChangeRecord();

  // The file as the change makes it, to be read only, while a record that matches the file stands
  // beside it; else null. A record is read once in a process: a later look, by this reader or
  // another, only asks whether the same record still stands there beside the same file of the same
  // length, not written since. FileError::Read when one stands there that cannot be read.
  FileResult<RandomAccess*> Look();

  // For the next writer: puts the writes of a record that matches in place and removes it, or
  // removes one that does not match. False when the change could not be finished, or when a file
  // that is no record stands in the record's place: it stays, and no change can be made.
  [[nodiscard]] bool Settle();

  // The file's length and time, and which record stands beside it: a read of the file during which
  // these stayed saw no change go on.
  struct Stamp {
    int64_t size = -1;
    int64_t time = 0;
    uint64_t record_device = 0;
    uint64_t record_inode = 0;
    bool operator==(const Stamp&) const = default;
  };
  // As the last look found it.
  const Stamp& Seen() const { return seen_; }
  Stamp Now() const;

 private:
  Stamp StampOf(const std::optional<DiskFile::Status>& status) const;

  DiskFile& file_;
  std::string path_;
  Stamp seen_;
  std::shared_ptr<const ReadRecord> read_;  // the record last read, as every reader has it
  std::unique_ptr<RandomAccess> changed_;   // the file as it changes it, if it matches
};

// The file's bytes as every reader takes them, a change cut short included.
FileResult<std::string> ReadChangedFile(std::string_view path);

// For a writer that has put a whole new file in the place of one that may have had a change cut
// short: that change's record belonged to the former file. False when it stays. A file that is no
// record stays too.
[[nodiscard]] bool RemoveChangeRecord(std::string_view path);

}  // namespace platform
