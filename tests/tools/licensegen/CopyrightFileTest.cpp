// The licence text taken from a Debian copyright file: the stand-alone
// paragraph of the licence before a files paragraph's own text, unfolded;
// the whole file when it names no such licence.
#include <gtest/gtest.h>

#include "tools/licensegen/CopyrightFile.h"

namespace {

const char* const kFile =
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: demo\n"
    "\n"
    "Files: *\n"
    "Copyright: 2020 Someone\n"
    "License: Expat\n"
    " Short files text.\n"
    "\n"
    "Files: extra/*\n"
    "Copyright: 2021 Other\n"
    "License: Zlib\n"
    " Zlib as the files paragraph gives it.\n"
    "\n"
    "License: Expat\n"
    " Permission is hereby granted,\n"
    " free of charge.\n"
    " .\n"
    " THE SOFTWARE IS PROVIDED \"AS IS\".\n"
    "\n"
    "License: GPL-2\n"
    "Comment: no text of its own\n";

TEST(CopyrightFile, TakesTheLicencesParagraph) {
  struct Case {
    const char* licence;
    std::string expected;
  };
  const Case cases[] = {
      {"Expat", "Permission is hereby granted,\nfree of charge.\n\nTHE SOFTWARE IS PROVIDED \"AS IS\"."},
      {"Zlib", "Zlib as the files paragraph gives it."},
      {"GPL-2", kFile},
      {"BSD-3-clause", kFile},
  };
  for (const Case& c : cases) EXPECT_EQ(licensegen::LicenceText(kFile, c.licence), c.expected) << c.licence;
}

TEST(CopyrightFile, AFileWithoutParagraphsIsTakenWhole) {
  const std::string plain = "This package was debianized by someone.\n\nCopyright (C) 1999 Author\n";
  EXPECT_EQ(licensegen::LicenceText(plain, "Expat"), plain);
  EXPECT_EQ(licensegen::LicenceText("License: Expat\r\n Text with CR LF.\r\n", "Expat"), "Text with CR LF.");
}

}  // namespace
