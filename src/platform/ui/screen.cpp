#include "platform/ui/screen.h"
#include "platform/ui/stacking.h"

#include "platform/ui/parts_read.h"

#include "platform/ui/unsaved_work.h"

#include "platform/ui/failures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

std::vector<screen*>& registry()
{
    static std::vector<screen*> open;
    return open;
}

QPointer<main_frame>& the_main_window()
{
    static QPointer<main_frame> frame;
    return frame;
}

modal_hook& the_modal_hook()
{
    static modal_hook hook;
    return hook;
}

// Activation bookkeeping. A screen's activated() runs when activation moves to it
// from another window of the program; a window that gets the activation back from a
// message box or from another program is not activated again.
QPointer<QWidget> last_window;     // the main window or a top-level screen
QPointer<QWidget> last_activated;  // whichever window or child screen ran last

void unregister(screen* s)
{
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), s), r.end());
    if (last_window == s)
        last_window = nullptr;
    if (last_activated == s)
        last_activated = nullptr;
}

bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void child_activated(screen* s)
{
    if (!s || s->is_closing() || last_activated == s)
        return;
    last_activated = s;
    const handler_scope scope(s);
    attempt([s] { reading_for(s, [s] { s->activated(); }); });
}

}  // namespace

// Runs the activation of a window of the program that has become the active window.
void fire_activation(QWidget* w)
{
    note_activated(w);
    if (last_window == w)
        return;
    last_window = w;
    // A screen of its own comes to the front as it becomes the active window; the main
    // window, which the program itself activates with each child screen, only by a click
    // on it (note_pressed) or as main_window_brought_forward says.
    if (qobject_cast<screen*>(w))
        note_brought_forward(w);
    if (auto* s = qobject_cast<screen*>(w)) {
        if (s->is_closing())
            return;
        last_activated = s;
        const handler_scope scope(s);
        attempt([s] { reading_for(s, [s] { s->activated(); }); });
        return;
    }
    if (auto* m = qobject_cast<main_frame*>(w)) {
        // The child that is active in the work area is activated with the main window,
        // unless it was the last one activated (activation comes back to it).
        const QPointer<QWidget> before = last_activated;
        last_activated = m;
        QPointer<main_frame> alive(m);
        attempt([m] { m->activated(); });
        if (!alive)
            return;
        if (QMdiSubWindow* sub = m->work_area()->activeSubWindow()) {
            auto* s = qobject_cast<ui::screen*>(sub->widget());
            if (s && before == s)
                last_activated = s;
            else
                child_activated(s);
        }
    }
}

int twips_memo::read(int actual_pixels) const
{
    return set && pixels == actual_pixels ? twips : to_twips(actual_pixels);
}

void twips_memo::remember(int value, int actual_pixels)
{
    twips = value;
    pixels = actual_pixels;
    set = true;
}

int to_pixels(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(twips_per_pixel)));
}

int to_twips(int pixels)
{
    return pixels * twips_per_pixel;
}

QString qstr(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string str(const QString& s)
{
    return s.toStdString();
}

std::string indexed(std::string_view name, int index)
{
    return std::string(name) + "(" + std::to_string(index) + ")";
}

namespace {

window_state state_of(const QWidget* w)
{
    const Qt::WindowStates st = w->windowState();
    if (st & Qt::WindowMinimized)
        return window_state::minimised;
    if (st & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return window_state::maximised;
    return window_state::normal;
}

Qt::WindowStates qt_state(window_state s)
{
    switch (s) {
    case window_state::minimised: return Qt::WindowMinimized;
    case window_state::maximised: return Qt::WindowMaximized;
    case window_state::normal: break;
    }
    return Qt::WindowNoState;
}

// Outer size of a frame widget: a window's frame includes its decorations.
QSize outer_size(const QWidget* w)
{
    return w->isWindow() ? w->frameGeometry().size() : w->size();
}

void set_outer_size(QWidget* w, int width_px, int height_px)
{
    const QSize extra = outer_size(w) - w->size();
    w->resize(std::max(0, width_px - extra.width()), std::max(0, height_px - extra.height()));
}

}  // namespace

// ---- Main window ------------------------------------------------------------------

main_frame::main_frame(std::string name)
    : name_(std::move(name)), area_(new QMdiArea(this))
{
    setObjectName(qstr(name_));
    area_->setObjectName("work_area");
    area_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(area_);
    the_main_window() = this;
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (sub)
            child_activated(qobject_cast<ui::screen*>(sub->widget()));
    });
}

