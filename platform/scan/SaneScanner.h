#pragma once
// The SANE implementation of the scanner seam. SANE backends show no window
// of their own: the device choice and the progress with its cancel button
// are the program's.

#include "platform/scan/Scanner.h"

#include <QRectF>

namespace scan {

struct SaneOptions {
    int dpi = 150;
    // Scan area in millimetres from the top-left corner; empty: the device's
    // own default area.
    QRectF areaMm;
};

std::unique_ptr<Scanner> makeSaneScanner(const SaneOptions& options);

}  // namespace scan
