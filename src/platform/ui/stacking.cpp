// Which window each screen of its own is kept above.
//
// The window system keeps a window above the one it is owned by (a dialog kind of
// window with a transient parent); an ordinary window comes to the front when it is
// clicked. The rule, for every open screen of its own:
//   - opened from another screen (keep_above): owned by that screen while it is open, by
//     the main window when the opener is a child screen inside it;
//   - otherwise, while the main window holds no child screen: owned by the main window, so
//     a click on the main window's menus does not hide it;
//   - otherwise an ordinary window: the child screen the user opens or clicks comes to the
//     front with the main window, and a click on the screen brings it back.
// A modal screen not opened from another is owned by the modal window waiting, else by the
// highest screen standing in front of the main window, else by the main window: the window
// system brings the window it is owned by forward with it, and a main window brought
// forward would stand over every screen of its own. The rule runs each time a screen is
// shown, a child screen closes, and an opener closes.
//
// Which screens stand in front of the main window is followed from what brought each
// forward (note_brought_forward, note_pressed). The main window comes forward without a
// click on it with a child screen opened, a use of its menus and a modal window (a screen,
// a message box) kept above it (main_window_brought_forward): the screens that stood in
// front of it are put back there as far as they leave half of the child in sight
// (kept_in_front_of) when a child screen was opened, all of them otherwise; while a modal
// window waits they are put back below it. The screen of its own that had the keys before
// the main window came forward with a use of its menus or a modal window takes them back
// once it is put back, unless another window took them meanwhile.
#include "platform/ui/screen.h"
#include "platform/ui/stacking.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

// (screen, the screen it was opened from), as keep_above recorded them.
std::vector<std::pair<QPointer<screen>, QPointer<screen>>>& openers()
{
    static std::vector<std::pair<QPointer<screen>, QPointer<screen>>> pairs;
    return pairs;
}

screen* opener_of(const screen& s)
{
    auto& pairs = openers();
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(),
                               [](const auto& p) { return !p.first || !p.second || p.second->is_closing(); }),
                pairs.end());
    for (const auto& p : pairs)
        if (p.first == &s)
            return p.second;
    return nullptr;
}

bool main_window_holds_a_child()
{
    for (screen* s : open_screens())
        if (s->is_child() && !s->is_closing() && s->sub_window())
            return true;
    return false;
}

// The window `s` is to be kept above, nullptr for none.
QWidget* owner_of(const screen& s, bool child_open)
{
    main_frame* frame = main_window();
    if (screen* from = opener_of(s))
        return from->is_child() ? static_cast<QWidget*>(frame) : from;
    if (!frame)
        return nullptr;
    if (s.is_modal()) {
        // Opened while another modal window waits: kept above that one.
        if (QWidget* waiting = QApplication::activeModalWidget(); waiting && waiting != &s)
            return waiting;
        // Kept above the highest screen standing in front of the main window: the window
        // system brings the window a modal window is kept above forward with it, and the
        // main window would come forward over every screen of its own.
        const std::vector<QPointer<screen>> above = screens_above_main_window();
        for (auto it = above.rbegin(); it != above.rend(); ++it)
            if (*it && *it != &s && !(*it)->isModal())
                return *it;
        return frame;
    }
    if (!child_open)
        return frame;
    return nullptr;
}

Qt::WindowFlags flags_for(bool owned)
{
    if (!owned)
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowCloseButtonHint;
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
           Qt::WindowCloseButtonHint;
}

// Gives `s` its owner. The window system reads the kind of a window and its owner when
// the window is mapped: a screen that is showing is shown again, where it stood.
void set_owner(screen& s, QWidget* owner)
{
    s.winId();
    if (owner)
        owner->winId();
    QWindow* above = owner ? owner->windowHandle() : nullptr;
    const Qt::WindowType kind = owner ? Qt::Dialog : Qt::Window;
    if (s.windowType() == kind && s.windowHandle() && s.windowHandle()->transientParent() == above)
        return;
    if (s.is_modal() && s.isVisible())
        return;  // hiding it would end its wait
    const bool showing = s.isVisible();
    const QPoint at = s.pos();
    if (showing)
        s.hide();
    if (s.windowType() != kind)
        s.setWindowFlags(flags_for(owner != nullptr));
    s.winId();
    if (QWindow* w = s.windowHandle()) {
        w->setTransientParent(above);
        // Shown again with its frame where it stood: the window system may not have told
        // a window of another kind the size of its frame yet.
        if (showing)
            w->setFramePosition(at);
    }
    if (showing)
        s.show();
}

