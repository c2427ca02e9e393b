#pragma once
// Screens: the main window, the screens opened from it, and the registry through
// which one screen reaches another.
//
// Geometry is in twips, 15 to a pixel. Left, top, width and height are those of the
// screen's outer frame; a child screen's position is inside the main window's work
// area, a top-level screen's on the desktop. Every screen exists at most once: it is
// loaded (constructed) on first use, shown modally or not, brought forward when shown
// again, and destroyed when closed, so the next opening loads it afresh.
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QPushButton;

namespace ui {

constexpr int twips_per_pixel = 15;
int to_pixels(int twips);
int to_twips(int pixels);

// UTF-8 text to and from Qt's strings.
QString qstr(std::string_view s);
std::string str(const QString& s);

// The name of element `index` of a control array: indexed("Combo1", 0) is "Combo1(0)".
std::string indexed(std::string_view name, int index);

enum class window_state { normal, minimised, maximised };

// A twips value as last set, kept while the pixel value it became is unchanged, so
// that a position set in twips reads back exactly (10 twips is not a whole pixel).
struct twips_memo {
    int twips = 0;
    int pixels = -1;
    bool set = false;
    int read(int actual_pixels) const;
    void remember(int value, int actual_pixels);
};

// The main window: a multiple-document frame whose work area holds the child screens.
// Top-level screens opened while it exists are owned by it (they close with it); which
// window each stays above is the rule of settle_stacking.
class main_frame : public QMainWindow {
    Q_OBJECT
public:
    explicit main_frame(std::string name = "MDIForm1");
    ~main_frame() override;

    const std::string& name() const { return name_; }
    QMdiArea* work_area() const { return area_; }

    std::string caption() const;
    void set_caption(std::string_view caption);

    int left_twips() const;
    int top_twips() const;
    int width_twips() const;
    int height_twips() const;
    void move_twips(int left, int top, int width, int height);
    window_state state() const;
    void set_state(window_state s);

    // Runs each time the main window becomes the active window of the program
    // (not when it comes back from a message box or from another program).
    virtual void activated() {}

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The screens maximised over the work area follow it.
    void refill_screens();

    std::string name_;
    QMdiArea* area_;
    twips_memo left_, top_, width_, height_;
};

// The main window, or nullptr when none exists.
main_frame* main_window();

class screen : public QWidget {
    Q_OBJECT
public:
    enum class kind { top_level, child };

    // `name` is the screen's name in the registry ("master", "rrgroups").
    explicit screen(std::string name, kind k = kind::top_level);
    ~screen() override;

    const std::string& name() const { return name_; }
    bool is_child() const { return kind_ == kind::child; }

    std::string caption() const;
    void set_caption(std::string_view caption);

    // Outer frame, in twips.
    int left_twips() const;
    int top_twips() const;
    int width_twips() const;
    int height_twips() const;
    void set_left_twips(int left);
    void set_top_twips(int top);
    void set_width_twips(int width);
    void set_height_twips(int height);
    void move_twips(int left, int top, int width, int height);
    // The area inside the frame (below the menu bar), where controls are placed.
    int client_width_twips() const;
    int client_height_twips() const;
    void set_client_size_twips(int width, int height);

    // A screen of its own maximised while the main window shows fills the main window's
    // work area, below its menus, as a child screen maximised does: the menus stay within
    // reach. Maximised by its title bar, it does the same; without a main window it fills
    // the desktop.
    window_state state() const;
    void set_state(window_state s);

    // The widget controls are placed on: the screen below its menu bar.
    QWidget* client() const { return client_; }
    // The screen's menu bar (made on first use); it takes room above the client.
    QMenuBar* menu_bar();

    // Makes a control of type W named `name` on the client area (or inside
    // `container`, a frame) at left, top, width, height in twips. It is visible: it
    // shows whenever the screen does, until it is hidden.
    template <class W>
    W* add(std::string_view name, int left, int top, int width, int height)
    {
        return add_in<W>(client_, name, left, top, width, height);
    }
    template <class W>
    W* add_in(QWidget* container, std::string_view name, int left, int top, int width,
              int height)
    {
        auto* w = new W(container);
        w->setObjectName(qstr(name));
        place(w, left, top, width, height);
        w->show();  // shown with its screen (also when added to a screen already showing)
        return w;
    }
    // Places a control at left, top, width, height in twips within its parent.
    static void place(QWidget* control, int left, int top, int width, int height);

    // The control named `name` on this screen; throws std::out_of_range naming the
    // screen and the control when there is none of that name and type.
    template <class T = QWidget>
    T* control(std::string_view name) const
    {
        T* found = findChild<T*>(qstr(name));
        if (!found)
            throw std::out_of_range("screen " + name_ + " has no control " + std::string(name));
        return found;
    }
    bool has_control(std::string_view name) const;

