#pragma once

#include "bookings/Posting.h"

#include <QString>
#include <optional>

class clsDatabase;

// The counter-booking of a stored booking, prepared for the entry panel: posted with the
// usual checks and the usual posting, it moves every balance (and the VAT account) back by
// exactly what the original moved, and cancels the original in every evaluation of its period.
namespace CounterBooking {

// The memo of the counter-booking of booking `id`: "Storno ID <id>: " and the original memo,
// cut to the memo's 45 characters.
QString memo(qint64 id, const QString& originalMemo);

struct Prepared {
    bool failed = false; // the data store could not read the booking (it has said so)
    std::optional<Buchungseingabe> entry; // no value when there is no booking with that ID
};

// Reads booking `id` and builds its counter-booking: the same type, accounts, rate, date,
// voucher number and post flag, the gross amount negated. The stored row does not tell
// whether the original was a refund or lowered both balances, so both boxes stay unticked.
Prepared prepare(clsDatabase& db, qint64 id);

} // namespace CounterBooking
