#include "platform/ui/controls.h"

#include "platform/ui/screen.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVariant>

namespace ui {

// ---- Label, frame, button -------------------------------------------------------------

label::label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

namespace {

// A caption's line breaks as the label shows them: a carriage return, alone or before a
// line feed, ends a line as a line feed does.
QString shown_lines(std::string_view c)
{
    QString t = qstr(c);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

}  // namespace

std::string label::caption() const
{
    // The caption as set, unless the text was set since in another way.
    const QVariant set = property("caption");
    if (set.isValid() && shown_lines(set.toString().toStdString()) == QLabel::text())
        return set.toString().toStdString();
    return str(QLabel::text());
}

void label::set_caption(std::string_view c)
{
    setProperty("caption", qstr(c));
    setText(shown_lines(c));
}

void label::set_boxed(bool boxed)
{
    setFrameShape(boxed ? QFrame::Box : QFrame::NoFrame);
}

void label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (on_click_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        on_click_.from(this);
}

frame::frame(QWidget* parent)
    : QGroupBox(parent)
{
}

std::string frame::caption() const
{
    return str(title());
}

void frame::set_caption(std::string_view c)
{
    setTitle(qstr(c));
}

command_button::command_button(QWidget* parent)
    : QPushButton(parent)
{
    // Enter on a button that has the focus presses it.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (on_click_)
            on_click_.from(this);
    });
}

void command_button::setVisible(bool visible)
{
    const bool had_focus = !visible && hasFocus();
    QPushButton::setVisible(visible);
    if (had_focus)
        focus_first_box(window());
}

bool focus_first_box(QWidget* window)
{
    if (!window)
        return false;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        auto* box = qobject_cast<QLineEdit*>(w);
        if (box && box->window() == window && box->isVisible() && box->isEnabled() &&
            (box->focusPolicy() & Qt::TabFocus)) {
            box->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

std::string command_button::caption() const
{
    return str(QPushButton::text());
}

void command_button::set_caption(std::string_view c)
{
    setText(qstr(c));
}

// ---- Check box, option buttons -----------------------------------------------------------

check_box::check_box(QWidget* parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (on_click_)
            on_click_.from(this);
    });
}

std::string check_box::caption() const
{
    return str(QCheckBox::text());
}

void check_box::set_caption(std::string_view c)
{
    setText(qstr(c));
}

int check_box::value() const
{
    switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

void check_box::set_value(int v)
{
    setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void check_box::paintEvent(QPaintEvent* e)
{
    if (checkState() != Qt::PartiallyChecked) {
        QCheckBox::paintEvent(e);
        return;
    }
    // Greyed is a dimmed check mark (a box checked while it cannot be used), not the
    // style's mark for a partial state; the caption stays as it is.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.state &= ~QStyle::State_NoChange;
    opt.state |= QStyle::State_On;
    QStyleOptionButton caption = opt;
    caption.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    p.drawControl(QStyle::CE_CheckBoxLabel, caption);
    QStyleOptionButton box = opt;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    box.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_HasFocus);
    box.palette.setCurrentColorGroup(QPalette::Disabled);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void check_box::nextCheckState()
{
    // A click checks a cleared or greyed box and clears a checked one.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

option_button::option_button(QWidget* parent)
    : QRadioButton(parent)
{
    // The group is the buttons placed directly on the same container; Qt's own
    // grouping would also take in the buttons of frames inside that container.
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        if (QWidget* container = parentWidget())
            for (auto* other : container->findChildren<option_button*>(Qt::FindDirectChildrenOnly))
                if (other != this && other->isChecked())
                    other->setChecked(false);
        if (on_click_)
            on_click_.from(this);
    });
}

std::string option_button::caption() const
{
    return str(QRadioButton::text());
}

void option_button::set_caption(std::string_view c)
{
    setText(qstr(c));
}

void option_button::set_value(bool on)
{
    // Code may also clear the chosen button, leaving none of its group chosen.
    setChecked(on);
}

void option_button::nextCheckState()
{
    // A click chooses the button; clicking the chosen one keeps it chosen.
    if (!isChecked())
        setChecked(true);
}

int option_group::selected() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void option_group::select(int index)
{
    (*this)[index]->set_value(true);
}

// ---- Up-down --------------------------------------------------------------------------

up_down::up_down(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setObjectName("up");
    down_->setObjectName("down");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAutoRepeat(true);
    down_->setAutoRepeat(true);
    for (QToolButton* arrow : {up_, down_}) {
        connect(arrow, &QToolButton::pressed, this, [this] { focus_buddy(); });
    }
    connect(up_, &QToolButton::clicked, this, [this] {
        if (on_up_)
            on_up_.from(this);
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        if (on_down_)
            on_down_.from(this);
    });
}

void up_down::focus_buddy()
{
    if (buddy_ && buddy_->isEnabled() && buddy_->isVisible() && (buddy_->focusPolicy() & Qt::ClickFocus))
        buddy_->setFocus(Qt::OtherFocusReason);
}

void up_down::click_up()
{
    up_->click();
}

void up_down::click_down()
{
    down_->click();
}

void up_down::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace ui