main_frame::~main_frame()
{
    if (the_main_window() == this)
        the_main_window() = nullptr;
}

std::string main_frame::caption() const
{
    return str(windowTitle());
}

void main_frame::set_caption(std::string_view caption)
{
    setWindowTitle(qstr(caption));
}

int main_frame::left_twips() const { return left_.read(pos().x()); }
int main_frame::top_twips() const { return top_.read(pos().y()); }
int main_frame::width_twips() const { return width_.read(outer_size(this).width()); }
int main_frame::height_twips() const { return height_.read(outer_size(this).height()); }

void main_frame::move_twips(int left, int top, int width, int height)
{
    move(to_pixels(left), to_pixels(top));
    set_outer_size(this, to_pixels(width), to_pixels(height));
    left_.remember(left, pos().x());
    top_.remember(top, pos().y());
    width_.remember(width, outer_size(this).width());
    height_.remember(height, outer_size(this).height());
}

window_state main_frame::state() const
{
    return state_of(this);
}

void main_frame::set_state(window_state s)
{
    if (state() != s)
        setWindowState(qt_state(s));
}

bool main_frame::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        fire_activation(this);
    const bool moved = e->type() == QEvent::Resize || e->type() == QEvent::Move;
    const bool handled = QMainWindow::event(e);
    if (moved)
        refill_screens();
    return handled;
}

void main_frame::refill_screens()
{
    for (ui::screen* s : open_screens())
        if (s->fills_work_area_ && !s->closing_ && s->isVisible() && s->fills_in_main_window())
            s->fill_work_area();
}

