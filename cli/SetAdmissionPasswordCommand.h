#pragma once

#include <iosfwd>

// zensio --set-admission-password: reads the new admission password and stores only its salted
// record in the settings. Interactive use prompts and asks twice; from a pipe one line is read.
// A password the dialog cannot take is refused: an empty one, one of blanks only, one with a NUL
// byte and one that is no valid UTF-8. The password itself is never written out. Returns the exit
// status: 0 when the password was changed, 1 when nothing was changed.
int runSetAdmissionPassword(std::istream& in, std::ostream& out, bool interactive);

// The same on standard input, talking on standard error; on a terminal the typed password is
// not echoed.
int runSetAdmissionPassword();