// The program's windows of their own (the main window and the screens of their own), from
// the one brought forward least recently to the one brought forward last. The window system
// raises the window it activates, so this is the order they stand in, the front last.
std::vector<QPointer<QWidget>>& front_order()
{
    static std::vector<QPointer<QWidget>> order;
    return order;
}

// The screens a child screen opened with the main window left behind it (they would have
// hidden it), until one is brought forward again.
std::vector<QPointer<screen>>& left_behind()
{
    static std::vector<QPointer<screen>> behind;
    std::erase_if(behind, [](const QPointer<screen>& s) { return !s; });
    return behind;
}

bool is_left_behind(const screen* s)
{
    const auto& behind = left_behind();
    return std::find(behind.begin(), behind.end(), s) != behind.end();
}

// Open, shown and not minimised: a screen that stands somewhere on the desktop.
bool stands(const screen* s)
{
    return s && !s->is_child() && !s->is_closing() && s->isVisible() && !s->isMinimized();
}

// The screens to put back in front of the main window once it has come forward, lowest
// first (main_window_brought_forward), and the child screen opened with it.
struct put_back {
    bool waiting = false;
    bool scheduled = false;
    std::vector<QPointer<screen>> above;
    QPointer<screen> opened;
    // The screen of its own that had the keys when the main window came forward, and
    // whether it is to get them back still (put back, no key or button pressed since).
    QPointer<screen> keys;
    bool keys_pending = false;
};

// Which window of the program had the keys, as the activations came: the one active now,
// the one before it, and whether a key or a mouse button was pressed since the last.
struct keys_record {
    QPointer<QWidget> now, before;
    bool input_since = true;
};

keys_record& keys_seen()
{
    static keys_record k;
    return k;
}

// The modal windows shown and not yet hidden, in the order they were shown.
std::vector<QPointer<QWidget>>& modal_windows()
{
    static std::vector<QPointer<QWidget>> shown;
    std::erase_if(shown, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    return shown;
}

// The screen of its own that has the keys as the main window comes forward: the active
// one, or the one active before the main window when the main window took the keys with
// this very use of it (nothing pressed since).
screen* keys_holder()
{
    const keys_record& k = keys_seen();
    QWidget* had = k.now;
    if (had && had == main_window() && !k.input_since)
        had = k.before;
    auto* s = qobject_cast<screen*>(had);
    return s && !s->is_child() && !s->is_closing() && !s->isModal() ? s : nullptr;
}


put_back& to_put_back()
{
    static put_back p;
    return p;
}

void put_back_in_front();

// The screen that had the keys takes them back (put back in front of the main window, with
// nothing pressed since): the window system may give them to the main window once more as
// a modal window or a menu goes, so it is asked again then, once.
void give_keys_back()
{
    put_back& p = to_put_back();
    if (!p.keys_pending)
        return;
    screen* s = p.keys;
    if (!stands(s) || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        p.keys_pending = false;
        return;
    }
    if (QApplication::activeWindow() == s)
        return;
    s->activateWindow();
}

void put_back_soon()
{
    put_back& p = to_put_back();
    if (p.scheduled)
        return;
    p.scheduled = true;
    QTimer::singleShot(0, [] {
        to_put_back().scheduled = false;
        put_back_in_front();
    });
}

// Where the child screen the main window shows stands on the desktop; empty for none.
QRect child_in_sight(screen* opened)
{
    screen* child = opened && opened->isVisible() && !opened->is_closing() ? opened : nullptr;
    if (!child)
        if (main_frame* frame = main_window())
            if (QMdiSubWindow* sub = frame->work_area()->activeSubWindow())
                child = qobject_cast<screen*>(sub->widget());
    if (!child || !child->isVisible() || child->is_closing())
        return {};
    return QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
}

void put_back_in_front()
{
    put_back& p = to_put_back();
    if (!p.waiting)
        return;
    // While a modal window waits, the screens are put back below it: they stand where they
    // stood, and the modal windows stay above them, the one waiting last. They are put back
    // once more when it is gone (note_window_shown).
    const bool modal_waits = QApplication::activeModalWidget() != nullptr;
    // Those that stood in front then and stand there now, lowest first: a screen opened
    // meanwhile (by the menu item clicked) stays the highest.
    std::vector<QPointer<screen>> above = modal_waits ? p.above : std::exchange(p.above, {});
    const std::vector<QPointer<screen>> now = screens_above_main_window();
    std::erase_if(above, [&now](const QPointer<screen>& s) { return std::find(now.begin(), now.end(), s) != now.end(); });
    above.insert(above.end(), now.begin(), now.end());
    const QPointer<screen> opened = modal_waits ? p.opened : std::exchange(p.opened, nullptr);
    std::vector<screen*> standing;
    std::vector<QRect> frames;
    for (const QPointer<screen>& s : above)
        if (stands(s) && !s->isModal()) {
            standing.push_back(s);
            frames.push_back(s->frameGeometry());
        }
    // Only a child screen opened with the main window sends behind it those that would hide
    // it; a use of its menus or a modal window leaves every screen where it stood.
    const std::vector<bool> kept =
        opened ? kept_in_front_of(child_in_sight(opened), frames) : std::vector<bool>(standing.size(), true);
    bool keys_put_back = false;
    for (std::size_t i = 0; i < standing.size(); ++i) {
        if (!kept[i]) {
            // Left behind the child, it stands behind the main window from now on.
            left_behind().emplace_back(standing[i]);
            continue;
        }
        standing[i]->raise();
        note_brought_forward(standing[i]);
        keys_put_back = keys_put_back || standing[i] == p.keys;
    }
    if (modal_waits) {
        QWidget* waiting = QApplication::activeModalWidget();
        for (const QPointer<QWidget>& w : modal_windows())
            if (w != waiting)
                w->raise();
        waiting->raise();
        return;
    }
    p.waiting = false;
    // The keys go back to the screen that had them, unless a child screen was opened or
    // another window has taken them meanwhile.
    QWidget* active = QApplication::activeWindow();
    p.keys_pending = keys_put_back && !opened && (!active || active == main_window() || active == p.keys);
    give_keys_back();
}

}  // namespace

