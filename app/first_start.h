// What an installer would do, done by the program the first time that a user starts it.
#pragma once

namespace vantrell {

// Unless win.ini knows the program already (its section names a program or data directory), this
// makes and writes:
// - the program directory, os::UserDataDir(), with any folders above it that are missing;
// - in it data/, an empty database (objects.pim, objspec.pim and fonts.pim), and tutor/, empty,
//   where the tutorial goes;
// - win.ini: [intl] from the host's locale, [ports] and [extensions], then whatever a win.ini
//   that the converter left held, and in the program's section data=, tutor=, program= and,
//   unless it names one already, config=;
// - the configuration ini in the directory that config= names: the list of databases as it was,
//   with data/ registered ("Main Database", or a numbered name when that one is taken) and made
//   the active database.
// Both inis are written whole beside themselves and then put in their places, the configuration
// ini first. When a step fails, it takes back what it made, so that the next start begins
// afresh, says why and gives false.
//
// One failure leaves part done: when win.ini cannot be put in its place after the configuration
// ini was, and the configuration ini then cannot be put back as it was (or removed, where there
// was none), that keeps data/ registered and active. The next start, a first start again, finds
// the entry and takes it up rather than registering the directory twice.
[[nodiscard]] bool SetUpFirstStart();

}  // namespace vantrell
