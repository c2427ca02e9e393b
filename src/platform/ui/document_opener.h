#pragma once
// Opening a document with the desktop's default application for its kind (the
// director's office program for a letter). The opener can be replaced: tests record
// what would be opened instead of starting a program.
#include <functional>
#include <string>
#include <vector>

namespace ui {

// Opens the document at a program path ("c:\quorvex\letters.docx"); false when nothing
// could open it: the desktop's opener could not be started, or it ended with a failure.
using document_opener = std::function<bool(const std::string& windows_path)>;

// Installs an opener and returns the one it replaces; an empty one restores the
// desktop's.
document_opener set_document_opener(document_opener opener);

bool open_document(const std::string& windows_path);

// Runs an opener program and judges it by how it ends: false when it cannot be started,
// crashes or ends with a status other than 0. One still running after `wait_ms` has
// handed the document to a program and waits for it: that counts as opened, and it is
// left to run.
bool run_opener(const std::string& program, const std::vector<std::string>& arguments, int wait_ms);

}  // namespace ui