    // Enter typed on the screen clicks the default button, unless the key was taken by
    // the control that has the focus (a focused button takes it and clicks itself);
    // Esc clicks the cancel button.
    void set_default_button(QPushButton* b) { default_button_ = b; }
    void set_cancel_button(QPushButton* b) { cancel_button_ = b; }

    // Shows the screen without waiting (a child screen inside the main window when
    // there is one) and brings it forward; showing it again only brings it forward.
    // The screen's activation (and the main window's, for a child) has run when it
    // returns, unless the screen was already the active one.
    void show_modeless();
    // Shows the screen modally and returns when it has been closed or hidden; the rest
    // of the program waits meanwhile (its activation runs first). Child screens cannot
    // be shown modally.
    void show_modal();
    bool is_modal() const;
    void bring_forward();
    // Closes the screen as its close box would; it is destroyed once control returns
    // to the event loop and leaves the registry at once.
    void close_screen();
    // Closes the screen without asking about its typed work (query_close): for a screen
    // whose work was settled just before.
    void close_settled();
    bool is_closing() const { return closing_; }

    // Runs each time the screen becomes the active window of the program (see
    // main_frame::activated).
    virtual void activated() {}
    // Asked before the screen closes; false keeps it open.
    virtual bool query_close() { return true; }

    // The widget that carries the frame: the MDI sub-window of a child screen shown
    // inside the main window, otherwise the screen itself.
    QWidget* frame_widget() const;
    QMdiSubWindow* sub_window() const;

signals:
    // The screen has closed (it is about to be destroyed) or a modal showing has ended.
    void closed();
    void modal_ended();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class main_frame;
    friend void close_all_screens();
    friend bool close_every_screen();
    void layout_client();
    // Whether a maximised state is the main window's work area (see state()).
    bool fills_in_main_window() const;
    // Lays the frame over the main window's work area: its outer frame's top left at the
    // area's (so the window system places it below the menus whether or not it knows the
    // frame's edges yet), its size the area's less the edges it knows.
    void fill_work_area();
    // Whether the window system shows the window (and has told its frame's edges): always
    // on a platform that draws no frames.
    bool shown_by_window_system() const;
    // After any report of the window system (a move, a resize, a showing, an activation):
    // a screen filling the work area whose frame has left it is laid over it again, and a
    // screen just restored whose frame the window system put elsewhere goes back to its
    // normal geometry; a few tries in a row at most, so that a window system that will not
    // have it is not asked forever.
    void keep_geometry();
    // The frame's place and size in its normal state: from the last normal state it was
    // seen in, never from one the window system passed through while maximising it; a
    // screen never given a size of its own is restored to three quarters of the work area,
    // in its middle.
    QRect normal_frame() const;
    void remember_normal_geometry();
    void restore_normal_geometry();
    // A screen of its own in its normal state never covers the main window's menus: a
    // frame placed over them (by a position the screen gives itself, one it is restored
    // to, a showing again, the window system or a drag) is moved down to the top of the
    // work area. True when it was moved.
    bool keep_below_main_menus();