void main_window_brought_forward(const std::vector<QPointer<screen>>& above, screen* opened)
{
    main_frame* frame = main_window();
    if (!frame)
        return;
    put_back& p = to_put_back();
    // Which screen had the keys: the one noted before stays noted (a menu opened and closed
    // is two comings forward) until the main window is clicked or another screen comes
    // forward; a child screen opened takes them.
    if (opened)
        p.keys = nullptr;
    else if (screen* had = keys_holder())
        p.keys = had;
    p.keys_pending = false;
    // What stood in front before the first of several comings forward is put back, with
    // what was brought forward between them.
    for (const QPointer<screen>& s : above)
        if (s && std::find(p.above.begin(), p.above.end(), s) == p.above.end())
            p.above.push_back(s);
    if (opened)
        p.opened = opened;
    p.waiting = true;
    put_back_soon();
}

void note_pressed(QWidget* w)
{
    if (!w)
        return;
    main_frame* frame = main_window();
    QWidget* menus = frame ? frame->menuWidget() : nullptr;
    if (menus && (w == menus || menus->isAncestorOf(w))) {
        // A use of its menus: the window system brings the main window forward with the
        // click, but the screens in front of it stay there.
        main_window_brought_forward(screens_above_main_window());
        return;
    }
    if (frame && w->window() == frame) {
        // Clicked: the main window stands in front of them, and has the keys.
        put_back& p = to_put_back();
        p.waiting = false;
        p.above.clear();
        p.opened = nullptr;
        p.keys = nullptr;
        p.keys_pending = false;
    }
    note_brought_back(w->window());
    note_brought_forward(w->window());
}

void note_window_shown(QWidget* w, bool shown)
{
    main_frame* frame = main_window();
    if (!frame || !w || w == frame || !w->isWindow())
        return;
    if (w->isModal()) {
        auto& modals = modal_windows();
        std::erase_if(modals, [w](const QPointer<QWidget>& m) { return m == w; });
        if (!shown) {
            put_back_soon();
            return;
        }
        modals.emplace_back(w);
        // The window system brings the window a modal window is kept above forward with it.
        const QWindow* handle = w->windowHandle();
        if (handle && frame->windowHandle() && handle->transientParent() == frame->windowHandle())
            main_window_brought_forward(screens_above_main_window());
        return;
    }
    // A menu of the main window closed, an item chosen or none: the window system may
    // bring the main window forward again as it takes the keys back.
    if (!shown && w->windowType() == Qt::Popup)
        for (QWidget* menus = frame->menuWidget(), *p = w->parentWidget(); menus && p; p = p->parentWidget())
            if (p == menus) {
                main_window_brought_forward(screens_above_main_window());
                return;
            }
}

