#include "platform/ui/stored_change.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/parts_read.h"
#include "platform/ui/screen.h"
#include "platform/store/read_log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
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
// `authors`: the screens whose handlers were running when it was written (their own
// reads stand).
struct made_change {
    std::uint64_t number;
    stored_parts parts;
    std::vector<const void*> authors;
};

// A write of the store not yet followed by the open screens: the screens whose handlers
// wrote it, and the screens a change_stored around it already showed it to.
struct pending_write {
    stored_parts parts;
    std::vector<QPointer<screen>> authors;
    std::vector<QPointer<screen>> shown;
    std::vector<QPointer<screen>> open;  // the screens open when it was written (a later one read it)
};
std::vector<pending_write>& pending_writes()
{
    static std::vector<pending_write> pending;
    return pending;
}

// The screens whose handlers run now, the innermost last (nullptr for a handler of no screen).
std::vector<QPointer<screen>>& handlers_running()
{
    static std::vector<QPointer<screen>> running;
    return running;
}
QPointer<screen> loading_screen;
bool follow_posted = false;
bool following = false;

// The screen a control stands on.
screen* screen_of(const QObject* o)
{
    for (; o; o = o->parent())
        if (auto* s = qobject_cast<const screen*>(o)) return const_cast<screen*>(s);
    return nullptr;
}

// The screens acting now: those whose handlers run (a screen opened from another's handler
// acts for it).
std::vector<QPointer<screen>> acting_screens()
{
    std::vector<QPointer<screen>> acting;
    for (const QPointer<screen>& s : handlers_running())
        if (s) acting.push_back(s);
    // Outside any handler (a timer, a call of the program's own): the screen loading, or
    // else the one the user works on.
    if (handlers_running().empty()) {
        if (loading_screen)
            acting.push_back(loading_screen);
        else if (screen* s = last_activated_screen())
            acting.push_back(s);
    }
    return acting;
}

bool among(const std::vector<QPointer<screen>>& list, const screen* s)
{
    return std::any_of(list.begin(), list.end(), [&](const QPointer<screen>& x) { return x == s; });
}

// ---- What each screen read --------------------------------------------------------------

// More parts than this read of one table by one screen: it shows the whole table.
constexpr std::size_t parts_shown_apart = 64;

std::map<const screen*, stored_parts>& parts_read()
{
    static std::map<const screen*, stored_parts> read;
    return read;
}

void add_parts_read(const screen* s, const store::written_tables& reads)
{
    if (reads.empty()) return;
    stored_parts& into = parts_read()[s];
    const auto add = [&into](const stored_part& p) {
        for (const stored_part& q : into)
            if (same_name(q.table, p.table) && (q.key.empty() || q.key == p.key)) return;
        const auto in_table = std::count_if(into.begin(), into.end(),
                                            [&](const stored_part& q) { return same_name(q.table, p.table); });
        if (p.key.empty() || static_cast<std::size_t>(in_table) >= parts_shown_apart) {
            // The whole table: its parts fold into it.
            std::erase_if(into, [&](const stored_part& q) { return same_name(q.table, p.table); });
            into.push_back({p.table, {}});
            return;
        }
        into.push_back(p);
    };
    for (const store::written_table& t : reads) {
        if (t.whole) {
            add({t.table, {}});
            continue;
        }
        for (const std::vector<long>& key : t.parts) add({t.table, key});
    }
}

// What a screen's caption ends with while it holds typed work over what has changed since.
const std::string changed_mark = " - changed elsewhere since it was read";

