/*
 * Takes a snapshot of what the controls under one widget hold, as one string per control, and
 * later tells whether anything differs from it. Each read and each comparison goes through
 * controls_now(), which finds the controls afresh and turns them into strings with content_of(),
 * so both sides are built by the same rules. Values that are in no control join through also() and
 * are compared by name. Exclusions and list rules shape those strings, so a list's rule has to be
 * in place before the read it is compared with.
 */
#include "platform/ui/controls_as_read.h"

#include "platform/ui/grid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <set>

namespace ui {

namespace {

// Separates the parts of a control's content.
constexpr char unit = '\x1f';
constexpr char picked = '\x1e';

// A control that holds something the user types or chooses, as against a control inside
// one (the text box of a combo box, the viewport of a list) or one that holds nothing.
bool holds_work(const QWidget* w)
{
    // The whole parent chain is walked, not just the direct parent, because a combo box's line
    // edit or an editor in a list's viewport would otherwise be counted a second time beside its
    // owner.
    for (const QObject* p = w->parent(); p; p = p->parent())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QListWidget*>(p) || qobject_cast<const grid*>(p) ||
            qobject_cast<const QTextEdit*>(p) || qobject_cast<const QPlainTextEdit*>(p))
            return false;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QListWidget*>(w) ||
        qobject_cast<const grid*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w))
        return true;
    // Push buttons that keep no state drop out here; check boxes, option buttons and toggle
    // buttons stay.
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->isCheckable();
}

}  // namespace

controls_as_read::controls_as_read(QWidget* screen) : screen_(screen) {}

// Leaving out a container leaves out everything inside it. The exclusion is tested at each pass,
// so it also takes effect for controls already read.
void controls_as_read::leave_out(std::initializer_list<QWidget*> controls)
{
    for (QWidget* c : controls) left_out_.emplace_back(c);
}

void controls_as_read::compare_list(QWidget* list, line_key key, list_work work)
{
    lists_[list] = {std::move(key), work};
}

void controls_as_read::also(std::string name, std::function<std::string()> value)
{
    values_.emplace_back(std::move(name), std::move(value));
}

// A control is inside when it is one of `among` or a descendant of one; null entries are skipped.
bool controls_as_read::inside(const QWidget* w, const std::vector<QWidget*>& among)
{
    for (const QWidget* c : among)
        if (c && (c == w || c->isAncestorOf(w))) return true;
    return false;
}

bool controls_as_read::left_out(const QWidget* w) const
{
    // A control deleted since leave_out() has become a null QPointer and matches nothing.
    return std::any_of(left_out_.begin(), left_out_.end(),
                       [&](const QPointer<QWidget>& c) { return c && (c == w || c->isAncestorOf(w)); });
}

std::string controls_as_read::content_of(QWidget* w) const
{
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const auto rule = lists_.find(w);
        const auto key = [&](const QString& line) {
            const std::string text = line.toStdString();
            // Without a rule, or with an empty key function, the whole line is its own key. With
            // one, a change to the rest of the line goes unnoticed.
            return rule != lists_.end() && rule->second.key ? rule->second.key(text) : text;
        };
        // Lines in their order; picks by their keys, in the order of the keys (a list filled
        // again may place a picked line elsewhere).
        std::string lines;
        // Being a set, it also merges picked lines with equal keys: picking one or both of them
        // reads the same.
        std::set<std::string> picks;
        for (int i = 0; i < l->count(); ++i) {
            const std::string k = key(l->item(i)->text());
            if (l->item(i)->isSelected()) picks.insert(k);
            lines += k + unit;
        }
        const list_work work = rule != lists_.end() ? rule->second.work : list_work::lines_and_picks;
        // With lines "B" and "A" both picked and no rule, the content is B, A, the picked mark,
        // then A, B. For list_work::picks the first part is empty, so refilling or reordering the
        // list is no change while the same keys stay picked.
        std::string s = work == list_work::picks ? std::string() : lines;
        if (work == list_work::lines) return s;
        s += picked;
        for (const std::string& p : picks) s += p + unit;
        return s;
    }
    if (auto* g = qobject_cast<grid*>(w)) {
        std::string s;
        for (int r = 0; r < g->rows(); ++r) {
            // Each cell ends with `unit` and each row with `picked`, so the same cells laid out as
            // one row of two or two rows of one give different contents.
            for (int c = 0; c < g->cols(); ++c) s += g->sheet().cell(r, c) + unit;
            s += picked;
        }
        return s;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) return e->text().toStdString();
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText().toStdString();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // The check state keeps grey (1) apart from checked (2); isChecked() is true for both.
        if (auto* box = qobject_cast<QCheckBox*>(b)) return std::to_string(static_cast<int>(box->checkState()));
        return b->isChecked() ? "1" : "0";
    }
    return {};
}

