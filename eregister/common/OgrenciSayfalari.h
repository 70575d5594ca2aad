#pragma once
// The small rules of the student transfer screen, without widgets: how a
// listed name splits into first names and surname, how the general and
// identity pages' choices are written into the grid, which grid rows count
// as ticked, and the name of a student's photo file.

#include <QString>

namespace eregister {

// Split at the last blank: everything before it, everything after it,
// untrimmed. A name without a blank gives two empty texts.
struct AdSoyad {
    QString adi;
    QString soyadi;
};
AdSoyad AdSoyadAyir(const QString& adSoyad);

// Who the guardian is as the grid holds it: "Anne" → "Annesi", "Baba" →
// "Babası", any other text as it is.
QString VeliMetni(const QString& secenek);

// The gender code of the identity page's choice: "Kız" "K", any other chosen
// text "E"; no choice stays empty.
QString CinsiyetKodu(const QString& secenek);

// A grid row counts as ticked when its tick cell, trimmed, is the number 1.
bool SatirIsaretli(const QString& secHucresi);

// The school number of a grid cell: the number its text begins with, 0 when
// it holds none.
qint32 OkulNumarasi(const QString& hucre);

// "00000123.bmp": the number with at least eight digits, zero-padded.
QString FotografDosyaAdi(qint64 okulNo);

}  // namespace eregister
