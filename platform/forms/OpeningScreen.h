#pragma once
// The screen being opened now: the latest screen made and not shown yet
// (its constructor loading what it shows); nullptr when none. A box raised
// without an owner of its own meanwhile belongs over it.

namespace forms {

class Dialog;

Dialog* openingScreen();

}  // namespace forms
