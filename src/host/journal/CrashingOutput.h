#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/journal/JournalOutput.h"

namespace host {

// For the crash tests: passes everything on to `inner`, and kills the process (SIGKILL) at its
// `crash_at`-th flush that has records to put on disk, before they get there: a crash at an
// exact place of a run, as a power cut would leave it.
class CrashingOutput final : public JournalOutput {
 public:
  CrashingOutput(std::unique_ptr<JournalOutput> inner, std::uint64_t crash_at)
      : inner_(std::move(inner)), crash_at_(crash_at) {}
  void append(std::string_view bytes) override {
    inner_->append(bytes);
    held_ = true;
  }
  void flush() override;
  void cut(std::uint64_t place) override { inner_->cut(place); }
  void discard() override { inner_->discard(); }
  const std::optional<std::string>& failure() const override { return inner_->failure(); }

 private:
  std::unique_ptr<JournalOutput> inner_;
  std::uint64_t crash_at_;
  std::uint64_t flushes_ = 0;
  bool held_ = false;
};

}  // namespace host
