#pragma once
// The program's end after a desktop session end the clerk let go on (see
// offerToSaveOpenScreens() in Dialog.h, whose answers this keeps).

namespace forms {

// True once offerToSaveOpenScreens() gave true and no key or click of the
// clerk's came since: the program is ending. The screens whose edits the
// clerk chose to drop ("Hayır") then close without asking again, and the
// main window ends without its exit question.
bool sessionEnding();

}  // namespace forms
