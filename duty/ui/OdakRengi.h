#pragma once
// The typed boxes of the duty screens show a pale red background and select
// their whole text while they have the focus, and get the window's colour
// back when they lose it.

class QLineEdit;

namespace duty {

void OdakRengiKur(QLineEdit* kutu);

}  // namespace duty