void main_frame::closeEvent(QCloseEvent* e)
{
    // The main window takes its screens with it, once each has settled its typed work.
    if (!close_every_screen()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

main_frame* main_window()
{
    return the_main_window();
}

// ---- Screens ------------------------------------------------------------------------

namespace {

// A top-level screen with an owner stays above it: the window system keeps a window
// above its owner only for owned kinds of window (dialogs), so it is one, with the
// title bar and buttons of an ordinary window.
Qt::WindowFlags screen_flags(QWidget* owner)
{
    if (!owner)
        return Qt::Window;
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

}  // namespace

screen::screen(std::string name, kind k)
    : QWidget(k == kind::top_level ? main_window() : nullptr,
              screen_flags(k == kind::top_level ? main_window() : nullptr)),
      name_(std::move(name)),
      kind_(k),
      client_(new QWidget(this))
{
    setObjectName(qstr(name_));
    client_->setObjectName("client");
    setAttribute(Qt::WA_DeleteOnClose);
    registry().push_back(this);
    screen_loading(this);
}

screen::~screen()
{
    screen_shown(this);
    forget_parts_read(this);
    unregister(this);
}

std::string screen::caption() const
{
    return str(windowTitle());
}

void screen::set_caption(std::string_view caption)
{
    setWindowTitle(qstr(caption));
}

QMdiSubWindow* screen::sub_window() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* screen::frame_widget() const
{
    if (QMdiSubWindow* sub = sub_window())
        return sub;
    return const_cast<screen*>(this);
}

int screen::left_twips() const { return left_.read(frame_widget()->pos().x()); }
int screen::top_twips() const { return top_.read(frame_widget()->pos().y()); }
int screen::width_twips() const { return width_.read(outer_size(frame_widget()).width()); }
int screen::height_twips() const { return height_.read(outer_size(frame_widget()).height()); }

void screen::set_left_twips(int left)
{
    QWidget* f = frame_widget();
    f->move(to_pixels(left), f->pos().y());
    left_.remember(left, f->pos().x());
}

void screen::set_top_twips(int top)
{
    QWidget* f = frame_widget();
    f->move(f->pos().x(), to_pixels(top));
    top_.remember(top, f->pos().y());
}

void screen::set_width_twips(int width)
{
    QWidget* f = frame_widget();
    set_outer_size(f, to_pixels(width), outer_size(f).height());
    width_.remember(width, outer_size(f).width());
}

void screen::set_height_twips(int height)
{
    QWidget* f = frame_widget();
    set_outer_size(f, outer_size(f).width(), to_pixels(height));
    height_.remember(height, outer_size(f).height());
}

void screen::move_twips(int left, int top, int width, int height)
{
    QWidget* f = frame_widget();
    f->move(to_pixels(left), to_pixels(top));
    set_outer_size(f, to_pixels(width), to_pixels(height));
    left_.remember(left, f->pos().x());
    top_.remember(top, f->pos().y());
    width_.remember(width, outer_size(f).width());
    height_.remember(height, outer_size(f).height());
}

int screen::client_width_twips() const { return client_width_.read(client_->width()); }
int screen::client_height_twips() const { return client_height_.read(client_->height()); }

void screen::set_client_size_twips(int width, int height)
{
    const int menu = menu_bar_ ? std::max(menu_bar_->sizeHint().height(), menu_bar_->minimumHeight()) : 0;
    const QSize wanted(to_pixels(width), to_pixels(height) + menu);
    if (QMdiSubWindow* sub = sub_window())
        sub->resize(sub->size() - size() + wanted);
    else
        resize(wanted);
    layout_client();
    client_width_.remember(width, client_->width());
    client_height_.remember(height, client_->height());
}

window_state screen::state() const
{
    const window_state frame = state_of(frame_widget());
    if (fills_work_area_ && frame == window_state::normal)
        return window_state::maximised;
    return frame;
}

void screen::set_state(window_state s)
{
    if (fills_work_area_ || (s == window_state::maximised && fills_in_main_window())) {
        switch (s) {
        case window_state::maximised:
            if (!fills_work_area_) {
                // A screen placed or shown in its normal state is restored to where it is
                // now; one maximised before it was given a place keeps what it knew.
                if (windowState() == Qt::WindowNoState && (isVisible() || testAttribute(Qt::WA_Resized)))
                    normal_geometry_ = QRect(pos(), size());
                fills_work_area_ = true;
            }
            restoring_ = false;
            geometry_tries_ = 0;
            if (windowState() != Qt::WindowNoState)
                setWindowState(Qt::WindowNoState);
            fill_work_area();
            return;
        case window_state::normal:
            fills_work_area_ = false;
            if (windowState() != Qt::WindowNoState)
                setWindowState(Qt::WindowNoState);
            restore_normal_geometry();
            return;
        case window_state::minimised:
            // Shown again, it fills the work area as before.
            setWindowState(Qt::WindowMinimized);
            return;
        }
    }
    // Setting the state a frame already has would restore an older geometry.
    if (state() != s)
        frame_widget()->setWindowState(qt_state(s));
}

bool screen::fills_in_main_window() const
{
    const main_frame* frame = main_window();
    return !is_child() && frame && frame->isVisible() && !(frame->windowState() & Qt::WindowMinimized);
}

namespace {

// The main window's work area on the desktop.
QRect work_area_on_desktop(const main_frame& frame)
{
    const QWidget* area = frame.work_area();
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

// The strip of the main window above its work area, its menus, on the desktop; empty
// when the main window shows none.
QRect main_menus_on_desktop(const main_frame& frame)
{
    const QRect work = work_area_on_desktop(frame);
    const QRect outer = frame.frameGeometry();
    const QWidget* bar = frame.menuWidget();
    const int top = bar && bar->isVisible() ? bar->mapToGlobal(QPoint(0, 0)).y() : work.top();
    if (top >= work.top())
        return {};
    return QRect(QPoint(outer.left(), top), QPoint(outer.right(), work.top() - 1));
}

// `frame` (an outer frame's top left and a size) moved down below `menus` when it lies
// over them.
QRect below(const QRect& menus, QRect frame)
{
    if (menus.isEmpty() || !frame.intersects(menus))
        return frame;
    frame.moveTop(menus.bottom() + 1);
    return frame;
}

}  // namespace

namespace {

// More than the edges and title bar of any window system's frame, in pixels.
constexpr int frame_allowance = 96;

}  // namespace

bool screen::shown_by_window_system() const
{
    // A platform without a window system (the tests' offscreen one) draws no frame: there
    // is nothing to be told.
    static const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    if (!framed)
        return true;
    const QWindow* w = windowHandle();
    return w && w->isExposed();
}

void screen::fill_work_area()
{
    const main_frame* frame = main_window();
    if (!frame)
        return;
    const QRect work = work_area_on_desktop(*frame);
    // The frame's edges and title bar are inside the area too. Until the window system has
    // shown the window it has not told them: the window is then made smaller than the area
    // by more than any frame, so that the window system has no reason to push it over the
    // menus to keep it on the desktop, and it is sized again once shown (keep_geometry).
    QSize edges = frameGeometry().size() - size();
    if (!shown_by_window_system())
        edges = edges.expandedTo(QSize(frame_allowance, frame_allowance));
    const QSize inside(std::max(0, work.width() - edges.width()), std::max(0, work.height() - edges.height()));
    if (size() != inside)
        resize(inside);
    // The position of the outer frame: the window system puts the frame's top left there,
    // whatever it adds around the window.
    if (pos() != work.topLeft() || !testAttribute(Qt::WA_Moved))
        move(work.topLeft());
}

bool screen::keep_below_main_menus()
{
    if (is_child() || fills_work_area_ || closing_ || !isWindow() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return false;
    const main_frame* frame = main_window();
    if (!frame || !fills_in_main_window())
        return false;
    // The frame as the window system shows it: its top left is the widget's position.
    const QRect outer(pos(), frameGeometry().size());
    const QRect placed = below(main_menus_on_desktop(*frame), outer);
    if (placed == outer)
        return false;
    move(placed.topLeft());
    return true;
}

QRect screen::normal_frame() const
{
    if (normal_geometry_.isValid()) {
        if (const main_frame* frame = main_window(); frame && fills_in_main_window())
            return below(main_menus_on_desktop(*frame), normal_geometry_);
        return normal_geometry_;
    }
    QRect room;
    if (const main_frame* frame = main_window())
        room = work_area_on_desktop(*frame);
    else if (QScreen* desk = QGuiApplication::primaryScreen())
        room = desk->availableGeometry();
    // The frame three quarters of the room; the window inside it.
    const QSize outer(room.width() * 3 / 4, room.height() * 3 / 4);
    const QSize edges = frameGeometry().size() - size();
    return QRect(room.topLeft() + QPoint((room.width() - outer.width()) / 2, (room.height() - outer.height()) / 2),
                 outer - edges);
}

void screen::restore_normal_geometry()
{
    const QRect normal = normal_frame();
    normal_geometry_ = normal;
    restoring_ = true;
    geometry_tries_ = 0;
    if (size() != normal.size())
        resize(normal.size());
    move(normal.topLeft());
}

void screen::remember_normal_geometry()
{
    if (fills_work_area_ || restoring_ || closing_ || !isWindow() || !isVisible() ||
        windowState() != Qt::WindowNoState)
        return;
    // The window system's own maximising shows the whole desktop before its state says so.
    if (const QScreen* desk = QWidget::screen(); desk && frameGeometry().size() == desk->availableGeometry().size())
        return;
    normal_geometry_ = QRect(pos(), size());
}

void screen::keep_geometry()
{
    if (closing_ || geometry_check_queued_ || !isWindow())
        return;
    geometry_check_queued_ = true;
    // Once the report has been handled whole (a move and a resize of one change together).
    QTimer::singleShot(0, this, [this] {
        geometry_check_queued_ = false;
        if (closing_ || !isVisible() || (windowState() & Qt::WindowMinimized))
            return;
        if (fills_work_area_) {
            const main_frame* frame = main_window();
            if (!frame || !fills_in_main_window() || (windowState() & Qt::WindowMaximized))
                return;  // the title bar's maximising is turned into filling by changeEvent
            if (!shown_by_window_system())
                return;  // its frame is not known yet: its showing reports again
            if (frameGeometry() == work_area_on_desktop(*frame)) {
                geometry_tries_ = 0;
                return;
            }
            if (++geometry_tries_ <= 8)
                fill_work_area();
            return;
        }
        if (!restoring_) {
            // Moved off the menus, it reports again from where it then stands.
            if (!keep_below_main_menus())
                remember_normal_geometry();
            return;
        }
        // Restored: back to the normal geometry when the window system's own restore put
        // the frame elsewhere; once it is there, a move is the director's.
        if (windowState() != Qt::WindowNoState)
            return;
        if (QRect(pos(), size()) == normal_geometry_ || ++geometry_tries_ > 8) {
            restoring_ = false;
            geometry_tries_ = 0;
            return;
        }
        if (size() != normal_geometry_.size())
            resize(normal_geometry_.size());
        move(normal_geometry_.topLeft());
    });
}

void screen::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    geometry_tries_ = 0;
    keep_geometry();
}

void screen::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Only the window system's reports count (its title bar's button): the program's own
    // changes of state go through set_state.
    if (e->type() != QEvent::WindowStateChange || !e->spontaneous() || !isWindow() ||
        !(windowState() & Qt::WindowMaximized) || !fills_in_main_window() || closing_)
        return;
    // Maximised by its title bar: it fills the work area instead of the desktop, and the
    // same button pressed again (the frame then reads as not maximised) restores it.
    const bool restore = fills_work_area_;
    if (!restore) {
        // Normal until this report: where it stands is its normal geometry, unless the
        // window system has already laid it over the whole desktop, when the one it was
        // last seen in stays.
        const QScreen* desk = QWidget::screen();
        if (!desk || frameGeometry().size() != desk->availableGeometry().size())
            normal_geometry_ = QRect(pos(), size());
    }
    fills_work_area_ = true;
    if (restore) {
        set_state(window_state::normal);
        return;
    }
    restoring_ = false;
    geometry_tries_ = 0;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    fill_work_area();
}

QMenuBar* screen::menu_bar()
{
    if (!menu_bar_) {
        menu_bar_ = new QMenuBar(this);
        menu_bar_->setObjectName("menu_bar");
        menu_bar_->setNativeMenuBar(false);
        // The bar is as high as it will be with its items from the start, and a client
        // size set before it came keeps its room below it.
        QAction* probe = menu_bar_->addAction(QStringLiteral("M"));
        menu_bar_->setFixedHeight(menu_bar_->sizeHint().height());
        menu_bar_->removeAction(probe);
        delete probe;
        menu_bar_->show();
        layout_client();
        if (client_width_.set && client_height_.set)
            set_client_size_twips(client_width_.twips, client_height_.twips);
    }
    return menu_bar_;
}

void screen::layout_client()
{
    const int menu = menu_bar_ ? std::max(menu_bar_->sizeHint().height(), menu_bar_->minimumHeight()) : 0;
    if (menu_bar_)
        menu_bar_->setGeometry(0, 0, width(), menu);
    client_->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

void screen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layout_client();
    keep_geometry();
}

void screen::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    keep_geometry();
}

void screen::place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height));
}