// Sets a flag for the lifetime of the value; the flag then holds what it held before.
class raised {
public:
    explicit raised(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    ~raised() { flag_ = was_; }
    raised(const raised&) = delete;
    raised& operator=(const raised&) = delete;

private:
    bool& flag_;
    bool was_;
};

// Whether a change is settling the open screens' typed work now.
bool settling_change = false;
// Whether the screens asked before a change that was made show what is stored now: the
// typing they hold was answered No, and goes without a question.
bool showing_made_change = false;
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
        const stored_parts shown = parts_shown(*view);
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

bool has_changed_mark(const std::string& caption)
{
    return caption.size() >= changed_mark.size() &&
           caption.compare(caption.size() - changed_mark.size(), changed_mark.size(), changed_mark) == 0;
}

}  // namespace

void drop_changed_mark(screen& s)
{
    if (const std::string caption = s.caption(); has_changed_mark(caption))
        s.set_caption(caption.substr(0, caption.size() - changed_mark.size()));
}

namespace {

void show_as_stored(const std::vector<reached>& on, const stored_change& c, bool made)
{
    for (const reached& r : on) {
        if (!r.s || r.s->is_closing()) continue;
        // What it shows now is what is stored: the caption no longer says otherwise.
        drop_changed_mark(*r.s);
        bool shown = false;
        if (r.view) {
            try {
                reading_for(r.s, [&] { shown = r.view->show_as_stored(c, made); });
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

void say_shown_gone(const screen& s, const std::string& why) { msgbox(s.caption() + " closes: " + why); }

bool change_stored(const stored_change& c, const std::function<bool()>& act, const screen* acting)
{
    const std::vector<reached> on = screens_reached(c, acting);
    {
        const raised settling(settling_change);
        for (const reached& r : on) {
            if (!r.s || r.s->is_closing()) continue;
            // A Cancel: nothing is changed, and the typing answered No stays.
            if (!settle(r, c)) return false;
        }
    }
    const std::size_t pending_before = pending_writes().size();
    const bool made = act();
    if (!made) return false;
    // The screens asked show what is stored now (the typing answered No goes with the
    // change), and are not asked again about the writes of the change.
    auto& pending = pending_writes();
    for (std::size_t i = pending_before; i < pending.size(); ++i)
        for (const reached& r : on) pending[i].shown.push_back(r.s);
    made_changes().push_back({++changes_made, c.parts, {acting}});
    {
        const raised showing(showing_made_change);
        show_as_stored(on, c, true);
    }
    return true;
}

void stored_written(const stored_parts& parts)
{
    if (parts.empty()) return;
    std::vector<QPointer<screen>> authors = acting_screens();
    std::vector<const void*> by;
    for (const QPointer<screen>& a : authors) by.push_back(a.data());
    made_changes().push_back({++changes_made, parts, std::move(by)});
    std::vector<QPointer<screen>> open;
    for (screen* s : open_screens()) open.push_back(s);
    pending_writes().push_back({parts, std::move(authors), {}, std::move(open)});
    // A write outside any handler is followed once the program waits for the user again.
    if (handlers_running().empty() && !follow_posted && QCoreApplication::instance()) {
        follow_posted = true;
        QTimer::singleShot(0, [] {
            follow_posted = false;
            if (handlers_running().empty()) follow_stored_writes();
        });
    }
}

void follow_stored_writes()
{
    if (following || pending_writes().empty()) return;
    const raised busy(following);
    while (!pending_writes().empty()) {
        const std::vector<pending_write> writes = std::move(pending_writes());
        pending_writes().clear();
        for (screen* s : open_screens()) {
            QPointer<screen> alive(s);
            if (s->is_closing()) continue;
            auto* view = dynamic_cast<stored_view*>(s);
            const stored_parts shown = view ? parts_shown(*view) : stored_parts{stored_part{}};
            if (view && shown.empty()) continue;
            stored_parts met, own;
            for (const pending_write& w : writes) {
                if (among(w.authors, s)) own.insert(own.end(), w.parts.begin(), w.parts.end());
                if (!among(w.open, s) || among(w.authors, s) || among(w.shown, s)) continue;
                for (const stored_part& p : w.parts)
                    if (!view || std::any_of(shown.begin(), shown.end(), [&](const stored_part& q) { return q.meets(p); }))
                        met.push_back(p);
            }
            // Its own save, marked for what was written elsewhere under its typing: with the
            // typing saved, it shows what is stored now, the writes it held off included.
            if (view && !own.empty() && has_changed_mark(s->caption()) && !view->holds_typed_work()) {
                own.insert(own.end(), met.begin(), met.end());
                show_as_stored({{alive, view, own.front()}}, stored_change{own, {}}, true);
                continue;
            }
            if (met.empty()) continue;
            const stored_change c{met, {}};
            if (!view) {
                // It says nothing of what it shows, so it knows no way of showing what is
                // stored now.
                s->close_settled();
                continue;
            }
            if (view->holds_typed_work()) {
                view->changed_under_typing(c);
                continue;
            }
            show_as_stored({{alive, view, met.front()}}, c, true);
        }
    }
}

std::uint64_t stored_changes_made() { return changes_made; }

bool changed_since(std::uint64_t since, const stored_parts& parts, const void* reader)
{
    for (const made_change& m : made_changes())
        if (m.number > since && (!reader || std::find(m.authors.begin(), m.authors.end(), reader) == m.authors.end()) &&
            parts_meet(m.parts, parts))
            return true;
    return false;
}

void stored_view::changed_under_typing(const stored_change&)
{
    // Said where the user looks, without stopping the user's work on another screen: the
    // screen's caption. Its save then refuses, naming what changed (loaded_record).
    auto* s = dynamic_cast<screen*>(this);
    if (!s) return;
    const std::string caption = s->caption();
    if (!has_changed_mark(caption)) s->set_caption(caption + changed_mark);
}

void reading_for(screen* s, const std::function<void()>& draw)
{
    if (!s) {
        draw();
        return;
    }
    QPointer<screen> alive(s);
    const store::read_log log;
    struct merge {
        const QPointer<screen>& s;
        const store::read_log& log;
        ~merge()
        {
            if (s) add_parts_read(s.data(), log.reads());
        }
    } merged{alive, log};
    draw();
}

struct load_reading::state {
    store::read_log log;
};

load_reading::load_reading() : state_(std::make_unique<state>()) {}

load_reading::~load_reading() = default;

void load_reading::made(screen* s)
{
    if (s && state_) add_parts_read(s, state_->log.reads());
    state_.reset();
}

void forget_parts_read(const screen* s) { parts_read().erase(s); }

stored_parts parts_shown(const stored_view& v)
{
    stored_parts shown = v.shown_parts();
    // Typed work is asked about, and marked as changed, only for what the screen names:
    // a part it merely read on its way (a walk past its own group) is no part of the typing.
    if (shown.empty() || v.holds_typed_work()) return shown;
    const auto* s = dynamic_cast<const screen*>(&v);
    if (!s) return shown;
    const auto read = parts_read().find(s);
    if (read == parts_read().end()) return shown;
    for (const stored_part& p : read->second)
        if (std::none_of(shown.begin(), shown.end(), [&](const stored_part& q) {
                return same_name(q.table, p.table) && q.key.size() <= p.key.size() && q.meets(p);
            }))
            shown.push_back(p);
    return shown;
}

void screen_loading(screen* s) { loading_screen = s; }

void screen_shown(const screen* s)
{
    if (loading_screen == s) loading_screen = nullptr;
}

handler_scope::handler_scope(const QObject* control)
{
    screen* s = control ? screen_of(control) : nullptr;
    handlers_running().push_back(s);
}

handler_scope::~handler_scope()
{
    handlers_running().pop_back();
    if (!handlers_running().empty()) return;
    try {
        follow_stored_writes();
    } catch (...) {
        report_failure();
    }
}

const std::string& change_note() { return current_note; }

bool drop_waits_for_change() { return settling_change; }

bool drop_answered_typing() { return showing_made_change; }

}  // namespace ui
