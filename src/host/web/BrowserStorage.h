#pragma once
#include <optional>
#include <string>

#include "host/journal/Journal.h"
#include "host/results/ResultsStore.h"

namespace host::web {

// The browser's storage for the page: a folder of the page's file system kept in IndexedDB.
// Files written there are in memory until sync() has copied them to IndexedDB and its
// transaction has completed.
class BrowserStorage {
 public:
  // Mounts `folder` and reads what an earlier visit left there. Nothing when the browser
  // refuses its storage (private browsing, a full quota, IndexedDB switched off): then why.
  static std::optional<BrowserStorage> open(const std::string& folder, std::string& refusal);
  // Blocks (the page goes on) until every change below the folder is in IndexedDB; false
  // when the browser refused to store it, which the page is told the first time.
  bool sync() const;
  // Takes the lock of the journal for as long as the page is open; false when another tab or
  // window of the page holds it. Blocks (the page goes on) until the browser has answered.
  bool lock_journal() const;

 private:
  BrowserStorage() = default;
  mutable bool refusal_told_ = false;
};

// A journal output whose flush also puts the journal into the browser's storage, so that
// nothing is shown or sounded before the inputs that led to it are stored.
class StoredJournalOutput final : public JournalOutput {
 public:
  StoredJournalOutput(JournalOutput& inner, const BrowserStorage& storage)
      : inner_(inner), storage_(storage) {}
  void append(std::string_view bytes) override;
  void flush() override;
  void cut(std::uint64_t place) override;
  // The inner output's failure, or the browser's refusal to store the journal.
  const std::optional<std::string>& failure() const override {
    return refused_ ? refused_ : inner_.failure();
  }

 private:
  JournalOutput& inner_;
  const BrowserStorage& storage_;
  bool changed_ = false;
  std::optional<std::string> refused_;
};

// A results store whose saves are in the browser's storage before they are reported saved.
class StoredResults final : public ResultsStore {
 public:
  StoredResults(const ResultsStore& inner, const BrowserStorage& storage)
      : inner_(inner), storage_(storage) {}
  std::variant<std::filesystem::path, std::string> save(const Attempt& attempt) const override;
  std::vector<Attempt> load(std::vector<std::string>& problems) const override {
    return inner_.load(problems);
  }

 private:
  const ResultsStore& inner_;
  const BrowserStorage& storage_;
};

}  // namespace host::web
