#pragma once

#include <string>

// The dated admission note written into the sheet after a decision behind the password.
std::string admissionNote(int day, int month, int year, bool admitted);
