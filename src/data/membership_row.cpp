/*
 * Copies a membership type between a cursor's current row and a plain struct, each text passing
 * through text_or_null on its way back to the table.
 */
#include "data/membership_row.h"

#include "data/fields.h"

membership_row read_membership_row(const store::table& rs)
{
    membership_row r;
    r.code = rs[membership_fields::membertype].as_text();
    r.description = rs[membership_fields::description].as_text();
    r.amount = rs[membership_fields::amount].as_text();
    return r;
}

void write_membership_row(store::table& rs, const membership_row& r)
{
    rs.set(membership_fields::membertype, text_or_null(r.code));
    rs.set(membership_fields::description, text_or_null(r.description));
    rs.set(membership_fields::amount, text_or_null(r.amount));
}
