#pragma once
// Reading a Debian copyright file (machine-readable format): the text of a
// licence as the file gives it.
#include <string>

namespace licensegen {

// The body of the paragraph whose "License:" field names licence (a
// stand-alone licence paragraph first, else a files paragraph with a body),
// unfolded: the continuation lines without their first space, " ." as an
// empty line. A file with no such paragraph is returned whole.
std::string LicenceText(const std::string& copyright, const std::string& licence);

}  // namespace licensegen
