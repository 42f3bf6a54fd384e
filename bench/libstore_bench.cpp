// A library of 50,000 labels, read while the record of a change cut short stands beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "libstore/library.h"
#include "platform/system/bytes.h"
#include "platform/system/format.h"
#include "platform/system/journal.h"
#include "tests/libstore/library_check.h"
#include "tests/support/sandbox.h"

namespace libstore {
namespace {

constexpr int kLabels = 50'000;

std::string LabelName(int number) { return platform::Format("LABEL%06d", number); }

// Written whole, in random order.
std::string LabelLibrary() {
  std::vector<int> numbers(kLabels);
  for (int i = 0; i < kLabels; ++i) numbers[i] = i;
  std::ranges::shuffle(numbers, std::mt19937(1));
  platform::MemoryFile memory;
  Library library = Library::Create(memory);
  for (const int number : numbers) {
    (void)library.Append(LabelRecord{LabelName(number)}, DuplicateRule::Keep);
  }
  return memory.Bytes();
}

int64_t Fnv(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const char byte : bytes) hash = (hash ^ uint8_t(byte)) * 0x100000001B3;
  return int64_t(hash);
}

// A record of one write over the file's first `large` bytes and `small` writes of 8 bytes each
// within it, all of the bytes that are there already, so that the library reads as before. The
// last 4096 bytes of the file are matched.
std::string RecordOfOverlappingWrites(const std::string& file, int64_t large, int small) {
  std::mt19937 random(2);
  platform::ByteWriter record;
  const int64_t size = file.size();
  record.Bytes("KALVERx change\r\n").I64(size).I64(size).I64(Fnv(file.substr(size - 4096)));
  record.I64(0).U32(large).Bytes(file.substr(0, large));
  for (int i = 0; i < small; ++i) {
    const int64_t offset = random() % (large - 8);
    record.I64(offset).U32(8).Bytes(file.substr(offset, 8));
  }
  return record.I64(Fnv(record.Data())).Take();
}

struct Labels {
  Labels() { sandbox.Write("labels.ldx", bytes); }

  test::Sandbox sandbox;
  const std::string bytes = LabelLibrary();
};

// Each round reads a record that was not read before: a new file, as a writer puts each there.
void ReadARecord(benchmark::State& state) {
  Labels labels;
  const std::string record = RecordOfOverlappingWrites(labels.bytes, 1 << 20, int(state.range(0)));
  const auto file = platform::DiskFile::Open("labels.ldx", platform::Access::ReadOnly);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove("labels.ldx-change");
    labels.sandbox.Write("labels.ldx-change", record);
    state.ResumeTiming();
    platform::ChangeRecord reader(*file);
    const auto change = reader.Look();
    if (!change || !*change) state.SkipWithError("not taken");
  }
  state.counters["MB"] = double(record.size()) / 1e6;
  state.SetBytesProcessed(state.iterations() * int64_t(record.size()));
}
BENCHMARK(ReadARecord)
    ->Arg(40'000)
    ->Arg(160'000)
    ->Arg(640'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

enum Beside { kNothing, kPendingChange, kEndsLikeAFormerRecord };

// 1,000 lookups of names in random order, in a library that was opened before, or opened for each
// lookup as the configured libraries are.
void Lookups(benchmark::State& state, bool opening_each) {
  Labels labels;
  switch (state.range(0)) {
    case kPendingChange:
      labels.sandbox.Write("labels.ldx-change",
                           RecordOfOverlappingWrites(labels.bytes, 1 << 20, 160'000));
      break;
    case kEndsLikeAFormerRecord:
      labels.sandbox.Write("labels.ldx",
                           labels.bytes + check::FormerRecordAt(int64_t(labels.bytes.size())));
      break;
  }
  auto opened = Library::Open("labels.ldx", platform::Access::ReadOnly);
  std::mt19937 random(3);
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i) names.push_back(LabelName(int(random() % kLabels)));
  for (auto _ : state) {
    for (const std::string& name : names) {
      auto library = opening_each ? Library::Open("labels.ldx", platform::Access::ReadOnly)
                                  : std::move(opened);
      const auto exists = library->Exists(LibraryObjectKind::LABEL, name);
      if (!exists || !*exists) state.SkipWithError("not found");
      if (!opening_each) opened = std::move(library);
    }
  }
}
void Besides(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(kNothing)
      ->Arg(kPendingChange)
      ->Arg(kEndsLikeAFormerRecord)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}
BENCHMARK_CAPTURE(Lookups, InOpenLibrary, false)->Apply(Besides);
BENCHMARK_CAPTURE(Lookups, OpeningEach, true)->Apply(Besides);

}  // namespace
}  // namespace libstore