bool screen::has_control(std::string_view name) const
{
    return findChild<QWidget*>(qstr(name)) != nullptr;
}

void screen::show_modeless()
{
    screen_shown(this);
    if (closing_)
        return;
    main_frame* frame = main_window();
    if (is_child() && frame) {
        QMdiSubWindow* sub = sub_window();
        if (!sub) {
            // Position, size and state set before the first showing carry over to the
            // frame it gets inside the work area.
            const QRect wanted(pos(), size());
            const Qt::WindowStates st = windowState();
            sub = frame->work_area()->addSubWindow(this);
            sub->setGeometry(wanted);
            if (st & (Qt::WindowMaximized | Qt::WindowMinimized))
                sub->setWindowState(st);
        }
        sub->show();
        show();
        frame->work_area()->setActiveSubWindow(sub);
        sub->raise();
        // Showing a child brings the main window forward with it; the screens of their own
        // that stood above the main window stay where they were, above it (ordinary windows
        // now, which a click on the main window puts behind it), as far as they leave half
        // of the child in sight (main_window_brought_forward). The activations run before
        // the showing returns.
        const std::vector<QPointer<screen>> above = screens_above_main_window();
        settle_stacking();
        frame->raise();
        frame->activateWindow();
        main_window_brought_forward(above, this);
        fire_activation(frame);
        child_activated(this);
        return;
    }
    settle_stacking();
    keep_below_main_menus();
    note_brought_back(this);
    show();
    raise();
    activateWindow();
    // The activation runs before the showing returns, whether or not the window
    // system reports the change (a headless platform may not).
    fire_activation(this);
}

