#pragma once
// The longest a test waits for another process or for the browser: what a
// loaded two-core machine may need to start one (a browser's page process,
// a second copy of the program, openssl). Every such wait ends as soon as
// what it waits for comes; only a test that would fail anyway waits it out.

namespace testsupport {

inline constexpr int kBaskaSurecBeklemesiMs = 120000;

}  // namespace testsupport
