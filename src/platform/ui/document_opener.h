#pragma once
// Opening a document with the desktop's default application for its kind (the
// director's office program for a letter). The opener can be replaced: tests record
// what would be opened instead of starting a program.
#include <functional>
#include <string>

namespace ui {

// Opens the document at a program path ("c:\quorvex\letters.docx"); false when nothing
// could open it.
using document_opener = std::function<bool(const std::string& windows_path)>;

// Installs an opener and returns the one it replaces; an empty one restores the
// desktop's.
document_opener set_document_opener(document_opener opener);

bool open_document(const std::string& windows_path);

}  // namespace ui
