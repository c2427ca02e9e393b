// The Player Entry Screen's money figures: fees, total owed and amount due.
#include "players/screens/master.h"

#include "data/event_row.h"

#include "data/settings.h"
#include "data/shared_state.h"
#include "players/entry.h"
#include "players/fees.h"
#include "players/figures.h"
#include "players/screens/master_parts.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/openers.h"

using namespace master_parts;

// ---- money figures -----------------------------------------------------------------------

void master::set_figure(ui::label* figure, const std::string& t)
{
    if (figure->caption() == t)
        return;
    figure->set_caption(t);
    figure_changed(figure);
}

void master::figure_changed(ui::label* figure)
{
    if (figure == totalowe)
        compute_amount_due();
    else if (figure == latefee)
        compute_total_owed(owed_source::late_fee);
    else if (figure == feetotal || figure == misc_fee || figure == Memberfee)
        compute_total_owed(owed_source::figure);
}

owed_terms master::shown_owed_terms() const
{
    owed_terms t;
    t.event_fees = figure_cents(feetotal->caption());
    t.late_fee = figure_cents(latefee->caption());
    t.misc_fees = figure_cents(misc_fee->caption());
    t.rate_fee = figure_cents(ratefee->caption());
    t.membership = figure_cents(Memberfee->caption());
    t.registration = figure_cents(regist->caption());
    t.adjustment = figure_cents(adjust->text());
    return t;
}

std::string master::shown_total_due() const
{
    // The Total Owed shown; while the Adjustment makes it more than the desk takes none is
    // shown, and the entry's check names the total it would make.
    return totalowe->caption().empty() ? cents_number_text(total_owed(shown_owed_terms()))
                                       : number_text(totalowe->caption());
}

master::stored_prices master::read_stored_prices() const
{
    stored_prices p;
    p.events = read_event_terms();
    if (membership->value() != 0 && membership_type != 0)
        p.membership = membership_amount(membership_type);
    return p;
}

void master::show_fee_buttons()
{
    regist->set_caption(format_cents(dollars_cents(settings_in_use().registration_fee), "###.00"));
    for (int i = 0; i < fee_button_count; ++i) {
        const std::string desc = settings_in_use().button_desc[i + 1];
        if (!text::rtrim(settings_text(desc)).empty()) {
            but_misc[i]->set_caption(settings_text(desc));
            but_misc[i]->show();
        } else if (but_misc[i]->value() != 1) {
            // A button bought stays in sight with its quantity: its fee is still charged.
            but_misc[i]->hide();
        }
    }
}

void master::show_prices(const stored_prices& p)
{
    show_fee_buttons();
    if (current_playernum > 0 && entry_.is_read()) {
        update_event_fees(p.events);
        compute_misc_fees();
        set_figure(latefee, late_fee_figure(but_late->value() != 0, settings_in_use()));
        if (membership->value() != 0 && membership_type != 0) {
            membership_fee = p.membership.value_or(store::currency{});
            set_figure(Memberfee, format_cents(currency_cents(membership_fee), "###.00"));
        }
    }
    compute_total_owed(owed_source::late_fee);
}

bool master::show_stored_prices()
{
    if (!ui::attempt(
            [&] {
                // The events as stored now: one added or renamed elsewhere is listed, the
                // typing kept.
                const std::vector<event_row> events = read_all_events();
                show_prices(read_stored_prices());
                relist_events(events);
            },
                     "The prices and fees cannot be read again, so the figures shown are those read before.\n", {},
                     ui::icon::exclamation))
        return false;
    // An event's limits may have changed with its price.
    mark_entered_events();
    return true;
}

void master::compute_total_owed(owed_source why)
{
    // An Adjustment the save would refuse is no figure: no total is shown until the box
    // holds one.
    const std::optional<cents> adjustment = stored_figure_cents(adjust->text());
    owed_terms t = shown_owed_terms();
    t.adjustment = adjustment.value_or(0);
    set_figure(totalowe, adjustment ? format_cents(total_owed(t), "##0.00") : std::string());
    if (why == owed_source::figure || why == owed_source::events)
        adjust->set_text(format_figure(adjust->text(), "##0.00"));
}

void master::compute_amount_due()
{
    // Nothing is due while either side is no figure: no Total Owed, or a Total Paid the
    // save would refuse.
    const std::optional<cents> paid = stored_figure_cents(totalpd->text());
    const bool owed = !totalowe->caption().empty();
    const cents due = owed && paid ? figure_cents(totalowe->caption()) - *paid : 0;
    set_figure(amtdue, owed && paid ? format_cents(due, "##0.00") : std::string());
    Label32->set_caption(amount_due_heading(due));
}

void master::compute_misc_fees()
{
    std::array<bool, fee_button_count> checked{};
    std::array<std::string, fee_button_count> quantities;
    for (int i = 0; i < fee_button_count; ++i) {
        checked[i] = but_misc[i]->value() == 1;
        quantities[i] = qty[i]->text();
    }
    set_figure(misc_fee, "0.00");
    set_figure(misc_fee, format_cents(misc_fees(settings_in_use(), checked, quantities), "###0.00"));
}

void master::fee_button_clicked(int i)
{
    if (but_misc[i]->value() == 1) {
        qty[i]->show();
        if (!is_number_text(qty[i]->text()))
            qty[i]->set_text("1");
    } else {
        qty[i]->hide();
    }
    compute_misc_fees();
}

void master::late_fee_clicked()
{
    // The late fee is the settings' late fee while the box is checked, whatever the
    // figure showed before.
    set_figure(latefee, late_fee_figure(but_late->value() != 0, settings_in_use()));
}

void master::checked_in_clicked()
{
    // A click on an unchecked box checks the player in (shown dimmed and checked); a
    // click on a checked-in box takes the check-in back.
    const int was = checkin_was_;
    checkin_was_ = checkin->value();
    if (checkin->value() == 1)
        checkin->set_value(was == 2 ? 0 : 2);
}

void master::show_membership_fee()
{
    // The figure shows the fee of the membership the entry will store: the one just
    // picked, or else the type chosen before.
    cents fee = currency_cents(membership_fee);
    if (fee == 0 && membership_type != 0) {
        try {
            if (const auto amount = membership_amount(membership_type))
                fee = currency_cents(*amount);
        } catch (...) {
            ui::report_failure("The membership types cannot be read.\n", {}, ui::icon::exclamation);
        }
    }
    set_figure(Memberfee, format_cents(fee, "###.00"));
}

void master::membership_needed_clicked()
{
    membership_fee = {};
    if (membership->value() == 0) {
        set_figure(Memberfee, "0.00");
        return;
    }
    if (membership_type == 0)
        pick_membership_type();
    show_membership_fee();
}

void master::pick_membership_type()
{
    // The membership types are picked on their own screen, shown modally.
    if (ui::screen* picker = ui::load_registered_screen("memb2"))
        picker->show_modal();
}

void master::pick_membership()
{
    if (!ui::is_shown(Command4))
        return;
    pick_membership_type();
    if (membership->value() == 0) {
        membership->set_value(1);  // its click shows the fee
    } else {
        show_membership_fee();
    }
}
