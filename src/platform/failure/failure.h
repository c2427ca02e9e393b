#pragma once
// The one base of the errors a platform service raises when it cannot do what it was
// asked (the table store, files, printing) and of the program's own failures built on
// them: its what() is a message for the user that names the file, table, field or value
// concerned. Screens catch it through ui::report_failure.
#include <stdexcept>
#include <string>

namespace failure {

class error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace failure