void screen::show_modal()
{
    screen_shown(this);
    if (is_child())
        throw std::logic_error("screen " + name_ + " is a child window and cannot be shown modally");
    if (closing_)
        return;
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    in_modal_ = true;
    settle_stacking();
    keep_below_main_menus();
    QPointer<screen> self(this);
    QEventLoop wait;
    connect(this, &screen::modal_ended, &wait, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &wait, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    fire_activation(this);
    if (the_modal_hook()) {
        QTimer::singleShot(0, this, [this] {
            if (the_modal_hook() && in_modal_ && !closing_)
                the_modal_hook()(*this);
        });
    }
    if (in_modal_ && isVisible())
        wait.exec();
    if (self) {
        in_modal_ = false;
        if (!closing_)
            setWindowModality(Qt::NonModal);
    }
}

bool screen::is_modal() const
{
    return in_modal_;
}

void screen::bring_forward()
{
    show_modeless();
}

void screen::close_screen()
{
    if (QMdiSubWindow* sub = sub_window())
        sub->close();
    else
        close();
}

void screen::close_settled()
{
    closing_ = true;  // settled: nothing is asked again
    close_screen();
}

bool screen::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        if (isWindow())
            fire_activation(this);
        keep_geometry();
        break;
    case QEvent::Paint:
        // Painted once the window system shows it, its frame's edges then known.
        if (isWindow() && (fills_work_area_ || restoring_))
            keep_geometry();
        break;
    case QEvent::Hide:
        if (in_modal_ && isWindow()) {
            in_modal_ = false;
            emit modal_ended();
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void screen::closeEvent(QCloseEvent* e)
{
    if (!closing_ && !query_close()) {
        e->ignore();
        return;
    }
    closing_ = true;
    unregister(this);
    e->accept();
    emit closed();
    if (in_modal_) {
        in_modal_ = false;
        emit modal_ended();
    }
    // A child screen closed by itself takes its frame in the work area with it.
    if (QMdiSubWindow* sub = sub_window())
        QMetaObject::invokeMethod(sub, "close", Qt::QueuedConnection);
    if (is_child())
        settle_stacking_soon();
}

void screen::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier &&
        default_button_ && default_button_->isVisible() && default_button_->isEnabled()) {
        default_button_->click();
        return;
    }
    if (e->key() == Qt::Key_Escape && cancel_button_ && cancel_button_->isVisible() &&
        cancel_button_->isEnabled()) {
        cancel_button_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- Registry ------------------------------------------------------------------------

screen* find_screen(std::string_view name)
{
    for (screen* s : registry())
        if (same_name(s->name(), name))
            return s;
    return nullptr;
}

screen* last_activated_screen()
{
    return qobject_cast<screen*>(last_activated.data());
}

std::vector<screen*> open_screens()
{
    return registry();
}

void close_all_screens()
{
    std::vector<QPointer<QWidget>> closing;
    for (screen* s : open_screens()) {
        closing.emplace_back(s);
        if (QMdiSubWindow* sub = s->sub_window())
            closing.emplace_back(sub);
        s->closing_ = true;  // no question is asked
        s->close_screen();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto& w : closing)
        if (w && !w->parent())
            delete w.data();
    for (auto& w : closing)
        if (w)
            delete w.data();
    registry().clear();
    last_window = nullptr;
    last_activated = nullptr;
}

bool close_every_screen()
{
    std::vector<QPointer<screen>> open;
    for (screen* s : open_screens())
        open.emplace_back(s);
    {
        const leaving_program leaving;
        for (const QPointer<screen>& s : open)
            if (s && !s->closing_ && !s->query_close())
                return false;
    }
    for (const QPointer<screen>& s : open) {
        if (!s)
            continue;
        s->closing_ = true;  // settled above: nothing is asked again
        s->close_screen();
    }
    return true;
}

void activate(QWidget* window)
{
    if (!window)
        return;
    auto* s = qobject_cast<screen*>(window);
    if (s && s->sub_window()) {
        if (main_frame* frame = main_window()) {
            if (last_activated == s)
                last_activated = nullptr;
            frame->work_area()->setActiveSubWindow(s->sub_window());
            child_activated(s);
            QApplication::processEvents();
            frame->activateWindow();
            QApplication::processEvents();
            fire_activation(frame);
        }
        return;
    }
    // The user comes to this window from another one: its activation runs even when
    // it was the active window already.
    if (last_window == window)
        last_window = nullptr;
    // A window just shown is made known to the window system first.
    QApplication::processEvents();
    window->activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    // The window system may not report the change (a headless platform); the
    // activation runs all the same, once.
    fire_activation(window);
}

void step_aside_for(screen& s, screen* child)
{
    if (!child || child == &s || !child->is_child() || s.is_child() || child->is_closing())
        return;
    const QPointer<screen> self(&s);
    QObject::connect(child, &screen::closed, &s, [self] {
        if (self && !self->is_closing() && !self->isVisible())
            self->bring_forward();
    });
    s.hide();
}

void center_form(screen& s)
{
    if (s.state() != window_state::normal)
        return;
    int width = 0;
    if (main_frame* frame = main_window())
        width = frame->width_twips();
    else if (QScreen* desk = QGuiApplication::primaryScreen())
        width = to_twips(desk->availableGeometry().width());
    s.set_left_twips((width - s.width_twips()) / 2);
    s.set_top_twips(10);
}

void set_modal_hook(modal_hook hook)
{
    the_modal_hook() = std::move(hook);
}

QFont screen_font(std::string_view name, double points, bool bold)
{
    const QString n = qstr(name).toLower();
    QFont f;
    if (n == "ms sans serif" || n == "arial" || n == "liberation sans") {
        f.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
        f.setStyleHint(QFont::SansSerif);
    } else if (n == "courier new" || n == "liberation mono") {
        f.setFamilies({"Liberation Mono", "Courier New"});
        f.setStyleHint(QFont::Monospace);
    } else if (n == "times new roman" || n == "liberation serif") {
        f.setFamilies({"Liberation Serif", "Times New Roman"});
        f.setStyleHint(QFont::Serif);
    } else {
        f.setFamily(qstr(name));
    }
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace ui