    std::string name_;
    kind kind_;
    QWidget* client_;
    QMenuBar* menu_bar_ = nullptr;
    QPushButton* default_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    bool closing_ = false;
    bool in_modal_ = false;
    // Maximised over the main window's work area; the frame's geometry it is restored to
    // (its outer top left and the size inside the frame), invalid while not known.
    bool fills_work_area_ = false;
    QRect normal_geometry_;
    // Just restored: the normal geometry is kept against the window system's own restore.
    bool restoring_ = false;
    bool geometry_check_queued_ = false;
    int geometry_tries_ = 0;
    twips_memo left_, top_, width_, height_, client_width_, client_height_;
};

// ---- Registry ------------------------------------------------------------------------

// The open (loaded and not closed) screen called `name` (any letter case), or nullptr.
screen* find_screen(std::string_view name);
// Every open screen, in the order they were loaded.
std::vector<screen*> open_screens();
// The screen whose activation ran last, if it is still open.
screen* last_activated_screen();

template <class T>
T* find_screen()
{
    for (screen* s : open_screens())
        if (auto* t = dynamic_cast<T*>(s))
            return t;
    return nullptr;
}

// Notes what a screen reads while it is made (its load) as what it shows, for the lifetime
// of the value: load_screen makes every screen inside one.
class load_reading {
public:
    load_reading();
    ~load_reading();
    load_reading(const load_reading&) = delete;
    load_reading& operator=(const load_reading&) = delete;
    // The screen made: what was read so far is what it shows.
    void made(screen* s);

private:
    struct state;
    std::unique_ptr<state> state_;
};

// The open instance of T, loading (constructing) it when there is none.
template <class T>
T& load_screen()
{
    if (T* existing = find_screen<T>())
        return *existing;
    load_reading reading;
    T* made = new T();
    reading.made(made);
    return *made;
}

// Shows the single instance of T without waiting (loading it first when needed).
template <class T>
T& show_screen()
{
    T& s = load_screen<T>();
    s.show_modeless();
    return s;
}

// Loads and shows T modally; returns when it has closed.
template <class T>
void show_screen_modal()
{
    load_screen<T>().show_modal();
}

// The control `control_name` of the open screen `screen_name`; throws
// std::out_of_range when the screen is not open or has no such control.
template <class T = QWidget>
T* find_control(std::string_view screen_name, std::string_view control_name)
{
    screen* s = find_screen(screen_name);
    if (!s)
        throw std::out_of_range("screen " + std::string(screen_name) + " is not open");
    return s->control<T>(control_name);
}

// Closes every open screen (the main window stays) and destroys them at once.
void close_all_screens();

// The way out of the program (the main window's close, File > Exit): every open screen
// is asked first, as its own close would ask, in the order they were loaded. Cancel on
// any of them keeps every screen open with its typed work, and nothing closes (false).
// Otherwise every screen closes without a second question (true).
bool close_every_screen();

// Makes `window` (a screen or the main window) the active window as if the user came
// to it from another window of the program: its activation runs once, also when it was
// the active window already (tests use it to bring a screen back to the front).
void activate(QWidget* window);

// A font of the screens, resolved one way wherever a screen names it: "MS Sans Serif"
// (or "Arial") as the first of MS Sans Serif, Liberation Sans and Arial that is
// installed, "Courier New" as Liberation Mono and "Times New Roman" as Liberation Serif,
// the faces the printouts use for them; another name as it is.
QFont screen_font(std::string_view name, double points, bool bold = false);

// Centres a screen in its normal window state across the main window: left becomes
// (main window width - screen width) / 2 and top 10 twips. A minimised or maximised
// screen stays where it is.
void center_form(screen& s);

// A screen above the main window steps aside while `child`, a screen inside the main
// window that it opened, is worked: it is hidden, and shown again when `child` closes
// (unless it is closing itself). Without this it would cover the child it opened.
void step_aside_for(screen& s, screen* child);

// `s`, opened or loaded from the screen `opener` (a handler of `opener` ran it), stays
// above it and comes to the front: a screen of its own is kept above the opener by the
// window system (also after a click on the opener) until it closes or another screen
// opens it, when it goes back to the rule of settle_stacking; a child screen inside the
// main window has a top-level opener step aside (step_aside_for). Nothing when `opener`
// is no screen, or is `s`.
void keep_above(screen& s, const QWidget* opener);

// Gives every open screen of its own the window it is kept above: the screen it was
// opened from (keep_above); else the main window while no child screen is open inside
// it (a click on the main window's menus hides no screen); else none, so that a child
// screen the user opens or clicks comes to the front with the main window, over every
// other screen, and a click on another screen brings that one back. A modal screen
// stays above the main window. Showing a screen runs it; so does the closing of a child
// screen or of an opener (settle_stacking_soon, once control is back in the event loop).
void settle_stacking();
void settle_stacking_soon();

// The window `w` was brought to the front: a screen of its own activated or raised by the
// program, or the main window or such a screen clicked. Other windows are not followed.
void note_brought_forward(QWidget* w);
// A mouse button pressed in `w`: the window system brings the window it is in to the
// front, the main window included. A press on the main window's menus is a use of them,
// which leaves the screens in front of it there (main_window_brought_forward).
void note_pressed(QWidget* w);
// A window of the program shown (`shown`) or hidden: a modal window kept above the main
// window (a screen, a message box) brings it forward with it, and once it is gone the
// screens that stood in front of it are put back (main_window_brought_forward); so are
// they once a menu of the main window closes.
void note_window_shown(QWidget* w, bool shown);
// The main window came forward without a click on it: the program brought it forward
// with the child screen `opened`, or the window system with a use of its menus or with a
// modal window kept above it. The screens of their own that stood in front of it
// (`above`, as screens_above_main_window gave them before) are put back there once control
// is back in the event loop and no modal window waits, as far as they leave half of the
// child screen it shows in sight (kept_in_front_of); the others stay behind it.
void main_window_brought_forward(const std::vector<QPointer<screen>>& above, screen* opened = nullptr);
// The screens of their own that stand above the main window now, lowest first: those kept
// above it by the window system, and those brought forward after it.
std::vector<QPointer<screen>> screens_above_main_window();
// Which of the screens standing above the main window (their frames `above`, lowest first)
// stay in front of a screen opened inside it at `opened`: from the highest down, each one
// that leaves at least half of the opened screen in sight, with those kept above it.
std::vector<bool> kept_in_front_of(const QRect& opened, const std::vector<QRect>& above);

// Called with each screen shown modally, once its modal wait has begun (tests drive
// modal screens through it). An empty hook removes it.
using modal_hook = std::function<void(screen&)>;
void set_modal_hook(modal_hook hook);

}  // namespace ui
