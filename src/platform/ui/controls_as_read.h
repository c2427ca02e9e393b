#pragma once
// What the user changed on a screen since the screen read what it shows: every text box's
// text, every check box's and option button's value, every combo box's choice, every list's
// lines and the lines picked in it, every grid's cells, each compared with what the control
// held when the screen last read (or cleared) it. One test of a screen's typed work, whatever
// the screen shows, that leaves no control out unless the screen names it.
//
//     controls_as_read typed(this);
//     typed.leave_out({List1});            // a look-up list: what it lists is no one's work
//     ...
//     typed.read();                         // after every load, save and clear
//     bool holds_typed_work() const { return typed.changed(); }
//
// Labels, buttons and frames hold nothing the user types. Hidden and disabled controls
// count: a box filled from a picker (a date) or a quantity hidden with its button is the
// user's all the same.
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace ui {

class controls_as_read {
public:
    explicit controls_as_read(QWidget* screen);

    // Controls whose content is not the user's work (a look-up list the typing fills, a
    // hidden box the screen works a value out in), with every control inside them.
    void leave_out(std::initializer_list<QWidget*> controls);

    // The key a line of a list is compared by (an event's code, whatever mark the screen
    // puts after it).
    using line_key = std::function<std::string(std::string_view line)>;
    enum class list_work {
        lines_and_picks,  // the lines are the user's work (the events entered), and the picks
        picks,            // the screen fills the lines from what is stored; the picks are the user's
        lines,            // the lines are the user's work; a line picked only shows where one stands
    };
    void compare_list(QWidget* list, line_key key, list_work work);

    // What the screen holds of the user's choices apart from its controls (a type chosen in a
    // picker), compared as a control is.
    void also(std::string name, std::function<std::string()> value);

    // What every control holds now is what the screen read.
    void read();
    // What `controls` (and the controls inside them) hold now is what the screen read: a part
    // of the screen saved or read again on its own.
    void read(const std::vector<QWidget*>& controls);
    // What every control but `controls` holds now is what the screen read (the values given
    // to also() included).
    void read_all_but(const std::vector<QWidget*>& controls);

    // Whether anything holds other than it held when read.
    bool changed() const;
    // The same among `controls` (and the controls inside them) only, or outside them (the
    // values given to also() included).
    bool changed_among(const std::vector<QWidget*>& controls) const;
    bool changed_outside(const std::vector<QWidget*>& controls) const;
    // The object names of what changed ("name2", the name given to also()), in the order
    // of the screen's controls: for a question that names them, and for tests.
    std::vector<std::string> changed_names() const;

private:
    struct control {
        QWidget* widget;
        std::string content;
    };
    // Every control compared, with what it holds now.
    std::vector<control> controls_now() const;
    std::string content_of(QWidget* w) const;
    bool left_out(const QWidget* w) const;
    // Whether `w` is one of `among` or inside one of them.
    static bool inside(const QWidget* w, const std::vector<QWidget*>& among);
    template <class Counts>
    bool any_changed(Counts counts, bool with_values) const;
    void take(const std::function<bool(const QWidget*)>& which, bool with_values);

    QPointer<QWidget> screen_;
    std::vector<QPointer<QWidget>> left_out_;
    struct list_rule {
        line_key key;
        list_work work;
    };
    std::map<const QWidget*, list_rule> lists_;
    std::vector<std::pair<std::string, std::function<std::string()>>> values_;
    std::map<const QWidget*, std::string> held_;
    std::map<std::string, std::string> values_held_;
};

}  // namespace ui
