/*
 * Holds the program's one scanner, built on first use; replacing it destroys the old one and
 * invalidates references to it.
 */
#include "platform/scan/Scanner.h"

namespace scan {

namespace {

std::unique_ptr<Scanner>& current()
{
    static std::unique_ptr<Scanner> s;
    return s;
}

}  // namespace

Scanner& scanner()
{
    if (!current()) current() = makeSaneScanner();
    return *current();
}

void setScanner(std::unique_ptr<Scanner> s) { current() = std::move(s); }

}  // namespace scan