std::vector<controls_as_read::control> controls_as_read::controls_now() const
{
    std::vector<control> out;
    if (!screen_) return out;
    for (QWidget* w : screen_->findChildren<QWidget*>()) {
        if (!holds_work(w) || left_out(w)) continue;
        out.push_back({w, content_of(w)});
    }
    return out;
}

// Overwrites only the entries it selects and leaves the rest as they were, which is what lets a
// partial read renew one part of the snapshot.
void controls_as_read::take(const std::function<bool(const QWidget*)>& which, bool with_values)
{
    for (const control& c : controls_now())
        if (which(c.widget)) held_[c.widget] = c.content;
    if (with_values)
        for (const auto& [name, value] : values_) values_held_[name] = value();
}

void controls_as_read::read()
{
    // Only a full read starts empty, so entries of controls that are gone or now left out do not
    // linger.
    held_.clear();
    take([](const QWidget*) { return true; }, true);
}

void controls_as_read::read(const std::vector<QWidget*>& controls)
{
    // The named values are not renewed here: one that had changed before this read still counts in
    // changed().
    take([&](const QWidget* w) { return inside(w, controls); }, false);
}

void controls_as_read::read_all_but(const std::vector<QWidget*>& controls)
{
    // Named values belong to no control, so they go with the outside part, here and in
    // changed_outside().
    take([&](const QWidget* w) { return !inside(w, controls); }, true);
}

// Stops at the first difference. What has no entry in the snapshot never counts, so before any
// read the answer is false.
template <class Counts>
bool controls_as_read::any_changed(Counts counts, bool with_values) const
{
    for (const control& c : controls_now()) {
        if (!counts(c.widget)) continue;
        const auto was = held_.find(c.widget);
        // A control made after the screen read (none of the program's screens makes one
        // later) holds nothing the user changed since.
        if (was != held_.end() && was->second != c.content) return true;
    }
    if (with_values)
        for (const auto& [name, value] : values_) {
            const auto was = values_held_.find(name);
            // The function is called again at each comparison, so it should be cheap and change
            // nothing.
            if (was != values_held_.end() && was->second != value()) return true;
        }
    return false;
}

bool controls_as_read::changed() const
{
    return any_changed([](const QWidget*) { return true; }, true);
}

bool controls_as_read::changed_among(const std::vector<QWidget*>& controls) const
{
    return any_changed([&](const QWidget* w) { return inside(w, controls); }, false);
}

bool controls_as_read::changed_outside(const std::vector<QWidget*>& controls) const
{
    return any_changed([&](const QWidget* w) { return !inside(w, controls); }, true);
}

// Compares as changed() does but goes through to the end: controls by object name first, then the
// named values. A changed control without an object name gives an empty string.
std::vector<std::string> controls_as_read::changed_names() const
{
    std::vector<std::string> out;
    for (const control& c : controls_now()) {
        const auto was = held_.find(c.widget);
        if (was != held_.end() && was->second != c.content) out.push_back(c.widget->objectName().toStdString());
    }
    for (const auto& [name, value] : values_) {
        const auto was = values_held_.find(name);
        if (was != values_held_.end() && was->second != value()) out.push_back(name);
    }
    return out;
}

}  // namespace ui