void note_brought_forward(QWidget* w)
{
    if (!w || !w->isWindow() || !(qobject_cast<screen*>(w) || qobject_cast<main_frame*>(w)))
        return;
    auto& order = front_order();
    std::erase_if(order, [w](const QPointer<QWidget>& p) { return !p || p == w; });
    order.emplace_back(w);
}

void note_activated(QWidget* w)
{
    // A modal window takes the keys once the window system has shown it, bringing forward
    // the main window it is kept above: the screens are put back below it again.
    if (w && w->isModal() && to_put_back().waiting)
        put_back_soon();
    keys_record& k = keys_seen();
    if (w != k.now) {
        k.before = k.now;
        k.now = w;
        k.input_since = false;
    }
    put_back& p = to_put_back();
    if (!w || w == p.keys) {
        p.keys_pending = false;
        return;
    }
    // Another screen of its own came forward (the menu item chosen opened it): it has the keys.
    if (auto* s = qobject_cast<screen*>(w); s && !s->is_child() && !s->isModal()) {
        p.keys = nullptr;
        p.keys_pending = false;
        return;
    }
    // The window system gave the keys to the main window after they were given back.
    if (w == main_window() && p.keys_pending)
        QTimer::singleShot(0, [] { give_keys_back(); });
}

void note_brought_back(const QWidget* w)
{
    std::erase_if(left_behind(), [w](const QPointer<screen>& s) { return s == w; });
}

void note_input()
{
    keys_seen().input_since = true;
    to_put_back().keys_pending = false;
}

std::vector<QPointer<screen>> screens_above_main_window()
{
    std::vector<QPointer<screen>> above;
    main_frame* frame = main_window();
    if (!frame)
        return above;
    const auto owned_by_frame = [frame](const screen* s) {
        return s->windowHandle() && frame->windowHandle() && s->windowHandle()->transientParent() == frame->windowHandle();
    };
    const auto& order = front_order();
    const auto known = [&order](const screen* s) {
        return std::any_of(order.begin(), order.end(), [s](const QPointer<QWidget>& p) { return p == s; });
    };
    // Kept above it by the window system and never brought forward: lowest.
    for (screen* s : open_screens())
        if (stands(s) && owned_by_frame(s) && !known(s) && !is_left_behind(s))
            above.emplace_back(s);
    // A main window never clicked stands below every screen brought forward.
    bool after_frame = std::none_of(order.begin(), order.end(), [frame](const QPointer<QWidget>& p) { return p == frame; });
    for (const QPointer<QWidget>& p : order) {
        if (p == frame) {
            after_frame = true;
            continue;
        }
        auto* s = qobject_cast<screen*>(p.data());
        if (stands(s) && (after_frame || owned_by_frame(s)) && !is_left_behind(s))
            above.emplace_back(s);
    }
    return above;
}

std::vector<bool> kept_in_front_of(const QRect& opened, const std::vector<QRect>& above)
{
    std::vector<bool> kept(above.size(), true);
    if (opened.isEmpty())
        return kept;
    const auto area = [](const QRegion& r) {
        long long a = 0;
        for (const QRect& part : r)
            a += static_cast<long long>(part.width()) * part.height();
        return a;
    };
    const long long half = static_cast<long long>(opened.width()) * opened.height() / 2;
    // From the highest down: each stays while what stays leaves half of the opened screen
    // or more in sight.
    QRegion covered;
    for (std::size_t i = above.size(); i-- > 0;) {
        const QRegion with = covered.united(QRegion(above[i]).intersected(opened));
        if (area(with) > half) {
            kept[i] = false;
            continue;
        }
        covered = with;
    }
    return kept;
}

void settle_stacking_soon()
{
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        settle_stacking();
    });
}

void settle_stacking()
{
    const bool child_open = main_window_holds_a_child();
    for (screen* s : open_screens())
        if (!s->is_child() && !s->is_closing())
            set_owner(*s, owner_of(*s, child_open));
}

void keep_above(screen& s, const QWidget* opener)
{
    auto* from = opener ? qobject_cast<screen*>(opener->window()) : nullptr;
    if (!from || from == &s || s.is_closing() || from->is_closing())
        return;
    if (s.is_child()) {
        step_aside_for(*from, &s);
        return;
    }
    if (opener_of(s) != from) {
        auto& pairs = openers();
        pairs.erase(std::remove_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == &s; }),
                    pairs.end());
        pairs.emplace_back(&s, from);
        // When the opener closes, `s` goes back to the rule for a screen opened by the user.
        QObject::connect(from, &screen::closed, &s, [] { settle_stacking_soon(); });
    }
    settle_stacking();
    s.raise();
    s.activateWindow();
}

}  // namespace ui
