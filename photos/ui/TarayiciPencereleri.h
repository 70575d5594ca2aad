#pragma once
// The windows around a scanner that SANE does not bring: the device choice
// ("Tarayıcı Seç") and the modal progress of an acquisition, whose "İptal"
// cancels the scan. The scan itself runs in a worker thread.

#include "platform/scan/Scanner.h"

class QWidget;

namespace photos {

// Lists the devices (vendor and model) and makes the chosen one the
// scanner's device. False when the user cancelled or none was found (the
// earlier choice then stays).
bool TarayiciSec(scan::Scanner& tarayici, QWidget* sahip);

// Acquires one picture in a worker thread while a modal progress waits;
// its "İptal" asks the scanner to cancel.
scan::Acquired Tara(scan::Scanner& tarayici, QWidget* sahip);

}  // namespace photos
