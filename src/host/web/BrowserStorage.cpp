/*
 * Puts a disk layer under the journal and the results that ends in the browser: each wrapper lets
 * its inner object write first, then has sync() copy the folder to IndexedDB. A BrowserStorage
 * comes only from an open() that mounted the folder. A refused sync becomes the journal's failure
 * text or replaces a save's path with a reason.
 */
#include "host/web/BrowserStorage.h"

#include <emscripten.h>

#include <array>

// The page mounts the folder in IndexedDB through Emscripten's IDBFS (page.js).
EM_ASYNC_JS(int, page_mount_storage, (const char* folder, char* reason, int size), {
  const refusal = await bubblesheetPage.mountStorage(UTF8ToString(folder));
  if (refusal) stringToUTF8(refusal, reason, size);
  return refusal ? 0 : 1;
});
EM_ASYNC_JS(int, page_sync_storage, (), { return await bubblesheetPage.syncStorage(); });
EM_JS(void, page_tell_refusal, (), {
  bubblesheetPage.tell("The browser stopped storing the page's data (its storage may be full): " +
                       "from now on nothing is kept.");
});
EM_ASYNC_JS(int, page_lock_journal, (), { return await bubblesheetPage.lockJournal(); });

namespace host::web {

std::optional<BrowserStorage> BrowserStorage::open(const std::string& folder,
                                                   std::string& refusal) {
  // stringToUTF8 writes at most 256 bytes with the closing zero, so a longer refusal is cut short.
  std::array<char, 256> reason{};
  if (page_mount_storage(folder.c_str(), reason.data(), static_cast<int>(reason.size())) == 0) {
    refusal = reason.data();
    return std::nullopt;
  }
  return BrowserStorage();
}

bool BrowserStorage::sync() const {
  if (page_sync_storage() != 0) return true;
  if (!refusal_told_) {
    refusal_told_ = true;
    page_tell_refusal();
  }
  return false;
}

bool BrowserStorage::lock_journal() const { return page_lock_journal() != 0; }

void StoredJournalOutput::append(std::string_view bytes) {
  inner_.append(bytes);
  changed_ = true;
}

void StoredJournalOutput::flush() {
  inner_.flush();
  if (!changed_) return;
  // Cleared before the sync, so a flush without new bytes starts no transaction, even after a
  // refusal; refused_ keeps that refusal for good.
  changed_ = false;
  if (!storage_.sync() && !refused_) refused_ = "the browser refused to store the journal";
}

void StoredJournalOutput::cut(std::uint64_t place) {
  inner_.cut(place);
  changed_ = true;
}

std::variant<std::filesystem::path, std::string> StoredResults::save(const Attempt& attempt) const {
  auto saved = inner_.save(attempt);
  // A failed inner save keeps its own reason and is not synced.
  if (std::holds_alternative<std::filesystem::path>(saved) && !storage_.sync()) {
    return std::string("the browser refused to store them");
  }
  return saved;
}

}  // namespace host::web
