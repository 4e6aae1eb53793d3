#pragma once
#include <string>

#include "pc/Printer.h"

namespace host::web {

// Printouts in the page: each page of text the PC prints is handed to the page, which lists it
// with a button for the browser's print dialog and one to download it as a text file.
class PagePrinter final : public pc::Printer {
 public:
  void write(std::string_view text) override;
};

}  // namespace host::web
