#include "platform/ui/stored_change.h"

#include "platform/ui/failures.h"
#include "platform/ui/screen.h"

#include <QPointer>

#include <algorithm>
#include <cctype>
#include <utility>

namespace ui {

namespace {

bool same_name(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Every change made, by its count: what a screen read before one of them may be gone.
struct made_change {
    std::uint64_t number;
    stored_parts parts;
};
std::vector<made_change>& made_changes()
{
    static std::vector<made_change> made;
    return made;
}
std::uint64_t changes_made = 0;

std::string current_note;

// Puts `note` before the questions a screen asks on leaving, for the lifetime of the value.
class noted {
public:
    explicit noted(std::string note) : was_(std::exchange(current_note, std::move(note))) {}
    ~noted() { current_note = std::move(was_); }
    noted(const noted&) = delete;
    noted& operator=(const noted&) = delete;

private:
    std::string was_;
};

// An open screen the change reaches, and the first part of the change it shows.
struct reached {
    QPointer<screen> s;
    stored_view* view;  // nullptr: the screen says nothing of what it shows
    stored_part shown;
};

std::vector<reached> screens_reached(const stored_change& c, const screen* acting)
{
    std::vector<reached> on;
    for (screen* s : open_screens()) {
        if (s == acting || s->is_closing()) continue;
        auto* view = dynamic_cast<stored_view*>(s);
        if (!view) {
            on.push_back({s, nullptr, c.parts.empty() ? stored_part{} : c.parts.front()});
            continue;
        }
        const stored_parts shown = view->shown_parts();
        for (const stored_part& p : shown) {
            const auto met = std::find_if(c.parts.begin(), c.parts.end(), [&](const stored_part& q) { return q.meets(p); });
            if (met == c.parts.end()) continue;
            // The screen's own part, the narrower of the two, is what the note names.
            on.push_back({s, view, p.key.size() >= met->key.size() ? p : *met});
            break;
        }
    }
    return on;
}

bool settle(const reached& r, const stored_change& c)
{
    const std::string note = c.note_on(r.shown);
    if (r.view) return r.view->settle_before_change(c, note);
    const noted n(note);
    return r.s->query_close();
}

void show_as_stored(const std::vector<reached>& on, const stored_change& c, bool made)
{
    for (const reached& r : on) {
        if (!r.s || r.s->is_closing()) continue;
        bool shown = false;
        if (r.view) {
            try {
                shown = r.view->show_as_stored(c, made);
            } catch (...) {
                // What the screen could not read again is not left on it as if stored.
                report_failure({}, "\n\nThe screen " + r.s->caption() + " closes.");
            }
        }
        // Its typed work was settled before the change: closing asks nothing again.
        if (r.view ? !shown : made) {
            if (r.s && !r.s->is_closing()) r.s->close_settled();
        }
    }
}

}  // namespace

bool stored_part::meets(const stored_part& other) const
{
    if (!same_name(table, other.table)) return false;
    const std::size_t n = std::min(key.size(), other.key.size());
    return std::equal(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(n), other.key.begin());
}

bool parts_meet(const stored_parts& a, const stored_parts& b)
{
    return std::any_of(a.begin(), a.end(), [&](const stored_part& p) {
        return std::any_of(b.begin(), b.end(), [&](const stored_part& q) { return p.meets(q); });
    });
}

bool stored_view::settle_before_change(const stored_change&, const std::string& note)
{
    auto* s = dynamic_cast<screen*>(this);
    if (!s) return true;
    const noted n(note);
    return s->query_close();
}

bool change_stored(const stored_change& c, const std::function<bool()>& act, const screen* acting)
{
    const std::vector<reached> on = screens_reached(c, acting);
    for (std::size_t i = 0; i < on.size(); ++i) {
        if (!on[i].s || on[i].s->is_closing() || settle(on[i], c)) continue;
        // A Cancel: the screens asked before it, whose work was saved or dropped, show what
        // is stored; the rest keep what they hold.
        show_as_stored({on.begin(), on.begin() + static_cast<std::ptrdiff_t>(i)}, c, false);
        return false;
    }
    bool made = false;
    try {
        made = act();
    } catch (...) {
        show_as_stored(on, c, false);
        throw;
    }
    if (made) made_changes().push_back({++changes_made, c.parts});
    show_as_stored(on, c, made);
    return made;
}

std::uint64_t stored_changes_made() { return changes_made; }

bool changed_since(std::uint64_t since, const stored_parts& parts)
{
    for (const made_change& m : made_changes())
        if (m.number > since && parts_meet(m.parts, parts)) return true;
    return false;
}

const std::string& change_note() { return current_note; }

}  // namespace ui
