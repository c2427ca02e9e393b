#pragma once
// The one base of the errors a platform service raises when it cannot do what it was
// asked (the table store, files, printing) and of the program's own failures built on
// them: its what() is a message for the user that names the file, table, field or value
// concerned. Screens catch it through ui::report_failure.
//
// A failure may offer a repair the user can choose: where it is shown, its question
// follows its words, and a Yes runs the repair (No, the default, leaves things as they
// are). The action that failed has written nothing; the user tries it again after.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace failure {

struct repair {
    std::string question;     // "Set it to 57?"
    std::function<void()> run;  // may throw a failure of its own
};

class error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    error(const std::string& what, repair offered)
        : std::runtime_error(what), repair_(std::make_shared<const repair>(std::move(offered)))
    {
    }
    // The repair offered, or nullptr.
    const repair* offered() const { return repair_.get(); }

private:
    std::shared_ptr<const repair> repair_;
};

}  // namespace failure
